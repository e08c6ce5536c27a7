#include "core/bankcheck.h"
#include "core/category.h"
#include "core/drawtables.h"
#include "core/questionbank.h"
#include "sandbox.h"

#include <QProcess>
#include <QTest>

namespace {

// The weight a number's slot gives it, 1 for numbers no slot draws.
int weightOf(const QString &kategoria, int number)
{
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange r = slotRange(kategoria, slot);
        if (number >= r.from && number < r.to)
            return slotPoints(slot);
    }
    return 1;
}

// A complete, correct bank for category A: every line present, right letters and weights.
void writeValidBank(const Sandbox &sandbox)
{
    writeBytes(mediaPath(sandbox.root(), "skrzyzowanie 1.jpg"), "jpg");
    writeBytes(mediaPath(sandbox.root(), "jazda.wmv"), "wmv");
    QByteArray basic = "\xEF\xBB\xBF"
                       "naglowek\r\n";
    for (int n = 1; n <= kBasicQuestionCount; ++n)
        basic += "\"Pytanie podstawowe " + QByteArray::number(n) + "\"," + (n % 2 ? "T" : "N") +
                 ",\"skrzyzowanie 1.jpg\"," + QByteArray::number(weightOf("A", n)) + "\r\n";
    writeBytes(sandbox.path("0wx.dll"), basic);
    QByteArray specialist = "naglowek\r\n";
    for (int n = kBasicQuestionCount + 1; n <= 1463; ++n)
        specialist += "\"Pytanie " + QByteArray::number(n) + "\",\"a\",\"b\",\"c\",B,jazda.wmv," +
                      QByteArray::number(weightOf("A", n)) + "\r\n";
    writeBytes(sandbox.path("0wa.dll"), specialist);
}

void replaceLine(const QString &path, int index, const QByteArray &line)
{
    QList<QByteArray> lines = readBytes(path).split('\n');
    lines[index] = line + '\r';
    writeBytes(path, lines.join('\n'));
}

QStringList describe(const QList<BankProblem> &problems)
{
    QStringList out;
    for (const BankProblem &p : problems)
        out << QStringLiteral("%1:%2: %3").arg(p.file).arg(p.line).arg(p.what);
    return out;
}

} // namespace

class TestBankCheck : public QObject
{
    Q_OBJECT
private slots:
    void tablesCoverEveryCategory();
    void validBankHasNoProblem();
    void faults_data();
    void faults();
    void missingBasicFile();
    void toolSplitsStandardInput();
    void toolExitCodes();
};

void TestBankCheck::tablesCoverEveryCategory()
{
    // Every test is worth 74 points, and no slot draws outside its category's bank.
    int total = 0;
    for (int slot = 1; slot <= kTestSlots; ++slot)
        total += slotPoints(slot);
    QCOMPARE(total, kMaxTestPoints);
    for (const char *letter : {"A", "B", "C", "D", "T"}) {
        int previousTo = 0;
        for (int slot = 1; slot <= kTestSlots; ++slot) {
            const SlotRange r = slotRange(letter, slot);
            QVERIFY2(r.from < r.to, qPrintable(QStringLiteral("%1 slot %2").arg(letter).arg(slot)));
            QVERIFY2(r.from >= previousTo || slot == kBasicSlots + 1, "ranges overlap");
            QVERIFY(r.to - 1 <= categoryInfo(letter)->highestQuestion);
            QCOMPARE(slot <= kBasicSlots, r.to - 1 <= kBasicQuestionCount);
            previousTo = r.to;
        }
    }
    QCOMPARE(slotRange("A", 19).to - slotRange("A", 19).from, 9);
    QCOMPARE(slotRange("C", 26).to - slotRange("C", 26).from, 2);
    QCOMPARE(slotRange("B", 32).from, 1461);
    QCOMPARE(slotRange("", 21).from, 0);
}

void TestBankCheck::validBankHasNoProblem()
{
    Sandbox sandbox;
    writeValidBank(sandbox);
    QCOMPARE(describe(checkBank(sandbox.root())), QStringList());
}

