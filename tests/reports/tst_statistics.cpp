/*
 * Tests the statistics page of the main window: how it reads per-category counters, draws two
 * pies, clears counters and turns the pies under the mouse. Before each test, init builds a fresh
 * StatisticsFixture: a sandbox, the Polish default locale, the fixture installation, the windows,
 * category A and the page TabSheet11. Tests then write stats files into the sandbox's user folder,
 * open the page through its handler, and inspect pies, legends, Label3 and timers found by object
 * name under form1. The fixture must exist before writeStats or open is called, because both go
 * through it.
 */
#include "app/mainwindow.h"
#include "app/morepage.h"
#include "core/kwerdalerror.h"
#include "core/userdata.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "reports/statisticspage.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "ui/timescale.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The fixture installation with the statistics page's background; category A chosen unless asked
// otherwise, on the page "Więcej" as before a click on "Statystyki".
class StatisticsFixture
{
public:
    // The steps run in order: locale, installation files and background are all in place before
    // createApplicationWindows builds the windows, and the handlers are invoked only after the
    // windows exist.
    explicit StatisticsFixture(bool chooseCategory = true)
        : sandbox(std::make_unique<Sandbox>())
    {
        // The Polish locale makes a comma the decimal separator, so "2,5" parses and shows as
        // "2,5" in a legend while "2.5" is rejected, as countsShown and notANumber expect.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        writeFixtureInstallation(*sandbox);
        // The image content is never checked; startState only compares the PictureBox's source
        // with this path.
        QImage background(16, 16, QImage::Format_RGB32);
        background.fill(Qt::gray);
        background.save(sandbox->path("obrazki_trelka/statystyki_tlo.jpg"));
        createApplicationWindows();
        // qobject_cast gives null if TabSheet6 is not a StatisticsPage; startState checks for that
        // before anything else uses page.
        page = qobject_cast<StatisticsPage *>(form1()->TabSheet6);
        // Passing false leaves no category chosen, which withoutCategory needs;
        // AdvSmoothButton24Click is the handler that eachCategoryItsFile_data pairs with category
        // A.
        if (chooseCategory)
            invokeHandler(form1(), "AdvSmoothButton24Click");
        // This leaves the window on TabSheet11, the page notANumber and withoutCategory compare
        // against before the statistics page is opened.
        invokeHandler(form1(), "AdvSmoothButton79Click");
    }
    // Members are destroyed only after this body runs, so the windows are gone before the sandbox
    // is released.
    ~StatisticsFixture() { destroyApplicationWindows(); }

    // Each lookup searches all of form1's children by object name and yields null when nothing
    // matches; label3 dereferences its result, so Label3 must exist.
    QPieSeries *series(const char *name) const { return form1()->findChild<QPieSeries *>(QLatin1String(name)); }
    QChartView *chart(const char *name) const { return form1()->findChild<QChartView *>(QLatin1String(name)); }
    QWidget *currentPage() const { return form1()->PageControl1->currentWidget(); }
    QString label3() const { return form1()->findChild<QLabel *>(QStringLiteral("Label3"))->text(); }
    QTimer *timer(const char *name) const { return form1()->findChild<QTimer *>(QLatin1String(name)); }

    std::unique_ptr<Sandbox> sandbox;
    StatisticsPage *page = nullptr;
};

// Counters 12 and 3 for learning, 2 and 5 for tests, with CRLF line ends; [stats] and [last] are
// extra sections that clearing expects to survive untouched.
const QByteArray kCountsOfA = "[nauka]\r\npoprawne=12\r\nniepoprawne=3\r\n"
                              "[egzamin]\r\nzdane=2\r\nniezdane=5\r\n"
                              "[stats]\r\nwyniki=10110\r\n"
                              "[last]\r\npytanie=77\r\n";

// This helper and the two after it flatten a series into lists in slice order, so a whole pie can
// be compared with one QCOMPARE.
QStringList sliceLabels(const QPieSeries *series)
{
    QStringList labels;
    for (const QPieSlice *slice : series->slices())
        labels << slice->label();
    return labels;
}

QList<double> sliceValues(const QPieSeries *series)
{
    QList<double> values;
    for (const QPieSlice *slice : series->slices())
        values << slice->value();
    return values;
}

