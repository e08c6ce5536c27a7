#include "app/drawseed.h"
#include "core/category.h"
#include "core/drawtables.h"
#include "core/resultshistory.h"
#include "core/testdraw.h"
#include "core/testresult.h"

#include <QSet>
#include <QTest>
#include <QThread>

class TestExamRules : public QObject
{
    Q_OBJECT
private slots:
    void drawsStayInTheirRanges_data();
    void drawsStayInTheirRanges();
    void sameSeedSameTests();
    void seedFromTheEnvironment();
    void percent_data();
    void percent();
    void history_data();
    void history();
    void starPictures();
};

void TestExamRules::drawsStayInTheirRanges_data()
{
    QTest::addColumn<QString>("kategoria");
    QTest::addColumn<QList<int>>("neverDrawn");
    QList<int> basic{109, 218, 387,  470,  535,  599,  633,  669,  764, 813,
                     880, 950, 1014, 1084, 1111, 1158, 1222, 1296, 1297};
    for (int n = 707; n <= 719; ++n)
        basic << n;
    for (int n = 1232; n <= 1238; ++n)
        basic << n;
    QList<int> b{1307, 1315, 1378, 1385, 1392, 1407, 1429, 1436, 1476, 1477, 1478, 1479};
    for (int n = 1322; n <= 1335; ++n)
        b << n;
    for (int n = 1355; n <= 1357; ++n)
        b << n;
    for (int n = 1443; n <= 1460; ++n)
        b << n;
    QTest::newRow("A") << "A"
                       << basic + QList<int>{1302, 1307, 1313, 1319, 1326, 1331, 1348, 1365, 1381, 1396, 1430, 1463};
    QTest::newRow("B") << "B" << basic + b;
    QTest::newRow("C") << "C"
                       << basic + QList<int>{1302, 1307, 1312, 1316, 1320, 1323, 1338, 1353, 1368, 1382, 1440, 1498};
    QTest::newRow("D") << "D" << basic;
    QTest::newRow("T") << "T" << basic;
}

void TestExamRules::drawsStayInTheirRanges()
{
    QFETCH(QString, kategoria);
    QFETCH(QList<int>, neverDrawn);
    DrawRandom random(12345);
    QSet<int> drawn;
    QList<QSet<int>> perSlot(kTestSlots + 1);
    for (int test = 0; test < 20000; ++test) {
        const auto numbers = drawTestNumbers(random, kategoria);
        QSet<int> inThisTest;
        for (int slot = 1; slot <= kTestSlots; ++slot) {
            const SlotRange r = slotRange(kategoria, slot);
            QVERIFY(numbers[slot] >= r.from && numbers[slot] < r.to);
            perSlot[slot].insert(numbers[slot]);
            inThisTest.insert(numbers[slot]);
        }
        QCOMPARE(inThisTest.size(), kTestSlots); // never the same question twice
        drawn.unite(inThisTest);
    }
    for (int n : neverDrawn)
        QVERIFY2(!drawn.contains(n), qPrintable(QString::number(n)));
    // Every number of every range comes up: slot 19 has only nine of them, C's slot 26 two.
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange r = slotRange(kategoria, slot);
        QCOMPARE(perSlot[slot].size(), r.to - r.from);
    }
    QCOMPARE(perSlot[19].size(), 9);
    if (kategoria == "C")
        QCOMPARE(perSlot[26], (QSet<int>{1321, 1322}));
    // D and T stay inside their banks, below the highest number.
    QVERIFY(*std::max_element(drawn.begin(), drawn.end()) <= categoryInfo(kategoria)->highestQuestion);
}

void TestExamRules::sameSeedSameTests()
{
    DrawRandom a(99), b(99), c(100);
    const auto first = drawTestNumbers(a, "A");
    QCOMPARE(drawTestNumbers(b, "A"), first);
    QVERIFY(drawTestNumbers(c, "A") != first);
    // One sequence: the next test of the same run differs from the first.
    QVERIFY(drawTestNumbers(a, "A") != first);
}

void TestExamRules::seedFromTheEnvironment()
{
    // A seed the settings fix is the draw's seed; without one each start takes another from the clock.
    QCOMPARE(drawSeed(std::uint32_t(123456)), 123456u);
    const std::uint32_t clock1 = drawSeed(std::nullopt);
    QThread::msleep(5);
    QVERIFY(drawSeed(std::nullopt) != clock1);
}

void TestExamRules::percent_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("passed");
    QTest::newRow("0") << 0 << "0"
                       << "0" << false;
    QTest::newRow("37") << 37 << "50"
                        << "50" << false;
    QTest::newRow("50") << 50 << "67,6"
                        << "67.6" << false;
    QTest::newRow("67") << 67 << "90,5"
                        << "90.5" << false;
    QTest::newRow("68") << 68 << "91,9"
                        << "91.9" << true;
    QTest::newRow("74") << 74 << "100"
                        << "100" << true;
}

void TestExamRules::percent()
{
    QFETCH(int, points);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    QFETCH(bool, passed);
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    QCOMPARE(percentText(points, pl), polish);
    QCOMPARE(percentText(points, QLocale(QLocale::English, QLocale::UnitedStates)), english);
    QCOMPARE(testPassed(points), passed);
    QCOMPARE(pointsText(points, pl), QStringLiteral("%1 na 74 (%2 %)").arg(points).arg(polish));
    QCOMPARE(resultLine(points, pl), QStringLiteral("Wynik %1. Punktów %2 na 74 (%3 %)")
                                         .arg(passed ? "POZYTYWNY" : "NEGATYWNY")
                                         .arg(points)
                                         .arg(polish));
}

void TestExamRules::history_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("after");
    QTest::newRow("failed after five") << "10110" << false << "01011";
    QTest::newRow("first ever, passed") << "000000" << true << "10000";
    QTest::newRow("first ever, failed") << "000000" << false << "00000";
    QTest::newRow("places without results") << "22222" << true << "12222";
    QTest::newRow("short value grows back") << "1" << false << "01";
    QTest::newRow("long value is cut") << "0101010" << true << "10101";
}

void TestExamRules::history()
{
    QFETCH(QString, stored);
    QFETCH(bool, passed);
    QFETCH(QString, after);
    QCOMPARE(historyAfter(stored, passed), after);
}

void TestExamRules::starPictures()
{
    QCOMPARE(starPictureFor('0'), QStringLiteral("redstar.png"));
    QCOMPARE(starPictureFor('1'), QStringLiteral("greenstar.png"));
    QCOMPARE(starPictureFor('2'), QStringLiteral("greystar.png"));
    QCOMPARE(starPictureFor('3'), QString());
}

QTEST_APPLESS_MAIN(TestExamRules)
#include "tst_examrules.moc"