void TestBankCheck::faults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("short basic line") << "0wx.dll" << 5 << QByteArray("\"Pytanie\",T,a.jpg")
                                      << QStringList{"0wx.dll:5: question 5: 3 fields, a basic question needs 4"};
    QTest::newRow("unquoted blanks")
        << "0wx.dll" << 6 << QByteArray("Czy wolno?,T,\"skrzyzowanie 1.jpg\",3")
        << QStringList{"0wx.dll:6: question 6: the answer \"wolno?\" is not one of T/N",
                       "0wx.dll:6: question 6: the points \"skrzyzowanie 1.jpg\" are not a whole number from 1 to 3",
                       "0wx.dll:6: question 6: the media file \"T\" is missing"};
    QTest::newRow("letter of the other kind")
        << "0wa.dll" << 1 << QByteArray("\"P\",a,b,c,T,jazda.wmv,3")
        << QStringList{"0wa.dll:1: question 1298: the answer \"T\" is not one of A/B/C"};
    QTest::newRow("points not a number")
        << "0wx.dll" << 7 << QByteArray("\"P\",T,\"skrzyzowanie 1.jpg\",trzy")
        << QStringList{"0wx.dll:7: question 7: the points \"trzy\" are not a whole number from 1 to 3"};
    QTest::newRow("points out of range")
        << "0wx.dll" << 8 << QByteArray("\"P\",T,\"skrzyzowanie 1.jpg\",4")
        << QStringList{"0wx.dll:8: question 8: the points \"4\" are not a whole number from 1 to 3"};
    QTest::newRow("points off the slot weight")
        << "0wx.dll" << 1200 << QByteArray("\"P\",T,\"skrzyzowanie 1.jpg\",3")
        << QStringList{"0wx.dll:1200: question 1200: worth 3 points, but its test slot is worth 1"};
    QTest::newRow("missing media") << "0wa.dll" << 2 << QByteArray("\"P\",a,b,c,A,brak.wmv,3")
                                   << QStringList{"0wa.dll:2: question 1299: the media file \"brak.wmv\" is missing"};
    // Questions without a picture leave the media field empty; only an empty field means none.
    QTest::newRow("basic without media") << "0wx.dll" << 10 << "\"P\",T,," + QByteArray::number(weightOf("A", 10))
                                         << QStringList();
    QTest::newRow("specialist without media")
        << "0wa.dll" << 4 << "\"P\",a,b,c,A,\"\"," + QByteArray::number(weightOf("A", 1301)) << QStringList();
    QTest::newRow("media of blanks") << "0wx.dll" << 11 << "\"P\",T,\" \"," + QByteArray::number(weightOf("A", 11))
                                     << QStringList{"0wx.dll:11: question 11: the media file \" \" is missing"};
    QTest::newRow("capital extension")
        << "0wa.dll" << 3 << QByteArray("\"P\",a,b,c,A,JAZDA.WMV,3")
        << QStringList{"0wa.dll:3: question 1300: the media file \"JAZDA.WMV\" is neither .wmv nor .jpg"};
}

void TestBankCheck::faults()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, problems);
    Sandbox sandbox;
    writeValidBank(sandbox);
    writeBytes(mediaPath(sandbox.root(), "JAZDA.WMV"), "a film the program will not recognise");
    replaceLine(sandbox.path(file), line, content);
    QCOMPARE(describe(checkBank(sandbox.root())), problems);
}

void TestBankCheck::missingBasicFile()
{
    Sandbox sandbox;
    writeValidBank(sandbox);
    QFile::remove(sandbox.path("0wx.dll"));
    QByteArray specialist = readBytes(sandbox.path("0wa.dll"));
    writeBytes(sandbox.path("0wa.dll"), specialist.left(specialist.lastIndexOf("\r\n\"Pytanie 1463")) + "\r\n");
    QCOMPARE(describe(checkBank(sandbox.root())),
             (QStringList{"0wx.dll:0: Cannot open file \"" + sandbox.root() + "/0wx.dll\". No such file or directory",
                          "0wa.dll:166: question 1463: the file ends at line 165"}));
}

void TestBankCheck::toolSplitsStandardInput()
{
    QProcess tool;
    tool.start(KWERDAL_BANK_TOOL, {"split"});
    tool.write("\"Czy wolno?\",T,\"film 1.wmv\",3\r\nCzy wolno?,T\n\na,\n\"Znak \"\"B-1\"\"\",ż");
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()),
             QStringLiteral("[\"Czy wolno?\",\"T\",\"film 1.wmv\",\"3\"]\n"
                            "[\"Czy\",\"wolno?\",\"T\"]\n"
                            "[]\n"
                            "[\"a\",\"\"]\n"
                            "[\"Znak \\\"B-1\\\"\",\"ż\"]\n"));
}

void TestBankCheck::toolExitCodes()
{
    Sandbox sandbox;
    writeValidBank(sandbox);
    QProcess tool;
    tool.start(KWERDAL_BANK_TOOL, {"check", sandbox.root()});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(tool.readAllStandardOutput(), QByteArray());

    replaceLine(sandbox.path("0wx.dll"), 9, "\"P\",X,\"skrzyzowanie 1.jpg\",3");
    tool.start(KWERDAL_BANK_TOOL, {"check", sandbox.root()});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 1);
    QCOMPARE(tool.readAllStandardOutput(), QByteArray("0wx.dll:9: question 9: the answer \"X\" is not one of T/N\n"));

    tool.start(KWERDAL_BANK_TOOL, {"frobnicate"});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 2);
}

QTEST_GUILESS_MAIN(TestBankCheck)
#include "tst_bankcheck.moc"