QList<QColor> sliceColours(const QPieSeries *series)
{
    QList<QColor> colours;
    for (QPieSlice *slice : series->slices())
        colours << slice->color();
    return colours;
}

// What the legend shows for each slice, in slice order.
QStringList legendLabels(QPieSeries *series)
{
    QStringList labels;
    // markers(series) keeps only this series' markers; series->chart() must be non-null, which
    // holds once the series is attached to its chart, as startState checks.
    for (QLegendMarker *marker : series->chart()->legend()->markers(series))
        labels << marker->label();
    return labels;
}

// sendEvent delivers synchronously, so the page's enter handling has run before this returns and
// the caller can check a timer's state at once; no real mouse moves.
void sendEnter(QWidget *widget)
{
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)));
    QCoreApplication::sendEvent(widget, &enter);
}

// A bare Leave event carries no position, and that is all the leave handling is given here.
void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

} // namespace

// QTest runs init before and cleanup after every slot, so no test sees windows or files left over
// by another.
class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void freshCategory();
    void countsShown_data();
    void countsShown();
    void eachCategoryItsFile_data();
    void eachCategoryItsFile();
    void reopeningShowsNewCounts();
    void notANumber_data();
    void notANumber();
    void notANumberThroughTheButton();
    void withoutCategory();
    void clearing_data();
    void clearing();
    void turningOnlyThePieUnderTheMouse();
    void turningWrapsAround();

private:
    // Writes into the user folder of the current fixture's sandbox, so f must be set first.
    void writeStats(const char *file, const QByteArray &bytes) { writeBytes(f->sandbox->userFile(file), bytes); }
    // Calls the handler directly rather than clicking, so open works with the window hidden;
    // notANumberThroughTheButton clicks the real button instead.
    void open() { invokeHandler(form1(), "statystykibuttonClick"); }

    std::unique_ptr<StatisticsFixture> f;
};

void TestStatistics::init()
{
    f = std::make_unique<StatisticsFixture>();
}

void TestStatistics::cleanup()
{
    f.reset();
}

// Checked before the page is opened: no slices drawn yet, Label3 still "...", and both turning
// timers idle at the scaled 50 ms interval.
void TestStatistics::startState()
{
    QVERIFY(f->page);
    QCOMPARE(f->page->objectName(), QStringLiteral("TabSheet6"));
    QCOMPARE(f->page->findChild<PictureBox *>(QStringLiteral("statsbackgroundimg"))->source(),
             f->sandbox->path("obrazki_trelka/statystyki_tlo.jpg"));
    QCOMPARE(f->label3(), QStringLiteral("..."));
    QCOMPARE(f->chart("Chart1")->chart()->title(), QStringLiteral("Pytania w trybie nauki:"));
    QCOMPARE(f->chart("Chart2")->chart()->title(), QStringLiteral("Rozwiązane wylosowane testy:"));
    // The pies belong to their charts, and are found under the window by name.
    QCOMPARE(f->series("Series1")->chart(), f->chart("Chart1")->chart());
    QCOMPARE(f->series("Series2")->chart(), f->chart("Chart2")->chart());
    // Only Chart1's legend lists its markers in reverse order; Chart2's keeps the normal order.
    QVERIFY(f->chart("Chart1")->chart()->legend()->reverseMarkers());
    QVERIFY(!f->chart("Chart2")->chart()->legend()->reverseMarkers());
    auto *clear = form1()->findChild<PictureButton *>(QStringLiteral("AdvSmoothButton22"));
    QCOMPARE(clear->text(), QStringLiteral("Wyczyść statystyki"));
    QCOMPARE(clear->parentWidget(), f->chart("Chart2"));
    for (const char *name : {"Timer11", "Timer12"}) {
        QVERIFY2(f->timer(name), name);
        QVERIFY(!f->timer(name)->isActive());
        QCOMPARE(f->timer(name)->interval(), scaledInterval(50));
    }
}

