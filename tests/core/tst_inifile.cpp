/*
 * Checks IniFile's reading and writing of Windows-profile-style INI files, first on text through
 * readFromText and writeToText, then on disk in a Sandbox folder. The kWindowsFile sample pins
 * down parsing. Names match in any case and blanks around them are trimmed. One pair of matching
 * quotes is removed. Semicolon lines are comments. The first copy of a section or key wins. Writes
 * must change only the target line, add sections or files as needed, end lines in CR LF, keep the
 * file's encoding, and cap values at 2047 characters. A failed write must leave the old file
 * intact and throw KwerdalError naming the path.
 */
#include "core/inifile.h"
#include "core/kwerdalerror.h"
#include "core/textfile.h"
#include "sandbox.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>

// A statistics file as the Windows profile functions leave it, with the hand edits users make.
static const char kWindowsFile[] = "orphan=before any section\r\n"
                                   "[Last]\r\n"
                                   "Pytanie=845\r\n"
                                   "[nauka]\r\n"
                                   "; comment=not a key\r\n"
                                   "  poprawne  =  12  \r\n"
                                   "niepoprawne=\"7\"\r\n"
                                   "quoted='single'\r\n"
                                   "mismatched=\"half'\r\n"
                                   "innerquote=a \"b\" c\r\n"
                                   "hash=#data\r\n"
                                   "noequals\r\n"
                                   "empty=\r\n"
                                   "poprawne=99\r\n"
                                   "[egzamin] trailing text\r\n"
                                   "\tzdane\t=\t3\t\r\n"
                                   "[nauka]\r\n"
                                   "dup=from the second copy\r\n";

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void readsAsWindowsDoes_data();
    void readsAsWindowsDoes();
    void writesOnlyItsLine_data();
    void writesOnlyItsLine();
    void writeThenReadBack();
    void longValueIsCut();
    void createsFileOnFirstWrite();
    void missingFolderFailsWithPath_data();
    void missingFolderFailsWithPath();
    void keepsEncoding_data();
    void keepsEncoding();
    void failedWriteKeepsOldFile();
};

void TestIniFile::readsAsWindowsDoes_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // "last" finds [Last] and "PYTANIE" finds Pytanie.
    QTest::newRow("names without regard to case") << "last"
                                                  << "PYTANIE"
                                                  << "845";
    // "  poprawne  =  12  " gives key poprawne and value 12.
    QTest::newRow("blanks around = and value") << "nauka"
                                               << "poprawne"
                                               << "12";
    QTest::newRow("double quotes removed") << "nauka"
                                           << "niepoprawne"
                                           << "7";
    QTest::newRow("single quotes removed") << "nauka"
                                           << "quoted"
                                           << "single";
    // Quotes are removed only as a matching pair around the whole value; mismatched or inner
    // quotes stay.
    QTest::newRow("unmatched quotes stay") << "nauka"
                                           << "mismatched"
                                           << "\"half'";
    QTest::newRow("inner quotes stay") << "nauka"
                                       << "innerquote"
                                       << "a \"b\" c";
    QTest::newRow("hash is data") << "nauka"
                                  << "hash"
                                  << "#data";
    // Searching for the comment's text as a key finds nothing and returns the default.
    QTest::newRow("semicolon line is a comment") << "nauka"
                                                 << "; comment"
                                                 << "<default>";
    QTest::newRow("line without = is no key") << "nauka"
                                              << "noequals"
                                              << "<default>";
    QTest::newRow("empty value is a value") << "nauka"
                                            << "empty"
                                            << "";
    // The later poprawne=99 in the same section is ignored.
    QTest::newRow("first copy of a key wins") << "nauka"
                                              << "poprawne"
                                              << "12";
    // The second [nauka] block is never searched, so its key stays invisible.
    QTest::newRow("first copy of a section wins") << "nauka"
                                                  << "dup"
                                                  << "<default>";
    QTest::newRow("text after ] ignored, tabs stripped") << "egzamin"
                                                         << "zdane"
                                                         << "3";
    // Keys above the first section belong to no section, not even the one with an empty name.
    QTest::newRow("lines before the first section are no keys") << ""
                                                                << "orphan"
                                                                << "<default>";
    QTest::newRow("missing section") << "stats"
                                     << "wyniki"
                                     << "<default>";
    QTest::newRow("missing key") << "egzamin"
                                 << "niezdane"
                                 << "<default>";
}

