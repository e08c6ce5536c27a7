// Broken installations: bank files missing or damaged, a picture missing, a film that cannot be
// played, no report template, reference pages that are not whole. Each fault must end in exactly
// the behaviour the program promises for it (the error dialog with its message, or nothing at all)
// and never in a crash, a timer that keeps repeating a failing step or a test that cannot end.
// Handlers run as events of the application, so errors take the program's own way to the dialog.

#include "app/mainwindow.h"
#include "core/testresult.h"
#include "core/userdata.h"
#include "exam/testpage.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "handlerevents.h"
#include "learning/learningpage.h"
#include "reference/referencebrowserpage.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace {

constexpr int kPageLoad = 30000;

// The lines of a bank file as the fixture writes it (CR LF breaks, line 0 a header), changed by
// `change` for the lines from `from` to `to`.
void rewriteLines(const QString &path, int from, int to,
                  const std::function<QByteArray(int, const QByteArray &)> &change)
{
    QList<QByteArray> lines = readBytes(path).split('\n');
    for (int i = from; i <= to && i < lines.size(); ++i)
        lines[i] = change(i, lines[i].chopped(1)) + '\r';
    writeBytes(path, lines.join('\n'));
}

void keepLines(const QString &path, int count)
{
    const QList<QByteArray> lines = readBytes(path).split('\n');
    writeBytes(path, lines.mid(0, count).join('\n') + '\n');
}

// A basic line with its points field replaced.
QByteArray withPoints(const QByteArray &line, const QByteArray &points)
{
    return line.left(line.lastIndexOf(',') + 1) + points;
}

QString filmReason()
{
    return QStringLiteral("^film 1\\.wmv: .+\\.$");
}

QString literal(const QString &text)
{
    return QRegularExpression::escape(text);
}

// The error of a bank file that is not there, as a pattern; ROOT stands for the installation.
QString cannotOpen(const char *file)
{
    return "^" + literal("Cannot open file \"") + "ROOT" +
           literal(QStringLiteral("/%1\". No such file or directory.").arg(QLatin1String(file))) + "$";
}

QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

// A dialog that did not match leaves the rest of the case meaningless.
#define COMPARE_DIALOGS(...)                                                                                           \
    do {                                                                                                               \
        compareDialogs(__VA_ARGS__);                                                                                   \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestBrokenInstallation : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void learning_data();
    void learning();
    void test_data();
    void test();
    void missingTemplate();
    void referencePage_data();
    void referencePage();

private:
    void install(bool filmInEveryTest = false);
    void breakInstallation(const QString &fault);
    // The dialogs seen since the last look, each matched against its pattern in order; ROOT stands for the
    // installation folder, LINE31 for the line slot 31's question was looked for at.
    void compareDialogs(const QStringList &patterns);
    QString root() const { return m_sandbox->root(); }
    QString mediaFile(const QString &name) const { return m_sandbox->path("obrazki_trelka/filmy/" + name); }
    RunState &state() { return form1()->state(); }

    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<DialogWatcher> m_dialogs;
};

void TestBrokenInstallation::install(bool filmInEveryTest)
{
    m_sandbox = std::make_unique<Sandbox>();
    writeFixtureInstallation(*m_sandbox, false, filmInEveryTest);
    writeBytes(m_sandbox->userFile("repeat-a.txt"), "");
    createApplicationWindows();
    m_dialogs = std::make_unique<DialogWatcher>();
    form1()->TabSheet2->findChild<QCheckBox *>("autoCheckBox")->setChecked(false);
    QVERIFY(runHandler(form1(), "AdvSmoothButton24Click"));
    QCOMPARE(m_dialogs->take().size(), 0);
}

void TestBrokenInstallation::cleanup()
{
    m_dialogs.reset();
    if (form1())
        destroyApplicationWindows();
    m_sandbox.reset();
}

