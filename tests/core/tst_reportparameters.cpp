/*
 * Tests how a finished run becomes report parameters. reportParameters turns a RunState, the
 * moment the report was asked for and a locale into an ordered list of name/value pairs.
 * reportTime formats that moment, reportParameter looks a value up by name, and fillReportTemplate
 * substitutes values into HTML placeholders. A made-up category A sheet of 32 slots feeds most
 * cases. The order of names, the pass mark, the time text and the escaping of substituted values
 * are checked against worked numbers.
 */
#include "core/reportparameters.h"
#include "core/runstate.h"

#include <QSet>
#include <QTest>
#include <QTimeZone>

namespace {

// The fixed Polish locale and UTC moment keep the expected czas text at 5.03.2024, 14:07:09 on any
// machine.
const QLocale polish(QLocale::Polish, QLocale::Poland);
const QDateTime pressed(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);

// A test of category A whose slot k holds question 100 + k; basic answers alternate T/N,
// specialist ones are "B". The first `answered` slots were answered, every third of them wrongly.
RunState sheetState(int answered, int points)
{
    RunState state;
    state.kategoria = QStringLiteral("A");
    for (int k = 1; k <= 32; ++k) {
        // Slots 1 to 20 hold basic questions 101 to 120, and slots 21 to 32 hold specialist ones
        // 1321 to 1332.
        state.sheet.pnr[k] = k <= 20 ? 100 + k : 1300 + k;
        state.sheet.prawodp[k] = k <= 20 ? (k % 2 ? QStringLiteral("T") : QStringLiteral("N")) : QStringLiteral("B");
        if (k <= answered) {
            // For a basic slot, the comparison with T is flipped when wrong, so slot 3 (correct T,
            // wrong) gets N and slot 4 (correct N, right) gets N; a wrong specialist answer is C.
            const bool wrong = k % 3 == 0;
            if (k <= 20)
                state.sheet.odp[k] = (state.sheet.prawodp[k] == QStringLiteral("T")) != wrong ? QStringLiteral("T")
                                                                                              : QStringLiteral("N");
            else
                state.sheet.odp[k] = wrong ? QStringLiteral("C") : QStringLiteral("B");
        }
    }
    // Points are set directly, not counted from the answers, so each case can pick any score.
    state.punktow = points;
    return state;
}

// Every kind of blank as a plain space, so that locale data may choose which blank it uses.
QString blanksAsSpaces(QString text)
{
    for (QChar &c : text)
        if (c.isSpace())
            c = QLatin1Char(' ');
    return text;
}

// Keeps the names in report order, so the callers can check order and uniqueness.
QStringList names(const ReportParameters &parameters)
{
    QStringList list;
    for (const ReportParameter &p : parameters)
        list << p.name;
    return list;
}

} // namespace

class TestReportParameters : public QObject
{
    Q_OBJECT
private slots:
    void namesInOrder();
    void values_data();
    void values();
    void onlyTheTimeChanges();
    void time_data();
    void time();
    void noTimeZone_data();
    void noTimeZone();
    void fill_data();
    void fill();
};

void TestReportParameters::namesInOrder()
{
    // 32 slots with three names each, plus four summary names, give 100 parameters, and the set
    // shows they are all distinct.
    const QStringList list = names(reportParameters(sheetState(32, 50), pressed, polish));
    QCOMPARE(list.size(), 100);
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 100);
    for (int k = 1; k <= 32; ++k) {
        // All pnr names come first, then all prawodp, then all odp, at indexes k − 1, 31 + k and
        // 63 + k; the summary names start at index 96.
        QCOMPARE(list.at(k - 1), QStringLiteral("pnr%1").arg(k));
        QCOMPARE(list.at(31 + k), QStringLiteral("prawodp%1").arg(k));
        QCOMPARE(list.at(63 + k), QStringLiteral("odp%1").arg(k));
    }
    QCOMPARE(list.mid(96), (QStringList{"kategoria", "czas", "punktow", "wynik"}));
}

