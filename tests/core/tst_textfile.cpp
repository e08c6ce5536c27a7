/*
 * Tests the text file layer. decodeText detects the encoding from a byte order mark or, without
 * one, by whether the bytes are valid UTF-8, falling back to Windows-1250. encodeText writes text
 * back in a chosen encoding, and splitLines breaks text at CR, LF or CR LF. readTextLine reads one
 * line from a device in fixed-size parts, and each result is checked against decoding and
 * splitting the whole input. The Windows-1250 table is compared byte by byte with the C library's
 * iconv converter, and missing files and out-of-range lines must raise KwerdalError with set
 * messages.
 */
#include "core/cp1250.h"
#include "core/kwerdalerror.h"
#include "core/textfile.h"
#include "sandbox.h"

#include <QBuffer>
#include <QTest>

#include <iconv.h>

Q_DECLARE_METATYPE(TextEncoding)

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encodeRoundTrip_data();
    void encodeRoundTrip();
    void lines_data();
    void lines();
    void cp1250AgreesWithTheSystemConverter();
    void cp1250CannotHoldEveryCharacter();
    void oneLine_data();
    void oneLine();
    void missingFileNamesPathAndReason();
    void readsWholeFile();
};

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");

    const QString polish = QStringLiteral("Zażółć gęślą jaźń");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + polish.toUtf8() << polish << TextEncoding::Utf8Bom;
    QTest::newRow("UTF-16 LE with mark") << QByteArray("\xFF\xFE") +
                                                QByteArray(reinterpret_cast<const char *>(polish.utf16()),
                                                           polish.size() * 2)
                                         << polish << TextEncoding::Utf16LE;
    // Big-endian bytes are built by hand, high byte first, after the FE FF mark.
    QByteArray be("\xFE\xFF");
    for (QChar c : polish)
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    QTest::newRow("UTF-16 BE with mark") << be << polish << TextEncoding::Utf16BE;
    // Pure ASCII counts as the unmarked ANSI/UTF-8 case.
    QTest::newRow("plain ASCII") << QByteArray("12\r\n7") << QString("12\r\n7") << TextEncoding::AnsiUtf8;
    QTest::newRow("UTF-8 without mark") << polish.toUtf8() << polish << TextEncoding::AnsiUtf8;
    // "Zażółć" in Windows-1250: not valid UTF-8, so the Polish code page.
    QTest::newRow("Windows-1250") << QByteArray("Za\xBF\xF3\xB3\xE6 \xA5\xCA\x8C\x8F") << QStringLiteral("Zażółć ĄĘŚŹ")
                                  << TextEncoding::Ansi1250;
    // Only the last byte is not ASCII: "koń" in Windows-1250 ends in a UTF-8 lead byte.
    QTest::newRow("Windows-1250 with its only letter last")
        << QByteArray("12\r\nko\xF1") << QStringLiteral("12\r\nkoń") << TextEncoding::Ansi1250;
    // With a mark the file stays UTF-8 even when cut mid-character; the incomplete sequence
    // becomes one replacement character.
    QTest::newRow("UTF-8 cut off after the mark") << QByteArray("\xEF\xBB\xBF"
                                                                "ab\xC5")
                                                  << QStringLiteral("ab\uFFFD") << TextEncoding::Utf8Bom;
    // Empty input decodes to empty text as ANSI/UTF-8.
    QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::AnsiUtf8;
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << QString() << TextEncoding::Utf8Bom;
    // Only the first mark is consumed, and a second one stays in the text as U+FEFF.
    QTest::newRow("second mark is data") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                       "a")
                                         << QString(QChar(0xFEFF)) + "a" << TextEncoding::Utf8Bom;
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    const DecodedText decoded = decodeText(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
}

void TestTextFile::encodeRoundTrip_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("ANSI as UTF-8") << TextEncoding::AnsiUtf8;
    QTest::newRow("Windows-1250") << TextEncoding::Ansi1250;
    QTest::newRow("UTF-8 with mark") << TextEncoding::Utf8Bom;
    QTest::newRow("UTF-16 LE") << TextEncoding::Utf16LE;
    QTest::newRow("UTF-16 BE") << TextEncoding::Utf16BE;
}