void TestBrokenInstallation::breakInstallation(const QString &fault)
{
    const QString basic = m_sandbox->path("0wx.dll");
    const QString specialist = m_sandbox->path("0wa.dll");
    if (fault == "missing bank file")
        QVERIFY(QFile::remove(basic));
    else if (fault == "missing specialist bank file")
        QVERIFY(QFile::remove(specialist));
    else if (fault == "short line")
        // Every question of test slot 2 (110–217), too short for any use.
        rewriteLines(basic, 110, 217, [](int n, const QByteArray &) {
            return "\"Pytanie podstawowe " + QByteArray::number(n) + "?\",T";
        });
    else if (fault == "short specialist line")
        rewriteLines(specialist, 1401 - 1297, 1401 - 1297, [](int, const QByteArray &) {
            return QByteArray("\"Pytanie kategorii 1401?\",\"A\",\"B\",\"C\",B");
        });
    else if (fault == "points that are not a number")
        // Every question of test slot 3 (219–386).
        rewriteLines(basic, 219, 386, [](int, const QByteArray &line) { return withPoints(line, "dużo"); });
    else if (fault == "line beyond the end")
        keepLines(basic, 11); // questions 1 to 10
    else if (fault == "specialist line beyond the end")
        keepLines(specialist, 100); // up to 1396: test slot 31 (1397–1429) lies beyond
    else if (fault == "missing picture")
        QVERIFY(QFile::remove(mediaFile("pytanie.jpg")));
    else if (fault == "film that cannot be played")
        writeBytes(mediaFile("film 1.wmv"), "to nie jest film, tylko tekst udający film");
    else
        QFAIL(qPrintable("no such fault: " + fault));
}

void TestBrokenInstallation::compareDialogs(const QStringList &patterns)
{
    const QList<ShownDialog> shown = m_dialogs->take();
    QStringList texts;
    for (const ShownDialog &dialog : shown)
        texts << dialog.kind + ": " + dialog.text;
    QVERIFY2(shown.size() == patterns.size(), qPrintable(QStringLiteral("%1 dialogs, %2 expected:\n%3")
                                                             .arg(shown.size())
                                                             .arg(patterns.size())
                                                             .arg(texts.join('\n'))));
    const TestSheet &sheet = state().sheet;
    for (int i = 0; i < patterns.size(); ++i) {
        QString pattern = patterns[i];
        pattern.replace("ROOT", literal(root())).replace("LINE31", QString::number(sheet.pnr[31] - 1297));
        QCOMPARE(shown[i].kind, QStringLiteral("QMessageBox"));
        QCOMPARE(shown[i].title, QStringLiteral("Kwerdal 2012"));
        QCOMPARE(shown[i].icon, QMessageBox::Critical);
        QVERIFY2(QRegularExpression(pattern).match(shown[i].text).hasMatch(),
                 qPrintable(shown[i].text + "\n does not match\n" + pattern));
    }
}

void TestBrokenInstallation::learning_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("before");    // shown while the installation was whole
    QTest::addColumn<int>("number");    // then this one
    QTest::addColumn<QString>("error"); // the error dialog's text as a pattern; empty: none
    QTest::addColumn<int>("onScreen");  // the question whose texts the page shows afterwards
    QTest::addColumn<QString>("badge");

    QTest::newRow("missing bank file") << "missing bank file" << 3 << 12 << cannotOpen("0wx.dll") << 3 << "1 pkt.";
    QTest::newRow("missing specialist bank file")
        << "missing specialist bank file" << 1400 << 1401 << cannotOpen("0wa.dll") << 1400 << "3 pkt.";
    QTest::newRow("short line") << "short line" << 3 << 150 << "^" + literal("List index out of bounds (3).") + "$" << 3
                                << "1 pkt.";
    QTest::newRow("short specialist line") << "short specialist line" << 1400 << 1401
                                           << "^" + literal("List index out of bounds (6).") + "$" << 1400 << "3 pkt.";
    // Learning mode shows the points as they stand; they are converted only where a test adds them up.
    QTest::newRow("points that are not a number")
        << "points that are not a number" << 3 << 300 << "" << 300 << "dużo pkt.";
    QTest::newRow("line beyond the end") << "line beyond the end" << 3 << 12
                                         << "^" + literal("List index out of bounds (12).") + "$" << 3 << "1 pkt.";
    QTest::newRow("missing picture") << "missing picture" << 2 << 3 << "" << 3 << "1 pkt.";
    QTest::newRow("film that cannot be played")
        << "film that cannot be played" << 3 << 5 << filmReason() << 5 << "3 pkt.";
}

