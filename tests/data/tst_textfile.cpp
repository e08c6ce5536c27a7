#include "cp1250.h"
#include "kwerdalerror.h"
#include "sandbox.h"
#include "textfile.h"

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
    QByteArray be("\xFE\xFF");
    for (QChar c : polish)
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    QTest::newRow("UTF-16 BE with mark") << be << polish << TextEncoding::Utf16BE;
    QTest::newRow("plain ASCII") << QByteArray("12\r\n7") << QString("12\r\n7") << TextEncoding::AnsiUtf8;
    QTest::newRow("UTF-8 without mark") << polish.toUtf8() << polish << TextEncoding::AnsiUtf8;
    // "Zażółć" in Windows-1250: not valid UTF-8, so the Polish code page.
    QTest::newRow("Windows-1250") << QByteArray("Za\xBF\xF3\xB3\xE6 \xA5\xCA\x8C\x8F") << QStringLiteral("Zażółć ĄĘŚŹ")
                                  << TextEncoding::Ansi1250;
    // Only the last byte is not ASCII: "koń" in Windows-1250 ends in a UTF-8 lead byte.
    QTest::newRow("Windows-1250 with its only letter last")
        << QByteArray("12\r\nko\xF1") << QStringLiteral("12\r\nkoń") << TextEncoding::Ansi1250;
    QTest::newRow("UTF-8 cut off after the mark") << QByteArray("\xEF\xBB\xBF"
                                                                "ab\xC5")
                                                  << QStringLiteral("ab\uFFFD") << TextEncoding::Utf8Bom;
    QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::AnsiUtf8;
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << QString() << TextEncoding::Utf8Bom;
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
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("not trimmed") << " a \r\n\tb" << QStringList{" a ", "\tb"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only a break") << "\r\n" << QStringList{""};
}

void TestTextFile::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(splitLines(text), expected);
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
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1))
            continue; // undefined in the code page
        QCOMPARE(decodeCp1250(QByteArray(1, char(b))).at(0).unicode(), out);
        QCOMPARE(encodeCp1250(QString(QChar(out))), QByteArray(1, char(b)));
        ++compared;
    }
    iconv_close(cd);
    QVERIFY2(compared >= 123, "the converter defined fewer bytes than Windows-1250 has");
}

void TestTextFile::cp1250CannotHoldEveryCharacter()
{
    QCOMPARE(encodeCp1250(QStringLiteral("a€ж✓")), QByteArray("a\x80??"));
}

void TestTextFile::missingFileNamesPathAndReason()
{
    Sandbox sandbox;
    const QString path = sandbox.path("0wx.dll");
    try {
        readTextFile(path);
        QFAIL("a missing file was read");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path));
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
    QCOMPARE(lines.size(), 3000);
    QCOMPARE(lines.at(2999), QStringLiteral("\"Pytanie 2999 o światłach\",T,a.jpg,3"));
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