void TestTextFile::encodeRoundTrip()
{
    QFETCH(TextEncoding, encoding);
    const QString text = QStringLiteral("Pytanie ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ\r\n12\r\n");
    // Decoding must name the same encoding again, and for the two unmarked encodings that rests on
    // the bytes alone.
    const QByteArray bytes = encodeText(text, encoding);
    const DecodedText back = decodeText(bytes);
    QCOMPARE(back.text, text);
    QCOMPARE(back.encoding, encoding);
}

void TestTextFile::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("mixed") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("last line without break") << "12\r\n7\r\n12" << QStringList{"12", "7", "12"};
    QTest::newRow("empty lines inside count") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    // LF followed by CR is two breaks with an empty line between them, unlike CR LF.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("not trimmed") << " a \r\n\tb" << QStringList{" a ", "\tb"};
    QTest::newRow("empty") << "" << QStringList{};
    // One break gives one empty line, while an empty text gives no lines at all.
    QTest::newRow("only a break") << "\r\n" << QStringList{""};
}

void TestTextFile::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(splitLines(text), expected);
}

// One line read alone, `chunk` bytes at a time so that parts end in awkward places; an empty
// expected value with `fails` set is the list index error.
void TestTextFile::oneLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("fails");

    const QByteArray mark("\xEF\xBB\xBF");
    QTest::newRow("UTF-8 letters across parts")
        << mark + QStringLiteral("a\r\nżółw\r\nc").toUtf8() << 1 << 2 << QStringLiteral("żółw") << false;
    // The mark and "a\r" fill the first part, so the LF of CR LF comes in the next one.
    QTest::newRow("CR LF cut between parts is one break") << mark + "a\r\nb" << 1 << 5 << "b" << false;
    // Index 2 would exist only if a CR LF split across parts were counted as two breaks.
    QTest::newRow("CR LF cut between parts adds no line") << mark + "a\r\nb" << 2 << 5 << QString() << true;
    QTest::newRow("CR, LF and CR LF") << QByteArray("a\rb\nc\r\nd") << 3 << 1 << "d" << false;
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << 1 << 64 << "" << false;
    QTest::newRow("empty line inside") << QByteArray("a\r\n\r\nc") << 1 << 3 << "" << false;
    QTest::newRow("last line without a break") << QByteArray("a\r\nbc") << 1 << 64 << "bc" << false;
    QTest::newRow("final break adds no line") << QByteArray("a\r\n") << 1 << 64 << QString() << true;
    QTest::newRow("negative index") << QByteArray("a\r\nb") << -1 << 64 << QString() << true;
    QTest::newRow("empty file") << QByteArray() << 0 << 64 << QString() << true;
    QTest::newRow("UTF-8 without a mark, sequence across parts")
        << QStringLiteral("zażółć\nb").toUtf8() << 0 << 3 << QStringLiteral("zażółć") << false;
    // Line 0 is valid UTF-8 ("ł"), but a byte after it is not: the whole file is Windows-1250.
    QTest::newRow("Windows-1250 decided after the line")
        << QByteArray("\xC5\x82\r\nx\xB3") << 0 << 2 << QStringLiteral("Ĺ‚") << false;
    QByteArray le("\xFF\xFE");
    // The test skips the string literal's terminating zero unit, and with parts of 3 bytes the
    // two-byte units straddle the part ends.
    for (const char16_t c : u"ą\r\nb")
        if (c)
            le.append(char(c & 0xFF)).append(char(c >> 8));
    QTest::newRow("UTF-16 LE, units across parts") << le << 1 << 3 << "b" << false;
    QTest::newRow("UTF-16 LE first line") << le << 0 << 3 << QStringLiteral("ą") << false;
    // The explicit length keeps the embedded zero bytes, and the lone final byte decodes as one
    // replacement character.
    QTest::newRow("UTF-16 BE, half a unit at the end is a broken character")
        << QByteArray("\xFE\xFF\x00\x61\x00\x0A\x41", 7) << 1 << 64 << QStringLiteral("\uFFFD") << false;
}