void TestBrokenInstallation::learning()
{
    QFETCH(QString, fault);
    QFETCH(int, before);
    QFETCH(int, number);
    QFETCH(QString, error);
    QFETCH(int, onScreen);
    QFETCH(QString, badge);
    install();
    LearningPage *page = form1()->TabSheet2;
    runAsEvent([&] { page->findChild<QSpinBox *>("numer")->setValue(before); });
    COMPARE_DIALOGS({});
    const QString pictureBefore = page->findChild<PictureBox *>("ImageTest")->source();

    breakInstallation(fault);
    runAsEvent([&] { page->findChild<QSpinBox *>("numer")->setValue(number); });
    // A film is refused once the player has tried it, after the display itself has ended.
    QTRY_COMPARE(m_dialogs->shown.size(), error.isEmpty() ? 0 : 1);
    COMPARE_DIALOGS(error.isEmpty() ? QStringList() : QStringList{error});

    QPlainTextEdit *memo =
        onScreen <= 1297 ? page->findChild<QPlainTextEdit *>("Memo2") : page->findChild<QPlainTextEdit *>("Memo3");
    QCOMPARE(memo->toPlainText(), fixtureText(onScreen));
    QCOMPARE(page->findChild<PictureButton *>("sprawdzbutton")->badgeText(), badge);
    if (fault == "missing picture")
        QCOMPARE(page->findChild<PictureBox *>("ImageTest")->source(), pictureBefore); // nothing new, and no message
    QVERIFY(!page->findChild<PictureButton *>("replay")->isVisibleTo(page)); // the film buttons keep their state
    QCOMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
    for (QTimer *timer : {page->findChild<QTimer *>("Timer5"), page->findChild<QTimer *>("Timer7"),
                          page->findChild<QTimer *>("Timer8")})
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));

    // Mended, the installation serves the next question as if nothing had happened.
    QFile::remove(mediaFile("film 1.wmv"));
    writeFixtureInstallation(*m_sandbox);
    runAsEvent([&] { page->findChild<QSpinBox *>("numer")->setValue(20); });
    compareDialogs({});
    QCOMPARE(page->findChild<QPlainTextEdit *>("Memo2")->toPlainText(), fixtureText(20));
    QCOMPARE(page->findChild<PictureBox *>("ImageTest")->source(), mediaFile("pytanie.jpg"));
}

void TestBrokenInstallation::test_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("whileRunning"); // the installation breaks after the draw
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("drawFails");
    QTest::addColumn<bool>("clockRuns");      // when the draw failed
    QTest::addColumn<QList<int>>("unscored"); // slots whose points cannot be counted

    // A bank fault found by the draw stops it: the test counts as running with no question, to
    // be ended by "Przerwij". Before the basic questions are read the clock has not started.
    QTest::newRow("missing bank file") << "missing bank file" << false << QStringList{cannotOpen("0wx.dll")} << true
                                       << false << QList<int>{};
    QTest::newRow("missing specialist bank file") << "missing specialist bank file" << false
                                                  << QStringList{cannotOpen("0wa.dll")} << true << true << QList<int>{};
    QTest::newRow("short line") << "short line" << false
                                << QStringList{"^" + literal("List index out of bounds (3).") + "$"} << true << false
                                << QList<int>{};
    QTest::newRow("specialist line beyond the end")
        << "specialist line beyond the end" << false
        << QStringList{"^" + literal("List index out of bounds (") + "LINE31" + literal(").") + "$"} << true << true
        << QList<int>{};
    // Faults met while the test runs: each reported once, and the test goes on to its end.
    QTest::newRow("points that are not a number")
        << "points that are not a number" << false
        << QStringList{"^" + literal("''dużo'' is not a valid integer value.") + "$"} << false << false
        << QList<int>{3};
    QTest::newRow("missing picture") << "missing picture" << false << QStringList{} << false << false << QList<int>{};
    // Slots 20 and 21 of every test are film questions here; with the film unplayable each is
    // answered as if it had none.
    QTest::newRow("film that cannot be played")
        << "film that cannot be played" << false << QStringList{filmReason(), filmReason()} << false << false
        << QList<int>{};
    QTest::newRow("short line met during the test")
        << "short line met during the test" << true << QStringList{"^" + literal("List index out of bounds (2).") + "$"}
        << false << false << QList<int>{5};
    QStringList twelve;
    for (int k = 21; k <= 32; ++k)
        twelve << cannotOpen("0wa.dll");
    QTest::newRow("specialist bank file gone during the test")
        << "specialist bank file gone during the test" << true << twelve << false << false
        << QList<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
}