void TestReportParameters::values_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("punktow");
    QTest::addColumn<QString>("wynik");
    // punktow is the score out of 74 with a one-decimal Polish percentage, so 9/74 = 12.16 % shows
    // as 12,2 %, while 74 gives 100 % with no decimals. wynik becomes POZYTYWNY at 68 and stays
    // NEGATYWNY at 67, however many slots were answered.
    QTest::newRow("stopped at the first question") << 0 << 0 << "0 na 74 (0 %)"
                                                   << "NEGATYWNY";
    QTest::newRow("stopped after slot 7") << 7 << 9 << "9 na 74 (12,2 %)"
                                          << "NEGATYWNY";
    QTest::newRow("stopped in the specialist part") << 25 << 50 << "50 na 74 (67,6 %)"
                                                    << "NEGATYWNY";
    QTest::newRow("67, one short") << 32 << 67 << "67 na 74 (90,5 %)"
                                   << "NEGATYWNY";
    QTest::newRow("68, the pass mark") << 32 << 68 << "68 na 74 (91,9 %)"
                                       << "POZYTYWNY";
    QTest::newRow("74, all") << 32 << 74 << "74 na 74 (100 %)"
                             << "POZYTYWNY";
}

void TestReportParameters::values()
{
    QFETCH(int, answered);
    QFETCH(int, points);
    QFETCH(QString, punktow);
    QFETCH(QString, wynik);
    const RunState state = sheetState(answered, points);
    const ReportParameters parameters = reportParameters(state, pressed, polish);
    for (int k = 1; k <= 32; ++k) {
        // pnr is the question number as decimal text.
        QCOMPARE(reportParameter(parameters, QStringLiteral("pnr%1").arg(k)), QString::number(state.sheet.pnr[k]));
        QCOMPARE(reportParameter(parameters, QStringLiteral("prawodp%1").arg(k)), state.sheet.prawodp[k]);
        // An unanswered slot is reported empty, an answered one with the letter as given.
        QCOMPARE(reportParameter(parameters, QStringLiteral("odp%1").arg(k)), state.sheet.odp[k]);
        QCOMPARE(reportParameter(parameters, QStringLiteral("odp%1").arg(k)).isEmpty(), k > answered);
    }
    // These spot checks sit at the basic/specialist boundary: slot 20 holds 120 and slot 21 holds
    // 1321.
    QCOMPARE(reportParameter(parameters, "pnr20"), QStringLiteral("120"));
    QCOMPARE(reportParameter(parameters, "pnr21"), QStringLiteral("1321"));
    QCOMPARE(reportParameter(parameters, "prawodp2"), QStringLiteral("N"));
    QCOMPARE(reportParameter(parameters, "kategoria"), QStringLiteral("A"));
    // Polish czas has an unpadded day but a zero-padded month and clock, with a comma before the
    // time.
    QCOMPARE(reportParameter(parameters, "czas"), QStringLiteral("5.03.2024, 14:07:09"));
    QCOMPARE(reportParameter(parameters, "punktow"), punktow);
    QCOMPARE(reportParameter(parameters, "wynik"), wynik);
}

void TestReportParameters::onlyTheTimeChanges()
{
    const RunState state = sheetState(18, 31);
    const ReportParameters first = reportParameters(state, pressed, polish);
    // 75 seconds later 14:07:09 becomes 14:08:24. The names and every other value must stay the
    // same, so nothing else may depend on the moment.
    const ReportParameters second = reportParameters(state, pressed.addSecs(75), polish);
    QCOMPARE(names(first), names(second));
    for (int i = 0; i < first.size(); ++i) {
        if (first.at(i).name == QStringLiteral("czas"))
            QCOMPARE(second.at(i).value, QStringLiteral("5.03.2024, 14:08:24"));
        else
            QCOMPARE(second.at(i).value, first.at(i).value);
    }
}

void TestReportParameters::time_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("czas");
    // Warsaw in July is on summer time, and the report shows that zone's wall clock, 09:05:00, not
    // the UTC reading.
    const QDateTime summer(QDate(2024, 7, 25), QTime(9, 5, 0), QTimeZone("Europe/Warsaw"));
    QTest::newRow("Polish, UTC") << polish << pressed << "5.03.2024, 14:07:09";
    QTest::newRow("Polish, Warsaw summer") << polish << summer << "25.07.2024, 09:05:00";
    // Newer locale data puts a narrow no-break space before PM, so blanks are compared as blanks.
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << pressed << "3/5/24, 2:07:09 PM";
}

void TestReportParameters::time()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, now);
    QFETCH(QString, czas);
    QCOMPARE(blanksAsSpaces(reportTime(now, locale)), czas);
    // The same text whether asked for alone or as part of the report.
    QCOMPARE(reportParameter(reportParameters(sheetState(0, 0), now, locale), "czas"), reportTime(now, locale));
}