void TestTextFile::oneLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, index);
    QFETCH(int, chunk);
    QFETCH(QString, expected);
    QFETCH(bool, fails);
    // QBuffer serves the row's bytes, so the chunked reader is tested without a file.
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    try {
        const QString line = readTextLine(device, "bank.txt", index, chunk);
        QVERIFY2(!fails, qPrintable("read a line that is not there: " + line));
        QCOMPARE(line, expected);
    } catch (const KwerdalError &e) {
        QVERIFY2(fails, qPrintable(e.message()));
        // The message names the requested index, including a negative one.
        QCOMPARE(e.message(), QStringLiteral("List index out of bounds (%1)").arg(index));
    }
    // Whatever the parts, the same as the line of the whole file.
    const QStringList lines = splitLines(decodeText(bytes).text);
    if (!fails)
        QCOMPARE(lines.value(index), expected);
    else
        QVERIFY(index < 0 || index >= lines.size());
}

void TestTextFile::cp1250AgreesWithTheSystemConverter()
{
    // Our table must say what the C library's converter says for every byte it defines.
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
    if (cd == iconv_t(-1))
        QFAIL("the C library has no Windows-1250 converter");
    int compared = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        char in = char(b);
        char16_t out = 0;
        char *inp = &in;
        char *outp = reinterpret_cast<char *>(&out);
        size_t inLeft = 1, outLeft = 2;
        // The converter's state is reset before each byte, so one rejected byte cannot affect the
        // next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1))
            continue; // undefined in the code page
        // Both directions are checked: the byte must decode to the converter's character, and that
        // character must encode back to the byte.
        QCOMPARE(decodeCp1250(QByteArray(1, char(b))).at(0).unicode(), out);
        QCOMPARE(encodeCp1250(QString(QChar(out))), QByteArray(1, char(b)));
        ++compared;
    }
    iconv_close(cd);
    // A lower count would mean most of the table went unchecked.
    QVERIFY2(compared >= 123, "the converter defined fewer bytes than Windows-1250 has");
}

void TestTextFile::cp1250CannotHoldEveryCharacter()
{
    // Characters outside the code page become one "?" each; € has its own byte, ж and ✓ do not.
    QCOMPARE(encodeCp1250(QStringLiteral("a€ж✓")), QByteArray("a\x80??"));
}

void TestTextFile::missingFileNamesPathAndReason()
{
    Sandbox sandbox;
    const QString path = sandbox.path("0wx.dll");
    // The message names both the path and the system's reason.
    const QString expected = QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path);
    try {
        readTextFile(path);
        QFAIL("a missing file was read");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), expected);
    }
    try {
        // The single-line reader must report a missing file in the same words as the whole-file
        // reader.
        readTextLine(path, 1);
        QFAIL("a line of a missing file was read");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), expected);
    }
}

void TestTextFile::readsWholeFile()
{
    Sandbox sandbox;
    const QString path = sandbox.path("bank.txt");
    QByteArray bytes("\xEF\xBB\xBF");
    for (int i = 0; i < 3000; ++i)
        bytes += "\"Pytanie " + QByteArray::number(i) + " o światłach\",T,a.jpg,3\r\n";
    writeBytes(path, bytes);
    const QStringList lines = readTextLines(path);
    // The mark is not part of the first line and the final CR LF adds no line, so there are
    // exactly 3000.
    QCOMPARE(lines.size(), 3000);
    QCOMPARE(lines.at(2999), QStringLiteral("\"Pytanie 2999 o światłach\",T,a.jpg,3"));
    // The file is longer than one part of the line reader, and lines straddle the parts' ends.
    for (const int index : {0, 1297, 1500, 1501, 2999})
        QCOMPARE(readTextLine(path, index), lines.at(index));
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