void TestBrokenInstallation::test()
{
    QFETCH(QString, fault);
    QFETCH(bool, whileRunning);
    QFETCH(QStringList, errors);
    QFETCH(bool, drawFails);
    QFETCH(bool, clockRuns);
    QFETCH(QList<int>, unscored);
    install(fault == "film that cannot be played");
    QVERIFY(runHandler(form1(), "AdvSmoothButton37Click"));
    TestPage *p = form1()->TabSheet5;
    const TestPageControls ui = TestPageControls::of(p);
    TestSheet &sheet = state().sheet;
    const QList<QTimer *> questionTimers{ui.Timer9, ui.Timer13, ui.Timer1, ui.Timer3, ui.Timer2};
    if (!whileRunning)
        breakInstallation(fault);

    // A learner who answers every question right as soon as the answering time begins.
    int answered = 0;
    QTimer learner;
    learner.setInterval(2);
    connect(&learner, &QTimer::timeout, p, [&] {
        if (!state().testtrwa || !ui.NextTestButton->isEnabled())
            return;
        const int k = state().globalint;
        const QString right = sheet.prawodp[k];
        const char *handler = right == "T"   ? "TaktestClick"
                              : right == "N" ? "NietestClick"
                              : right == "A" ? "AtestClick"
                              : right == "B" ? "BtestClick"
                                             : "CtestClick";
        QMetaObject::invokeMethod(p, handler, Qt::DirectConnection);
        p->NextTestButtonClick();
        ++answered;
    });

    runAsEvent([&] { p->nowytestClick(); });
    if (drawFails) {
        COMPARE_DIALOGS(errors);
        QVERIFY(state().testtrwa);
        QVERIFY(ui.koniec->isEnabled());
        for (QTimer *timer : questionTimers)
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        QCOMPARE(ui.zegartimer->isActive(), clockRuns);
        QVERIFY(runHandler(form1(), "koniecClick"));
        compareDialogs({});
        QVERIFY(!state().testtrwa);
        QCOMPARE(readini("statsa.ini", "egzamin", "niezdane", ""), QStringLiteral("1"));
    } else {
        COMPARE_DIALOGS({});
        if (fault == "short line met during the test")
            rewriteLines(m_sandbox->path("0wx.dll"), sheet.pnr[5], sheet.pnr[5],
                         [&](int, const QByteArray &) { return "\"" + fixtureText(sheet.pnr[5]).toUtf8() + "\",T"; });
        else if (fault == "specialist bank file gone during the test")
            QVERIFY(QFile::remove(m_sandbox->path("0wa.dll")));
        learner.start();
        QTRY_VERIFY_WITH_TIMEOUT(!state().testtrwa, 90000);
        learner.stop();
        COMPARE_DIALOGS(errors);
        // Every slot reached its answering time, and the test ended by its last slot.
        QCOMPARE(answered, 32);
        QVERIFY(state().min > 0);
        int points = 0;
        for (int k = 1; k <= 32; ++k)
            if (!unscored.contains(k))
                points += sheet.pktza[k].toInt();
        QCOMPARE(state().punktow, points);
        QCOMPARE(ui.Label2->text(), resultLine(points));
        const int recorded = readini("statsa.ini", "egzamin", "zdane", "0").toInt() +
                             readini("statsa.ini", "egzamin", "niezdane", "0").toInt();
        QCOMPARE(recorded, 1);
    }
    // Nothing keeps ticking once the test is over.
    for (QTimer *timer : questionTimers + QList<QTimer *>{ui.zegartimer})
        QTRY_VERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    compareDialogs({});
}