void TestReportParameters::noTimeZone_data()
{
    QTest::addColumn<QLocale>("locale");
    // One locale for each long time format there is: the zone stands before the time, after it,
    // after a comma, in brackets.
    QSet<QString> formats;
    // The set drops any locale whose long time format was already seen, and each row is named by
    // locale and format.
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString format = locale.timeFormat(QLocale::LongFormat);
        if (!formats.contains(format)) {
            formats.insert(format);
            QTest::newRow(qPrintable(locale.name() + QStringLiteral(" ") + format)) << locale;
        }
    }
}

void TestReportParameters::noTimeZone()
{
    QFETCH(QLocale, locale);
    const QDate day(2024, 3, 5);
    const QTime time(14, 7, 9);
    // This UTC text is the reference that the same 14:07:09 reading in three zones and a fixed
    // three-hour offset must match.
    const QString utc = reportTime(QDateTime(day, time, Qt::UTC), locale);
    // The same clock reading in other zones reads the same.
    QCOMPARE(reportTime(QDateTime(day, time, QTimeZone("Europe/Warsaw")), locale), utc);
    QCOMPARE(reportTime(QDateTime(day, time, QTimeZone("America/New_York")), locale), utc);
    QCOMPARE(reportTime(QDateTime(day, time, Qt::OffsetFromUTC, 3 * 3600), locale), utc);
    // The seconds are there, and nothing that only framed the zone is left behind.
    QVERIFY(reportTime(QDateTime(day, time.addSecs(1), Qt::UTC), locale) != utc);
    // The zone must leave no leading or trailing blank behind.
    QCOMPARE(utc, utc.trimmed());
    QVERIFY2(!utc.endsWith(QLatin1Char(',')) && !utc.contains(QLatin1String("()")) &&
                 !utc.contains(QLatin1String("[]")) && !utc.contains(QLatin1String("  ")),
             qPrintable(utc));
}

void TestReportParameters::fill_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("value"); // the value of "kategoria"
    QTest::addColumn<QString>("filled");
    // A placeholder is a known name in double braces, with optional blanks inside the braces.
    QTest::newRow("plain") << "<p>Kategoria {{kategoria}}</p>"
                           << "A"
                           << "<p>Kategoria A</p>";
    QTest::newRow("repeated and adjacent") << "{{kategoria}}{{kategoria}}-{{kategoria}}"
                                           << "B"
                                           << "BB-B";
    QTest::newRow("blanks inside the braces") << "[{{ kategoria }}]"
                                              << "C"
                                              << "[C]";
    // Values are HTML-escaped exactly once, so an already escaped "&amp;" becomes "&amp;amp;".
    QTest::newRow("markup in a value") << "<b>{{kategoria}}</b>"
                                       << "<i>&\"x\"</i>"
                                       << "<b>&lt;i&gt;&amp;&quot;x&quot;&lt;/i&gt;</b>";
    QTest::newRow("already escaped value is escaped again") << "{{kategoria}}"
                                                            << "&amp;"
                                                            << "&amp;amp;";
    // Substituted text is not scanned again: a value of {{wynik}} stays literal, while the
    // template's own {{wynik}} becomes POZYTYWNY.
    QTest::newRow("a value that looks like a placeholder") << "{{kategoria}} {{wynik}}"
                                                           << "{{wynik}}"
                                                           << "{{wynik}} POZYTYWNY";
    // Unknown names, single braces, a blank inside the name and empty braces are all left as
    // written.
    QTest::newRow("unknown placeholder stays") << "{{kategria}} {{kategoria}}"
                                               << "D"
                                               << "{{kategria}} D";
    QTest::newRow("not a placeholder") << "{kategoria} {{kate goria}} {{}}"
                                       << "T"
                                       << "{kategoria} {{kate goria}} {{}}";
    QTest::newRow("Polish text around") << "Zdający: {{kategoria}}, wynik {{wynik}}."
                                        << "A"
                                        << "Zdający: A, wynik POZYTYWNY.";
}

void TestReportParameters::fill()
{
    QFETCH(QString, html);
    QFETCH(QString, value);
    QFETCH(QString, filled);
    // 70 points is above the 68 pass mark, so wynik is POZYTYWNY here; only kategoria's value is
    // then replaced by the row's value.
    ReportParameters parameters = reportParameters(sheetState(32, 70), pressed, polish);
    for (ReportParameter &p : parameters)
        if (p.name == QStringLiteral("kategoria"))
            p.value = value;
    QCOMPARE(fillReportTemplate(html, parameters), filled);
}

QTEST_GUILESS_MAIN(TestReportParameters)
#include "tst_reportparameters.moc"