void TestIniFile::readsAsWindowsDoes()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // The sample is plain ASCII, so Latin-1 decoding gives the same text.
    QCOMPARE(IniFile::readFromText(QString::fromLatin1(kWindowsFile), section, key, "<default>"), value);
}

void TestIniFile::writesOnlyItsLine_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");

    // Empty text gains a new section and key, each line ended by CR LF.
    QTest::newRow("empty file") << ""
                                << "nauka"
                                << "poprawne"
                                << "1"
                                << "[nauka]\r\npoprawne=1\r\n";
    // The existing header and key keep their casing. Only the rewritten line loses its blanks
    // around =.
    QTest::newRow("existing key keeps its casing and neighbours")
        << "; mine\r\n[NAUKA]\r\nPoprawne = 5\r\nniepoprawne=2\r\n"
        << "nauka"
        << "poprawne"
        << "6"
        << "; mine\r\n[NAUKA]\r\nPoprawne=6\r\nniepoprawne=2\r\n";
    // The new key goes straight after the section's last key, before the blank and comment lines
    // that lead into the next section.
    QTest::newRow("new key after the last key of its section")
        << "[last]\r\npytanie=3\r\n\r\n; about stats\r\n[stats]\r\nwyniki=10000\r\n"
        << "last"
        << "x"
        << "1"
        << "[last]\r\npytanie=3\r\nx=1\r\n\r\n; about stats\r\n[stats]\r\nwyniki=10000\r\n";
    QTest::newRow("new key in a section without keys") << "[egzamin]\r\n[stats]\r\n"
                                                       << "egzamin"
                                                       << "zdane"
                                                       << "1"
                                                       << "[egzamin]\r\nzdane=1\r\n[stats]\r\n";
    // The unterminated last line is ended first, then the new section is appended.
    QTest::newRow("new section at the end, LF file becomes CR LF")
        << "[last]\npytanie=3"
        << "stats"
        << "wyniki"
        << "00000"
        << "[last]\r\npytanie=3\r\n[stats]\r\nwyniki=00000\r\n";
    QTest::newRow("only the first copy of a key changes") << "[s]\r\nk=1\r\nk=2\r\n"
                                                          << "s"
                                                          << "k"
                                                          << "9"
                                                          << "[s]\r\nk=9\r\nk=2\r\n";
    // Lines that are neither sections nor keys are kept as they are.
    QTest::newRow("unknown lines kept") << "garbage line\r\n[s]\r\n#x\r\nk=1\r\n"
                                        << "s"
                                        << "k"
                                        << "2"
                                        << "garbage line\r\n[s]\r\n#x\r\nk=2\r\n";
}

void TestIniFile::writesOnlyItsLine()
{
    QFETCH(QString, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, after);
    QCOMPARE(IniFile::writeToText(before, section, key, value), after);
}

void TestIniFile::writeThenReadBack()
{
    Sandbox sandbox;
    const QString path = sandbox.userFile("statsa.ini");
    writeBytes(path, kWindowsFile);
    // Differently cased names still hit the existing [nauka] poprawne entry.
    IniFile::write(path, "NAUKA", "Poprawne", "13");
    QCOMPARE(IniFile::read(path, "nauka", "poprawne", "0"), QStringLiteral("13"));
    QCOMPARE(IniFile::read(path, "last", "pytanie", "1"), QStringLiteral("845"));
    // The rewritten key line loses its leading blanks, while the comment line above stays byte for
    // byte.
    QVERIFY(readBytes(path).contains("  poprawne=13\r\n") == false);
    QVERIFY(readBytes(path).contains("\r\npoprawne=13\r\n"));
    QVERIFY(readBytes(path).contains("; comment=not a key\r\n"));
}

void TestIniFile::longValueIsCut()
{
    Sandbox sandbox;
    const QString path = sandbox.userFile("statsa.ini");
    const QString longValue = QString(3000, QLatin1Char('1'));
    IniFile::write(path, "stats", "wyniki", longValue);
    // A 3000-character value reads back as its first 2047 characters.
    QCOMPARE(IniFile::read(path, "stats", "wyniki", "0"), longValue.left(2047));
    // A quoted 2047-character value reads back whole, without its quotes.
    writeBytes(path, "[s]\r\nk=\"" + QByteArray(2047, 'x') + "\"\r\n");
    QCOMPARE(IniFile::read(path, "s", "k", "0"), QString(2047, QLatin1Char('x')));
}