void TestStatistics::freshCategory()
{
    // The file is read before opening so the bytes after opening can be compared with it.
    const QByteArray before = readBytes(f->sandbox->userFile("statsa.ini"));
    open();
    QCOMPARE(f->currentPage(), f->page);
    QCOMPARE(sliceLabels(f->series("Series1")), QStringList({"Poprawne", "Niepoprawne"}));
    QCOMPARE(sliceLabels(f->series("Series2")), QStringList({"Zdane", "Niezdane"}));
    for (const char *name : {"Series1", "Series2"}) {
        QCOMPARE(sliceValues(f->series(name)), QList<double>({0.0, 0.0}));
        // Both pies use the same two colours, light green for the good count and red for the bad
        // one.
        QCOMPARE(sliceColours(f->series(name)), QList<QColor>({QColor(128, 255, 128), QColor(255, 0, 0)}));
        for (const QPieSlice *slice : f->series(name)->slices())
            QVERIFY(slice->isLabelVisible());
    }
    QCOMPARE(legendLabels(f->series("Series1")), QStringList({"Poprawne 0", "Niepoprawne 0"}));
    QCOMPARE(legendLabels(f->series("Series2")), QStringList({"Zdane 0", "Niezdane 0"}));
    QCOMPARE(f->label3(), QStringLiteral("Kategoria A"));
    // Reading is all it does: no counter is written.
    QCOMPARE(readBytes(f->sandbox->userFile("statsa.ini")), before);
}

// Each row gives a stats file and the slice values and legend texts it must yield; legend text is
// the slice label, a space, and the value in the user's locale.
void TestStatistics::countsShown_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<double>>("learning");
    QTest::addColumn<QList<double>>("tests");
    QTest::addColumn<QStringList>("legend1");
    QTest::addColumn<QStringList>("legend2");
    QTest::newRow("all four") << kCountsOfA << QList<double>{12, 3} << QList<double>{2, 5}
                              << QStringList{"Poprawne 12", "Niepoprawne 3"} << QStringList{"Zdane 2", "Niezdane 5"};
    // Absent keys, including the whole empty [egzamin] section, count as 0, so every pie keeps its
    // two slices.
    QTest::newRow("missing keys count 0")
        << QByteArray("[nauka]\r\nniepoprawne=4\r\n[egzamin]\r\n") << QList<double>{0, 4} << QList<double>{0, 0}
        << QStringList{"Poprawne 0", "Niepoprawne 4"} << QStringList{"Zdane 0", "Niezdane 0"};
    // An upper-case section, spaces around "=", a quoted value and a comma decimal are all
    // accepted here.
    QTest::newRow("user's decimal comma")
        << QByteArray("[NAUKA]\r\nPoprawne = 2,5\r\nniepoprawne=\"7\"\r\n[egzamin]\r\nzdane=1\r\nniezdane=0\r\n")
        << QList<double>{2.5, 7} << QList<double>{1, 0} << QStringList{"Poprawne 2,5", "Niepoprawne 7"}
        << QStringList{"Zdane 1", "Niezdane 0"};
}

void TestStatistics::countsShown()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<double>, learning);
    QFETCH(QList<double>, tests);
    QFETCH(QStringList, legend1);
    QFETCH(QStringList, legend2);
    writeStats("statsa.ini", file);
    open();
    QCOMPARE(sliceValues(f->series("Series1")), learning);
    QCOMPARE(sliceValues(f->series("Series2")), tests);
    QCOMPARE(legendLabels(f->series("Series1")), legend1);
    QCOMPARE(legendLabels(f->series("Series2")), legend2);
    QCOMPARE(f->currentPage(), f->page);
}

// Rows pair handlers 24 to 28 with letters A, B, C, D, T and bases 10, 20, 30, 40, 50.
void TestStatistics::eachCategoryItsFile_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<double>("base");
    const char *handlers[] = {"AdvSmoothButton24Click", "AdvSmoothButton25Click", "AdvSmoothButton26Click",
                              "AdvSmoothButton27Click", "AdvSmoothButton28Click"};
    const char letters[] = "ABCDT";
    for (int i = 0; i < 5; ++i)
        QTest::newRow(handlers[i]) << QString::fromLatin1(handlers[i]) << QString(QLatin1Char(letters[i]))
                                   << double(10 * (i + 1));
}

