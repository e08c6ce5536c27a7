#include "core/kwerdalerror.h"
#include "core/repeatlist.h"
#include "core/userdata.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

Q_DECLARE_METATYPE(TextEncoding)

class TestUserData : public QObject
{
    Q_OBJECT
private slots:
    void folder_data();
    void folder();
    void freshProfileGivesDefaults();
    void counterIncrementCreatesFile();
    void counterThatIsNotANumber();
    void lastQuestion_data();
    void lastQuestion();
    void missingFolder();
    void repeatListRoundTrip_data();
    void repeatListRoundTrip();
    void savebox_data();
    void savebox();
    void unreadableRepeatList();
};

void TestUserData::folder_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<bool>("empty");          // otherwise the test's own folder
    QTest::addColumn<bool>("followsAppData"); // otherwise the user's data location
    QTest::newRow("APPDATA set") << true << false << true;
    QTest::newRow("APPDATA unset") << false << false << false;
    // As the launcher (bin/kwerdal) has it, so that both find the same folder.
    QTest::newRow("APPDATA empty") << true << true << false;
}

void TestUserData::folder()
{
    QFETCH(bool, set);
    QFETCH(bool, empty);
    QFETCH(bool, followsAppData);
    Sandbox sandbox;
    if (!set)
        qunsetenv("APPDATA");
    else if (empty)
        qputenv("APPDATA", QByteArray(""));
    const QString folder =
        (followsAppData ? sandbox.root() : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
        "/QRV/";
    QCOMPARE(UserDataFolder(), folder);
    QCOMPARE(reportTemplatePath(), folder + "testy.rav");
}

void TestUserData::freshProfileGivesDefaults()
{
    Sandbox sandbox;
    QCOMPARE(readini("statsa.ini", "last", "pytanie", "1"), QStringLiteral("1"));
    QCOMPARE(readini("statsa.ini", "nauka", "poprawne", "0"), QStringLiteral("0"));
    QCOMPARE(readini("statsa.ini", "stats", "wyniki", "000000"), QStringLiteral("000000"));
    QVERIFY(!QFile::exists(sandbox.userFile("statsa.ini")));
}

void TestUserData::counterIncrementCreatesFile()
{
    Sandbox sandbox;
    QCOMPARE(incrementCounter("statsa.ini", "nauka", "poprawne"), 1);
    QCOMPARE(readBytes(sandbox.userFile("statsa.ini")), QByteArray("[nauka]\r\npoprawne=1\r\n"));
    QCOMPARE(incrementCounter("statsa.ini", "nauka", "poprawne"), 2);
    QCOMPARE(incrementCounter("statsa.ini", "nauka", "niepoprawne"), 1);
    QCOMPARE(readBytes(sandbox.userFile("statsa.ini")), QByteArray("[nauka]\r\npoprawne=2\r\nniepoprawne=1\r\n"));
}

void TestUserData::counterThatIsNotANumber()
{
    Sandbox sandbox;
    const QByteArray stored = "[egzamin]\r\nzdane=dwa\r\n";
    writeBytes(sandbox.userFile("statsb.ini"), stored);
    try {
        incrementCounter("statsb.ini", "egzamin", "zdane");
        QFAIL("counted on from text");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), QStringLiteral("''dwa'' is not a valid integer value"));
    }
    QCOMPARE(readBytes(sandbox.userFile("statsb.ini")), stored);
}

void TestUserData::lastQuestion_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("question");
    QTest::newRow("no file") << QByteArray() << 1;
    QTest::newRow("stored") << QByteArray("[last]\r\npytanie=845\r\n") << 845;
    QTest::newRow("not a number") << QByteArray("[last]\r\npytanie=abc\r\n") << 1;
    QTest::newRow("quoted") << QByteArray("[LAST]\r\nPYTANIE = \"1400\"\r\n") << 1400;
    QTest::newRow("above the bank") << QByteArray("[last]\r\npytanie=2000\r\n") << 2000;
}