void TestIniFile::createsFileOnFirstWrite()
{
    Sandbox sandbox;
    const QString path = sandbox.userFile("statsa.ini");
    // Reading a missing file returns the default. The first write then creates the file with just
    // the new section.
    QCOMPARE(IniFile::read(path, "nauka", "poprawne", "0"), QStringLiteral("0"));
    IniFile::write(path, "nauka", "poprawne", "1");
    QCOMPARE(readBytes(path), QByteArray("[nauka]\r\npoprawne=1\r\n"));
}

void TestIniFile::missingFolderFailsWithPath_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("folder missing") << "QRV-missing/statsa.ini";
    QTest::newRow("folder is a file") << "plik/statsa.ini";
    QTest::newRow("target is a folder") << "QRV";
}

void TestIniFile::missingFolderFailsWithPath()
{
    QFETCH(QString, relative);
    Sandbox sandbox;
    // "plik" is made a plain file, so a path through it has no folder to write in.
    writeBytes(sandbox.path("plik"), "x");
    const QString path = sandbox.path(relative);
    // Reading an unusable path returns the default instead of throwing; only the write fails.
    QCOMPARE(IniFile::read(path, "last", "pytanie", "1"), QStringLiteral("1"));
    try {
        IniFile::write(path, "last", "pytanie", "2");
        QFAIL("wrote where nothing can be written");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), QStringLiteral("Unable to write to %1").arg(path));
    }
}

// Lets TextEncoding be used as a QTest data column.
Q_DECLARE_METATYPE(TextEncoding)

void TestIniFile::keepsEncoding_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("UTF-16 LE with mark") << TextEncoding::Utf16LE;
    QTest::newRow("Windows-1250") << TextEncoding::Ansi1250;
    QTest::newRow("UTF-8 with mark") << TextEncoding::Utf8Bom;
    QTest::newRow("plain") << TextEncoding::AnsiUtf8;
}

void TestIniFile::keepsEncoding()
{
    QFETCH(TextEncoding, encoding);
    Sandbox sandbox;
    const QString path = sandbox.userFile("statsa.ini");
    writeBytes(path,
               encodeText(QStringLiteral("; Statystyki ucznia: Łukasz Żółć\r\n[Nauka]\r\npoprawne=4\r\n"), encoding));
    IniFile::write(path, "nauka", "poprawne", "5");
    // decodeText detects the encoding from the bytes, so a match means the rewrite used the
    // original encoding.
    const DecodedText back = decodeText(readBytes(path));
    QCOMPARE(back.encoding, encoding);
    QCOMPARE(back.text, QStringLiteral("; Statystyki ucznia: Łukasz Żółć\r\n[Nauka]\r\npoprawne=5\r\n"));
}

void TestIniFile::failedWriteKeepsOldFile()
{
    // A full disk, made with the file size limit: the write fails part-way, and the file the
    // learner had must be exactly as it was.
    Sandbox sandbox;
    const QString path = sandbox.userFile("statsa.ini");
    const QByteArray old = "[nauka]\r\npoprawne=41\r\nniepoprawne=3\r\n";
    writeBytes(path, old);

    // With SIGXFSZ ignored, going past the size limit makes the write fail with an error instead
    // of ending the process.
    auto *previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // A 4096-byte cap on any file this process writes.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message, smallMessage;
    try {
        // 100000 characters far exceed the cap.
        IniFile::write(path, "nauka", "poprawne", QString(100000, QLatin1Char('9')));
    } catch (const KwerdalError &e) {
        message = e.message();
    }
    // A write too small to leave the buffer before the commit must fail just the same.
    try {
        IniFile::write(path, "nauka", "poprawne", QString(6000, QLatin1Char('9')));
    } catch (const KwerdalError &e) {
        smallMessage = e.message();
    }
    // The limit and handler are restored before the checks, because a failing QCOMPARE returns at
    // once and would leave them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(message, QStringLiteral("Unable to write to %1").arg(path));
    QCOMPARE(smallMessage, QStringLiteral("Unable to write to %1").arg(path));
    // The file still holds exactly its old bytes after both failed writes.
    QCOMPARE(readBytes(path), old);
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