void TestBrokenInstallation::missingTemplate()
{
    install();
    TestPage *p = form1()->TabSheet5;
    const TestPageControls ui = TestPageControls::of(p);
    runAsEvent([&] { p->nowytestClick(); });
    QVERIFY(runHandler(form1(), "koniecClick"));
    QVERIFY(ui.raportpanel->isVisibleTo(p));
    QVERIFY(!QFile::exists(reportTemplatePath()));
    compareDialogs({});
    const QStringList files = filesUnder(root());

    QVERIFY(runHandler(form1(), "AdvSmoothButton23Click")); // "Drukuj"
    QVERIFY(runHandler(form1(), "AdvSmoothButton76Click")); // "Zapisz"
    // No message, no save dialog, no status window, no file.
    QCOMPARE(m_dialogs->shown.size(), 0);
    QCOMPARE(filesUnder(root()), files);
}

void TestBrokenInstallation::referencePage_data()
{
    QTest::addColumn<QByteArray>("page");  // what lies in place of ostrzegawcze.htm; null: nothing
    QTest::addColumn<QString>("readable"); // text of it the browser must still show

    QTest::newRow("missing page") << QByteArray() << QString();
    QTest::newRow("cut off in the middle of a tag")
        << QByteArray("<html><head><meta charset=\"utf-8\"><title>Ostrzegawcze</title></head><body>"
                      "<h1>Znaki ostrzegawcze</h1>"
                      "<p>A-1 niebezpieczny zakręt w prawo<table><tr><td>A-2") +
               QByteArray("\xff\xfe\x00\x01", 4) + "<img src=\"a"
        << "A-1 niebezpieczny zakręt w prawo";
    QTest::newRow("pictures missing") << QByteArray("<html><body><p>Znaki ostrzegawcze</p>"
                                                    "<img src=\"brak/a-1.png\"><img src=\"a-2.png\"></body></html>")
                                      << "Znaki ostrzegawcze";
    QTest::newRow("not a page at all") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QString();
}

void TestBrokenInstallation::referencePage()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, readable);
    install();
    const QString file = m_sandbox->path("obrazki_trelka/ostrzegawcze.htm");
    if (!page.isNull())
        writeBytes(file, page);
    writeBytes(m_sandbox->path("obrazki_trelka/zakazu.htm"), "<html><head><title>Zakazu</title></head></html>");
    form1()->resize(1300, 800);
    form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1()));

    // Made ahead of the first opening, so the spy sees its load.
    auto *browser = qobject_cast<QWebEngineView *>(referenceBrowser(form1()->TabSheet8, "WebBrowser1"));
    QVERIFY(browser);
    QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
    QVERIFY(runHandler(form1(), "AdvSmoothButton1Click"));
    QCOMPARE(form1()->PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet8"));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, kPageLoad);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(file));
    if (!readable.isEmpty()) {
        // The text comes back later; whatever arrives after the test has ended lands here.
        const auto text = std::make_shared<QString>();
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                browser->page()->toPlainText([text](const QString &shown) { *text = shown; });
                return text->contains(readable);
            }(),
            qPrintable("the browser shows: " + *text), kPageLoad);
    }
    // No message of the program's own, and the next page opens as usual.
    compareDialogs({});
    loaded.clear();
    QVERIFY(runHandler(form1(), "AdvSmoothButton2Click"));
    QTRY_COMPARE_WITH_TIMEOUT(browser->title(), QStringLiteral("Zakazu"), kPageLoad);
    compareDialogs({});
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestBrokenInstallation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brokeninstallation.moc"
