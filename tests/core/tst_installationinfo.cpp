/*
 * Checks the start-page line that installationInfoLine builds from an installation folder. Each
 * data row writes the import description file into a fresh sandbox folder, or leaves the folder
 * empty, and compares the returned text. The expected text is either the fixed sample-questions
 * line or the official-bank line. In the official line the bracketed source joins the workbook
 * name with the import date in day.month.year form. Every malformed file in the rows expects the
 * sample line.
 */
#include "core/installationinfo.h"
#include "sandbox.h"

#include <QDir>
#include <QTest>

namespace {

const QString kSample =
    QStringLiteral("program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, zawiera pytania "
                   "przykładowe, nie pochodzące z oficjalnej bazy.");

// Builds the expected official-bank line by putting source in brackets after the shared prefix;
// the rows pass "workbook, import z DD.MM.YYYY", for example "żółw.xlsx, import z 05.01.2027".
QString official(const QString &source)
{
    return QStringLiteral(
               "program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, zawiera pytania z oficjalnej "
               "bazy (") +
           source + QStringLiteral(").");
}

} // namespace

// The start page must not claim example questions for an imported installation, nor the official
// bank for one whose import file is not what the import writes.
class TestInstallationInfo : public QObject
{
    Q_OBJECT
private slots:
    void startPageLine_data();
    void startPageLine();
};

void TestInstallationInfo::startPageLine_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");

    QTest::newRow("no file") << false << QByteArray() << kSample;
    // The blanks around the workbook value are dropped, but its inner blanks, en dash and Polish
    // letters are kept; date 2026-12-17 becomes 17.12.2026.
    QTest::newRow("Polish letters and blanks in the workbook's name")
        << true
        << QByteArray("[import]\r\nworkbook= katalog pytań – łódź 2026-07.xlsx \r\ndate=2026-12-17\r\n"
                      "category=B\r\nlanguage=pl\r\n")
        << official(QStringLiteral("katalog pytań – łódź 2026-07.xlsx, import z 17.12.2026"));
    // A UTF-8 mark before the section header and bare LF line ends are accepted; 2027-01-05 keeps
    // its zero-padded day and month as 05.01.2027.
    QTest::newRow("UTF-8 with a byte order mark")
        << true << QByteArray("\xEF\xBB\xBF[import]\nworkbook=żółw.xlsx\ndate=2027-01-05\n")
        << official(QStringLiteral("żółw.xlsx, import z 05.01.2027"));
    // The explicit length 18 is needed because the literal holds NUL bytes, where the plain
    // QByteArray constructor would stop.
    QTest::newRow("not a text file") << true << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << kSample;
    QTest::newRow("no workbook") << true << QByteArray("[import]\r\ndate=2026-12-17\r\ncategory=B\r\n") << kSample;
    QTest::newRow("empty workbook") << true << QByteArray("[import]\r\nworkbook=\r\ndate=2026-12-17\r\n") << kSample;
    // Keys placed before any header, followed by another section, do not count as the import
    // section.
    QTest::newRow("keys outside the section")
        << true << QByteArray("workbook=katalog.xlsx\r\ndate=2026-12-17\r\n[inne]\r\n") << kSample;
    QTest::newRow("no date") << true << QByteArray("[import]\r\nworkbook=katalog.xlsx\r\n") << kSample;
    // Only a zero-padded year-month-day date of a real calendar day is accepted; an impossible
    // day, missing zeros, day-first order and an added time each fall back to the sample line.
    QTest::newRow("day that does not exist")
        << true << QByteArray("[import]\r\nworkbook=katalog.xlsx\r\ndate=2026-02-30\r\n") << kSample;
    QTest::newRow("date without leading zeros")
        << true << QByteArray("[import]\r\nworkbook=katalog.xlsx\r\ndate=2026-2-3\r\n") << kSample;
    QTest::newRow("date in the Polish order")
        << true << QByteArray("[import]\r\nworkbook=katalog.xlsx\r\ndate=17.12.2026\r\n") << kSample;
    QTest::newRow("date with a time") << true
                                      << QByteArray("[import]\r\nworkbook=katalog.xlsx\r\ndate=2026-12-17T10:00\r\n")
                                      << kSample;
}

void TestInstallationInfo::startPageLine()
{
    QFETCH(bool, withFile);
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    Sandbox sandbox;
    // The installation lies away from the current directory: the function reads the folder it is given.
    const QString installation = sandbox.path(QStringLiteral("instalacja ę"));
    // The folder name holds a blank and a Polish letter, and mkpath must succeed before the file
    // can be written into it.
    QVERIFY(QDir().mkpath(installation));
    // With withFile false the folder stays empty, which the "no file" row expects to give the
    // sample line.
    if (withFile)
        writeBytes(installation + QLatin1Char('/') + importInfoFileName(), file);
    QCOMPARE(installationInfoLine(installation), line);
}

QTEST_GUILESS_MAIN(TestInstallationInfo)
#include "tst_installationinfo.moc"