void TestStatistics::eachCategoryItsFile()
{
    QFETCH(QString, handler);
    QFETCH(QString, letter);
    QFETCH(double, base);
    // Every category has counts of its own, so a wrong file shows wrong numbers.
    const char letters[] = "abcdt";
    // The numbers are built by joining text: for C, n is "30", so niepoprawne is "301" (30·10+1)
    // and zdane and niezdane are 302 and 303, the values expected for base 30.
    for (int i = 0; i < 5; ++i) {
        const QByteArray n = QByteArray::number(10 * (i + 1));
        writeStats(QByteArray("stats") + letters[i] + ".ini", "[nauka]\r\npoprawne=" + n + "\r\nniepoprawne=" + n +
                                                                  "1\r\n[egzamin]\r\nzdane=" + n +
                                                                  "2\r\nniezdane=" + n + "3\r\n");
    }
    invokeHandler(form1(), qPrintable(handler));
    // Choosing a category leaves another page shown, so this returns to TabSheet11 before the
    // statistics page is opened.
    invokeHandler(form1(), "AdvSmoothButton79Click");
    open();
    QCOMPARE(sliceValues(f->series("Series1")), QList<double>({base, base * 10 + 1}));
    QCOMPARE(sliceValues(f->series("Series2")), QList<double>({base * 10 + 2, base * 10 + 3}));
    QCOMPARE(f->label3(), QStringLiteral("Kategoria ") + letter);
}

void TestStatistics::reopeningShowsNewCounts()
{
    writeStats("statsa.ini", kCountsOfA);
    open();
    // The file changes between two openings, so the second drawing must read it again rather than
    // reuse the counts from the first.
    writeini("statsa.ini", "nauka", "poprawne", "13");
    writeini("statsa.ini", "egzamin", "niezdane", "6");
    invokeHandler(form1(), "AdvSmoothButton79Click");
    open();
    // Each pie is emptied first: two slices, never four.
    QCOMPARE(sliceLabels(f->series("Series1")), QStringList({"Poprawne", "Niepoprawne"}));
    QCOMPARE(sliceValues(f->series("Series1")), QList<double>({13, 3}));
    QCOMPARE(sliceLabels(f->series("Series2")), QStringList({"Zdane", "Niezdane"}));
    QCOMPARE(sliceValues(f->series("Series2")), QList<double>({2, 6}));
    QCOMPARE(legendLabels(f->series("Series1")), QStringList({"Poprawne 13", "Niepoprawne 3"}));
    // The legend marker counts confirm that the old slices left no markers behind.
    QCOMPARE(f->chart("Chart1")->chart()->legend()->markers().size(), 2);
    QCOMPARE(f->chart("Chart2")->chart()->legend()->markers().size(), 2);
}

// Slices are filled in order poprawne, niepoprawne, zdane, niezdane, so a broken niezdane leaves 2
// learning slices and 1 test slice, and a broken niepoprawne leaves 1 and 0.
void TestStatistics::notANumber_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("learningSlices"); // what was filled before the broken value
    QTest::addColumn<int>("testSlices");
    QTest::newRow("letters first") << QByteArray("nauka") << QByteArray("poprawne") << QByteArray("abc")
                                   << "''abc'' is not a valid floating point value" << 0 << 0;
    QTest::newRow("dot is not the user's decimal") << QByteArray("egzamin") << QByteArray("zdane") << QByteArray("2.5")
                                                   << "''2.5'' is not a valid floating point value" << 2 << 0;
    QTest::newRow("empty last") << QByteArray("egzamin") << QByteArray("niezdane") << QByteArray("")
                                << "'''' is not a valid floating point value" << 2 << 1;
    QTest::newRow("infinity") << QByteArray("nauka") << QByteArray("niepoprawne") << QByteArray("inf")
                              << "''inf'' is not a valid floating point value" << 1 << 0;
}

// The page method is called directly so its KwerdalError reaches this try block; afterwards the
// page is not switched and Label3 stays "...".
void TestStatistics::notANumber()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, stored);
    QFETCH(QString, message);
    QFETCH(int, learningSlices);
    QFETCH(int, testSlices);
    writeStats("statsa.ini", kCountsOfA);
    // Overwrites just one counter of kCountsOfA with the broken value, so every other counter
    // stays valid.
    writeini("statsa.ini", section, key, stored);
    QWidget *before = f->currentPage();
    QCOMPARE(before, static_cast<QWidget *>(form1()->TabSheet11));
    try {
        f->page->statystykibuttonClick();
        QFAIL("a broken counter was drawn");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(f->currentPage(), before);
    QCOMPARE(f->series("Series1")->count(), learningSlices);
    QCOMPARE(f->series("Series2")->count(), testSlices);
    QCOMPARE(f->label3(), QStringLiteral("..."));
}