void TestUserData::lastQuestion()
{
    QFETCH(QByteArray, file);
    QFETCH(int, question);
    Sandbox sandbox;
    if (!file.isNull())
        writeBytes(sandbox.userFile("statsa.ini"), file);
    QCOMPARE(readLastQuestion("A"), question);
}

void TestUserData::missingFolder()
{
    Sandbox sandbox(false);
    QCOMPARE(readini("statsa.ini", "last", "pytanie", "1"), QStringLiteral("1"));
    try {
        writeini("statsa.ini", "last", "pytanie", "2");
        QFAIL("wrote without a folder");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), "Unable to write to " + sandbox.root() + "/QRV/statsa.ini");
    }
    QVERIFY(!QFile::exists(sandbox.userFolder()));
}

void TestUserData::repeatListRoundTrip_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("no final break") << QByteArray("12\r\n7\r\n12") << QStringList{"12", "7", "12"}
                                    << QByteArray("12\r\n7\r\n12\r\n");
    QTest::newRow("UTF-8 keeps its mark") << QByteArray("\xEF\xBB\xBF"
                                                        "5\n6\n")
                                          << QStringList{"5", "6"}
                                          << QByteArray("\xEF\xBB\xBF"
                                                        "5\r\n6\r\n");
    QTest::newRow("UTF-16 LE keeps its mark") << QByteArray("\xFF\xFE"
                                                            "9\0\r\0\n\0",
                                                            8)
                                              << QStringList{"9"}
                                              << QByteArray("\xFF\xFE"
                                                            "9\0\r\0\n\0",
                                                            8);
    QTest::newRow("empty file") << QByteArray("") << QStringList{} << QByteArray("");
    QTest::newRow("lines kept as they stand")
        << QByteArray(" 3\r\n\r\n4 ") << QStringList{" 3", "", "4 "} << QByteArray(" 3\r\n\r\n4 \r\n");
}

void TestUserData::repeatListRoundTrip()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, written);
    Sandbox sandbox;
    const QString path = sandbox.userFile("repeat-a.txt");
    writeBytes(path, stored);
    const RepeatListFile list = loadRepeatList(path);
    QCOMPARE(list.entries, entries);
    saveRepeatList(path, list.entries, list.encoding);
    QCOMPARE(readBytes(path), written);
}

void TestUserData::savebox_data()
{
    QTest::addColumn<QString>("kategoria");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("writes");
    QTest::newRow("category with its file") << "A" << true << true;
    QTest::newRow("category T with its file") << "T" << true << true;
    QTest::newRow("file missing") << "A" << false << false;
    QTest::newRow("no category yet") << "" << true << false;
    QTest::newRow("not a category") << "X" << true << false;
}

void TestUserData::savebox()
{
    QFETCH(QString, kategoria);
    QFETCH(bool, fileExists);
    QFETCH(bool, writes);
    Sandbox sandbox;
    const QString file = sandbox.userFile(kategoria == "T" ? "repeat-t.txt" : "repeat-a.txt");
    if (fileExists) {
        writeBytes(file, "1\r\n");
        writeBytes(sandbox.userFile("repeat-.txt"), "1\r\n");
        writeBytes(sandbox.userFile("repeat-x.txt"), "1\r\n");
    }
    QCOMPARE(saveRepeatListOfCategory(kategoria, {"845", "12"}, TextEncoding::AnsiUtf8), writes);
    if (writes)
        QCOMPARE(readBytes(file), QByteArray("845\r\n12\r\n"));
    else if (fileExists)
        QCOMPARE(readBytes(file), QByteArray("1\r\n"));
    else
        QVERIFY(!QFile::exists(file));
}

void TestUserData::unreadableRepeatList()
{
    Sandbox sandbox;
    QDir(sandbox.userFolder()).mkdir("repeat-a.txt");
    QVERIFY_THROWS_EXCEPTION(KwerdalError, loadRepeatList(sandbox.userFile("repeat-a.txt")));
    QVERIFY_THROWS_EXCEPTION(KwerdalError,
                             saveRepeatList(sandbox.userFile("repeat-a.txt"), {"1"}, TextEncoding::AnsiUtf8));
}

QTEST_APPLESS_MAIN(TestUserData)
#include "tst_userdata.moc"