// Through the real button the error becomes a critical message box titled "Kwerdal 2012", whose
// text ends with a full stop; the answer is arranged before the click.
void TestStatistics::notANumberThroughTheButton()
{
    writeStats("statsa.ini", "[nauka]\r\npoprawne=abc\r\n");
    form1()->show();
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Ok);
    clickButton(form1(), "statystykibutton");
    QVERIFY(box->seen);
    QCOMPARE(box->title, QStringLiteral("Kwerdal 2012"));
    QCOMPARE(box->text, QStringLiteral("''abc'' is not a valid floating point value."));
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(f->currentPage(), static_cast<QWidget *>(form1()->TabSheet11));

    // Once the value is mended the same button opens the page.
    writeini("statsa.ini", "nauka", "poprawne", "4");
    clickButton(form1(), "statystykibutton");
    QCOMPARE(f->currentPage(), f->page);
    QCOMPARE(sliceValues(f->series("Series1")), QList<double>({4, 0}));
}

void TestStatistics::withoutCategory()
{
    // The old fixture is reset first: assigning a new one directly would construct the new windows
    // before the old destructor called destroyApplicationWindows.
    f.reset();
    f = std::make_unique<StatisticsFixture>(false);
    writeStats("statsa.ini", kCountsOfA);
    // The file list is taken before opening and clearing, to show that neither creates a file.
    const QStringList filesBefore = QDir(f->sandbox->userFolder()).entryList(QDir::Files);

    open(); // the page opens, with nothing drawn
    QCOMPARE(f->currentPage(), f->page);
    QCOMPARE(f->series("Series1")->count(), 0);
    QCOMPARE(f->series("Series2")->count(), 0);
    QCOMPARE(f->label3(), QStringLiteral("..."));

    invokeHandler(form1(), "AdvSmoothButton79Click");
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Yes);
    // The clear question is still asked and answered Yes, yet no stats file changes and the page
    // is not switched.
    invokeHandler(form1(), "AdvSmoothButton22Click");
    QVERIFY(box->seen);
    QCOMPARE(QDir(f->sandbox->userFolder()).entryList(QDir::Files), filesBefore);
    QCOMPARE(readBytes(f->sandbox->userFile("statsa.ini")), kCountsOfA);
    QCOMPARE(f->currentPage(), static_cast<QWidget *>(form1()->TabSheet11)); // not redrawn, not switched
}

// The No row and the two Yes rows differ only in the answer and in whether the handler is invoked
// or the button clicked.
void TestStatistics::clearing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("byClick");
    QTest::newRow("No") << QMessageBox::No << false;
    QTest::newRow("Yes") << QMessageBox::Yes << false;
    QTest::newRow("Yes, clicked") << QMessageBox::Yes << true;
}

void TestStatistics::clearing()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, byClick);
    const QByteArray countsOfB = "[nauka]\r\npoprawne=8\r\nniepoprawne=9\r\n[egzamin]\r\nzdane=1\r\nniezdane=1\r\n";
    writeStats("statsa.ini", kCountsOfA);
    writeStats("statsb.ini", countsOfB);
    open();
    form1()->show();

    SeenMessageBox *box = answerNextMessageBox(answer);
    if (byClick)
        clickButton(form1(), "AdvSmoothButton22");
    else
        invokeHandler(form1(), "AdvSmoothButton22Click");
    QVERIFY(box->seen);
    QCOMPARE(box->title, QStringLiteral("Kwerdal"));
    QCOMPARE(box->text, QStringLiteral("Wyczyścić statystyki dla bieżącej kategorii?"));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->buttons.size(), 2);
    QVERIFY(box->buttons.contains(QMessageBox::Yes) && box->buttons.contains(QMessageBox::No));

    // Only the current category's file may change; statsb.ini must keep its bytes whatever the
    // answer.
    QCOMPARE(readBytes(f->sandbox->userFile("statsb.ini")), countsOfB);
    QCOMPARE(f->currentPage(), f->page);
    if (answer == QMessageBox::No) {
        QCOMPARE(readBytes(f->sandbox->userFile("statsa.ini")), kCountsOfA);
        QCOMPARE(sliceValues(f->series("Series1")), QList<double>({12, 3}));
        return;
    }
    // The default "?" tells a missing key from a counter reset to "0"; only [nauka] and [egzamin]
    // are reset, while [stats] and [last] keep their values.
    for (const char *key : {"poprawne", "niepoprawne"})
        QCOMPARE(readini("statsa.ini", "nauka", key, "?"), QStringLiteral("0"));
    for (const char *key : {"zdane", "niezdane"})
        QCOMPARE(readini("statsa.ini", "egzamin", key, "?"), QStringLiteral("0"));
    QCOMPARE(readini("statsa.ini", "stats", "wyniki", "?"), QStringLiteral("10110"));
    QCOMPARE(readini("statsa.ini", "last", "pytanie", "?"), QStringLiteral("77"));
    // Redrawn at once.
    QCOMPARE(sliceValues(f->series("Series1")), QList<double>({0, 0}));
    QCOMPARE(sliceValues(f->series("Series2")), QList<double>({0, 0}));
    QCOMPARE(legendLabels(f->series("Series2")), QStringList({"Zdane 0", "Niezdane 0"}));
}

void TestStatistics::turningOnlyThePieUnderTheMouse()
{
    writeStats("statsa.ini", kCountsOfA);
    open();
    QPieSeries *upper = f->series("Series1");
    QPieSeries *lower = f->series("Series2");
    QChartView *chart1 = f->chart("Chart1");
    QChartView *chart2 = f->chart("Chart2");

    // Entering Chart1 starts only Timer11, and waiting until the start angle reaches 5 shows it
    // keeps turning.
    sendEnter(chart1);
    QVERIFY(f->timer("Timer11")->isActive());
    QVERIFY(!f->timer("Timer12")->isActive());
    QTRY_VERIFY(upper->pieStartAngle() >= 5);
    QCOMPARE(lower->pieStartAngle(), 0.0);

    // Over to the lower chart: the upper pie stops where it is, the lower one turns.
    sendLeave(chart1);
    QVERIFY(!f->timer("Timer11")->isActive());
    const qreal reached = upper->pieStartAngle();
    // The end angle is always the start plus 360, so the pie stays whole while it turns.
    QCOMPARE(upper->pieEndAngle(), reached + 360);
    sendEnter(chart2);
    QVERIFY(f->timer("Timer12")->isActive());
    QTRY_VERIFY(lower->pieStartAngle() >= 5);
    QCOMPARE(upper->pieStartAngle(), reached);

    // Back again: it goes on from the angle it kept.
    sendLeave(chart2);
    QVERIFY(!f->timer("Timer12")->isActive());
    sendEnter(chart1);
    QVERIFY(f->timer("Timer11")->isActive());
    QTRY_VERIFY(upper->pieStartAngle() != reached);
    sendLeave(chart1);
    QVERIFY(!f->timer("Timer11")->isActive());
    // Reopening the page keeps the angle as well; only the slices are new.
    const qreal kept = upper->pieStartAngle();
    // Opening the page again replaces the slices but must leave the series' angles as they were.
    open();
    QCOMPARE(upper->pieStartAngle(), kept);
}

// Each timer tick adds one degree to its own pie only: 358 becomes 359, and the next step from 359
// to 360 wraps to 0, with the end angle set back to 360.
void TestStatistics::turningWrapsAround()
{
    QPieSeries *upper = f->series("Series1");
    upper->setPieStartAngle(358);
    upper->setPieEndAngle(718);
    invokeHandler(form1(), "Timer11Timer");
    QCOMPARE(upper->pieStartAngle(), 359.0);
    QCOMPARE(upper->pieEndAngle(), 719.0);
    invokeHandler(form1(), "Timer11Timer");
    QCOMPARE(upper->pieStartAngle(), 0.0);
    QCOMPARE(upper->pieEndAngle(), 360.0);
    QCOMPARE(f->series("Series2")->pieStartAngle(), 0.0);
    invokeHandler(form1(), "Timer12Timer");
    QCOMPARE(f->series("Series2")->pieStartAngle(), 1.0);
    QCOMPARE(upper->pieStartAngle(), 0.0);
}

int main(int argc, char *argv[])
{
    // prepare runs before the application object is constructed.
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestStatistics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statistics.moc"
