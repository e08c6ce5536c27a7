/*
 * Tests the main window against a fixture installation in a new sandbox per test. The checks cover
 * the start-up state, the left menu, the arithmetic that places the panel, the menu handlers, the
 * auxiliary windows, learning mode and closing. init builds the sandbox, writes the fixture, then
 * creates the windows. cleanup destroys the windows before the sandbox goes. Tests drive the
 * window by handler name through invokeHandler, or by clicking buttons, and read the program's
 * state through form().state(). The close tests come last, because ending the event loop stops any
 * modal dialogs that come later.
 */
#include "app/mainwindow.h"
#include "app/splashscreen.h"
#include "core/startupsettings.h"
#include "core/updatecheck.h"
#include "exam/testpage.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "ui/mainlayout.h"
#include "widgets/picturebutton.h"
#include "windows/aboutdialog.h"
#include "windows/answerfeedbackwindow.h"
#include "windows/examruleswindow.h"
#include "windows/updatewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void splashWindow();
    void startUpState();
    void startPageLine_data();
    void startPageLine();
    void windowsCreatedInOrder();
    void leftMenu_data();
    void leftMenu();
    void placement_data();
    void placement();
    void resizeMovesPanelAndLogs();
    void menuHandlers_data();
    void menuHandlers();
    void auxiliaryWindows();
    void minimize();
    void learningReturnsToStoredQuestion();
    void learningDuringTest_data();
    void learningDuringTest();
    // Last: closing tells the application to leave its event loop, after which no modal
    // dialog of this process runs any more.
    void closeWhenListCannotBeSaved_data();
    void closeWhenListCannotBeSaved();
    void closeButtonSavesOnce();
    void systemCloseSavesOnce();

private:
    MainWindow &form() { return *form1(); }
    // Finds a child of Form1 at any depth by object name. If the name is missing, qFatal stops the
    // whole run, so a renamed widget gives a clear message instead of a null dereference.
    template <typename T> T *find(const char *name)
    {
        T *object = form1()->findChild<T *>(QLatin1String(name));
        if (!object)
            qFatal("no %s", name);
        return object;
    }
    // The stack that holds the eleven TabSheet pages.
    QStackedWidget *pages() { return find<QStackedWidget>("PageControl1"); }

    std::unique_ptr<Sandbox> m_sandbox;
};

void TestMainWindow::init()
{
    // The sandbox and fixture must exist before the windows are created, because the windows read
    // the installation at creation time. startPageLine recreates them for the same reason.
    m_sandbox = std::make_unique<Sandbox>();
    writeFixtureInstallation(*m_sandbox);
    createApplicationWindows();
}

void TestMainWindow::cleanup()
{
    // Windows are destroyed before the sandbox, which holds the folders they use.
    destroyApplicationWindows();
    m_sandbox.reset();
}

void TestMainWindow::splashWindow()
{
    SplashScreen splash;
    QCOMPARE(splash.objectName(), QStringLiteral("Form2"));
    QCOMPARE(splash.size(), QSize(751, 462));
    QCOMPARE(splash.Label1->text(), QStringLiteral("kategoria A"));
    QCOMPARE(splash.Label1->pos(), QPoint(376, 280));
    QCOMPARE(splash.Label1->font().pixelSize(), 24);
    // The splash closes itself: once shown, its timer ends the dialog as Accepted and stops.
    // QTRY_VERIFY keeps polling until that happens.
    QCOMPARE(splash.Timer1->interval(), 10); // 1000 ms at the tests' time scale
    QVERIFY(splash.Timer1->isActive());
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    splash.show();
    QTRY_VERIFY(!splash.isVisible());
    QCOMPARE(splash.result(), int(QDialog::Accepted));
    QVERIFY(!splash.Timer1->isActive());
}

void TestMainWindow::startUpState()
{
    QCOMPARE(form().objectName(), QStringLiteral("Form1"));
    // The title ends with the site read from the start-up settings.
    QCOMPARE(form().windowTitle(), QStringLiteral("Kwerdal 2013 - QRV - ") + readStartupSettings().site);
    QVERIFY(form().windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(pages()->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    // Page i must be named TabSheet(i + 1), so the other tests can name pages by index order.
    QCOMPARE(pages()->count(), 11);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(pages()->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
    // The left menu stays hidden until a category is chosen.
    QVERIFY(!find<QWidget>("leftpanel")->isVisibleTo(&form()));
    QCOMPARE(find<QWidget>("mainpanel")->size(), QSize(1089, 650));

    const RunState &s = form().state();
    QCOMPARE(s.kategoria, QString());
    QCOMPARE(s.globalint, 0);
    QCOMPARE(s.testtrwa, false);
    QCOMPARE(s.powtorkatrwa, false);
    QCOMPARE(s.pytanie, 0);
    QCOMPARE(s.canadd, true);
    QCOMPARE(s.SliderState, 1);
    QCOMPARE(find<QSpinBox>("numer")->value(), 0);
    QCOMPARE(find<QLineEdit>("numeredit")->text(), QStringLiteral("0"));
    // The window has applied its transparency at least once during start-up.
    QVERIFY(form().transparencyApplications() >= 1);

    // Only category A is offered.
    for (const char *name :
         {"AdvSmoothButton24", "AdvSmoothButton25", "AdvSmoothButton26", "AdvSmoothButton27", "AdvSmoothButton28"}) {
        auto *button = find<PictureButton>(name);
        const bool a = QByteArray(name) == "AdvSmoothButton24";
        QCOMPARE(button->isVisibleTo(&form()), a);
        QCOMPARE(button->isEnabled(), a);
        QCOMPARE(button->size(), QSize(157, 150));
        QCOMPARE(button->property("color").value<QColor>(), QColor(166, 202, 240));
    }
    QCOMPARE(find<PictureButton>("AdvSmoothButton24")->text(), QStringLiteral("Kategoria A"));
    QCOMPARE(find<PictureButton>("AdvSmoothButton24")->pos(), QPoint(448, 237));

    // The probe is there, hidden.
    auto *probe = find<QWidget>("WebBrowser4");
    QVERIFY(!probe->isVisibleTo(&form()));
    QCOMPARE(probe->size(), QSize(1, 1));
    // The browsers' places are all there, and no web view before a page has to be drawn.
    for (const char *name : {"WebBrowser1", "WebBrowser2", "WebBrowser3"})
        QVERIFY2(find<QWidget>(name), name);
    for (const char *name : {"WebBrowser1", "WebBrowser2", "WebBrowser3", "WebBrowser4"})
        QVERIFY2(find<QWidget>(name)->findChildren<QWidget *>().isEmpty(), name);
    // Nor is the web engine's code loaded, though the update probe has been sent.
    QVERIFY(!webEngineLoaded());
}

void TestMainWindow::startPageLine_data()
{
    QTest::addColumn<QByteArray>("importFile");
    QTest::addColumn<QString>("line");
    // The sample installation has no import.ini. The imported one names the workbook, and the
    // expected line gives the import date day first, separated by dots.
    QTest::newRow("sample installation") << QByteArray()
                                         << "program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, zawiera "
                                            "pytania przykładowe, nie pochodzące z oficjalnej bazy.";
    QTest::newRow("imported installation")
        << QByteArray("[import]\r\nworkbook=katalog_pytan_2026-07.xlsx\r\ndate=2026-12-17\r\ncategory=B\r\n"
                      "language=pl\r\n")
        << "program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, zawiera pytania z oficjalnej bazy "
           "(katalog_pytan_2026-07.xlsx, import z 17.12.2026).";
}

void TestMainWindow::startPageLine()
{
    QFETCH(QByteArray, importFile);
    QFETCH(QString, line);
    if (!importFile.isEmpty()) {
        // The windows were made before the import file existed: made again in the folder that now holds it.
        destroyApplicationWindows();
        writeBytes(m_sandbox->path("import.ini"), importFile);
        createApplicationWindows();
    }
    QCOMPARE(find<QLabel>("infolabel")->text(), line);
}

void TestMainWindow::windowsCreatedInOrder()
{
    // The five top-level windows must exist with these names and have no parent. Only the four
    // auxiliary windows are required to be hidden.
    QWidget *windows[] = {form1(), updateform(), aboutform(), helpform(), msgform()};
    const char *names[] = {"Form1", "updateform", "aboutform", "helpform", "msgform"};
    for (int i = 0; i < 5; ++i) {
        QVERIFY(windows[i]);
        QCOMPARE(windows[i]->objectName(), QLatin1String(names[i]));
        QVERIFY(!windows[i]->parentWidget());
    }
    for (int i = 1; i < 5; ++i)
        QVERIFY(!windows[i]->isVisible());
}

void TestMainWindow::leftMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("highlighted");
    // The buttons are stacked 91 pixels apart, starting at 7: 7, 98, 189, and so on. At start-up
    // "Nauka testów" is highlighted and "Zmień kategorię" is disabled.
    QTest::newRow("31") << "AdvSmoothButton31"
                        << "Nauka testów" << 7 << 16 << true << true;
    QTest::newRow("37") << "AdvSmoothButton37"
                        << "Wylosuj test" << 98 << 16 << true << false;
    QTest::newRow("38") << "AdvSmoothButton38"
                        << "Kodeks i przepisy" << 189 << 15 << true << false;
    QTest::newRow("39") << "AdvSmoothButton39"
                        << "Budowa pojazdów" << 280 << 15 << true << false;
    QTest::newRow("40") << "AdvSmoothButton40"
                        << "Znaki drogowe" << 371 << 15 << true << false;
    QTest::newRow("41") << "AdvSmoothButton41"
                        << "Zmień kategorię" << 462 << 15 << false << false;
    QTest::newRow("79") << "AdvSmoothButton79"
                        << "Więcej" << 553 << 15 << true << false;
}

void TestMainWindow::leftMenu()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, y);
    QFETCH(int, fontPixels);
    QFETCH(bool, enabled);
    QFETCH(bool, highlighted);
    auto *button = find<PictureButton>(qPrintable(name));
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("leftpanel"));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), QRect(8, y, 136, 85));
    QCOMPARE(button->font().family(), QStringLiteral("Georgia"));
    QCOMPARE(button->font().pixelSize(), fontPixels);
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->property("badgeVisible").toBool(), false);
    // Highlighted buttons are yellow (255, 255, 128). All the others are blue (166, 202, 240).
    QCOMPARE(button->property("color").value<QColor>(), highlighted ? QColor(255, 255, 128) : QColor(166, 202, 240));
}

void TestMainWindow::placement_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("panel");
    QTest::addColumn<QPoint>("minimize");
    QTest::addColumn<QPoint>("close");
    QTest::addColumn<QStringList>("log");
    // The rows expect the 1089x650 panel to be centred, with halves rounded to even, then moved up
    // 35. For 1158x620: (1158 - 1089) / 2 = 34.5 gives 34. (620 - 650) / 2 = -15, and -15 - 35 =
    // -50. The minimize button sits at (left + 1050, top - 20), and the close button 20 pixels to
    // its right.
    QTest::newRow("designed size") << QSize(1158, 620) << QPoint(34, -50) << QPoint(1084, -70) << QPoint(1104, -70)
                                   << QStringList{"form1.width=1158", "ceilleft=34", "panel.left=34",
                                                  "form1.Heigh=620",  "ceiltop=-15", "panel.top=-50"};
    QTest::newRow("full HD") << QSize(1920, 1080) << QPoint(416, 180) << QPoint(1466, 160) << QPoint(1486, 160)
                             << QStringList{"form1.width=1920", "ceilleft=416", "panel.left=416",
                                            "form1.Heigh=1080", "ceiltop=215",  "panel.top=180"};
    // 1.5 rounds to 2 and 0.5 rounds to 0, which shows halves go to the even neighbour.
    QTest::newRow("half rounds down to even")
        << QSize(1092, 651) << QPoint(2, -35) << QPoint(1052, -55) << QPoint(1072, -55)
        << QStringList{"form1.width=1092", "ceilleft=2", "panel.left=2",
                       "form1.Heigh=651",  "ceiltop=0",  "panel.top=-35"};
    QTest::newRow("smaller than the panel")
        << QSize(800, 600) << QPoint(-144, -60) << QPoint(906, -80) << QPoint(926, -80)
        << QStringList{"form1.width=800", "ceilleft=-144", "panel.left=-144",
                       "form1.Heigh=600", "ceiltop=-25",   "panel.top=-60"};
}

void TestMainWindow::placement()
{
    QFETCH(QSize, window);
    QFETCH(QPoint, panel);
    QFETCH(QPoint, minimize);
    QFETCH(QPoint, close);
    QFETCH(QStringList, log);
    // placeMainPanel is checked as a pure function, with no window involved.
    const MainPanelPlacement p = placeMainPanel(window.width(), window.height());
    QCOMPARE(QPoint(p.left, p.top), panel);
    QCOMPARE(p.minimizeButton, minimize);
    QCOMPARE(p.closeButton, close);
    QCOMPARE(p.diagnostics, log);
}

void TestMainWindow::resizeMovesPanelAndLogs()
{
    auto *log = find<QPlainTextEdit>("Memo1");
    QVERIFY(!log->isVisibleTo(&form()));
    form().show(); // a hidden window is laid out only when it is shown
    const int before = log->document()->blockCount();
    form().resize(1920, 1080);
    QCOMPARE(find<QWidget>("mainpanel")->pos(), QPoint(416, 180));
    QCOMPARE(find<QWidget>("minimizebutton")->pos(), QPoint(1466, 160));
    QCOMPARE(find<QWidget>("closebutton")->pos(), QPoint(1486, 160));
    QCOMPARE(find<QWidget>("closebutton")->size(), QSize(18, 16));
    form().resize(1158, 620);
    QCOMPARE(find<QWidget>("mainpanel")->pos(), QPoint(34, -50));
    const QStringList lines = log->toPlainText().split('\n');
    // Each resize logs six lines, so the two resizes add at least twelve.
    QVERIFY(lines.size() >= before + 12);
    // The last six lines come from the second resize and match the "designed size" row of
    // placement.
    QCOMPARE(lines.mid(lines.size() - 6), (QStringList{"form1.width=1158", "ceilleft=34", "panel.left=34",
                                                       "form1.Heigh=620", "ceiltop=-15", "panel.top=-50"}));
}

void TestMainWindow::menuHandlers_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<bool>("transparency");
    // Transparency is applied once on the reading and learning pages. It is not applied for the
    // draw page, "Więcej" or the category choice.
    QTest::newRow("Wylosuj test") << "AdvSmoothButton37Click"
                                  << "TabSheet5"
                                  << "AdvSmoothButton37" << false;
    QTest::newRow("Kodeks i przepisy") << "AdvSmoothButton38Click"
                                       << "TabSheet4"
                                       << "AdvSmoothButton38" << true;
    QTest::newRow("Budowa pojazdów") << "AdvSmoothButton39Click"
                                     << "TabSheet9"
                                     << "AdvSmoothButton39" << true;
    QTest::newRow("Znaki drogowe") << "AdvSmoothButton40Click"
                                   << "TabSheet7"
                                   << "AdvSmoothButton40" << true;
    QTest::newRow("Więcej") << "AdvSmoothButton79Click"
                            << "TabSheet11"
                            << "AdvSmoothButton79" << false;
    QTest::newRow("Nauka testów") << "AdvSmoothButton31Click"
                                  << "TabSheet2"
                                  << "AdvSmoothButton31" << true;
    QTest::newRow("Zmień kategorię") << "AdvSmoothButton41Click"
                                     << "TabSheet1"
                                     << "AdvSmoothButton41" << false;
}

void TestMainWindow::menuHandlers()
{
    QFETCH(QString, handler);
    QFETCH(QString, page);
    QFETCH(QString, highlighted);
    QFETCH(bool, transparency);
    invokeHandler(form1(), "AdvSmoothButton24Click");
    // A running test goes on behind every page but learning and the category choice.
    form().state().testtrwa = handler != "AdvSmoothButton31Click" && handler != "AdvSmoothButton41Click";
    // Only the difference matters, because choosing category A may already have applied
    // transparency.
    const int applied = form().transparencyApplications();
    invokeHandler(form1(), qPrintable(handler));
    QCOMPARE(pages()->currentWidget()->objectName(), page);
    QCOMPARE(form().transparencyApplications() - applied, transparency ? 1 : 0);
    for (const char *name : {"AdvSmoothButton31", "AdvSmoothButton37", "AdvSmoothButton38", "AdvSmoothButton39",
                             "AdvSmoothButton40", "AdvSmoothButton41", "AdvSmoothButton79"})
        QCOMPARE(find<PictureButton>(name)->property("color").value<QColor>(),
                 highlighted == name ? QColor(255, 255, 128) : QColor(166, 202, 240));
    // The left menu is hidden only on the category page.
    QCOMPARE(find<QWidget>("leftpanel")->isVisibleTo(&form()), handler != "AdvSmoothButton41Click");
    // Leaving for any page except learning or the category choice keeps a running test flagged.
    if (handler != "AdvSmoothButton31Click" && handler != "AdvSmoothButton41Click")
        QVERIFY(form().state().testtrwa);
}

void TestMainWindow::auxiliaryWindows()
{
    form().show();
    invokeHandler(form1(), "AdvSmoothButton74Click");
    QVERIFY(updateform()->isVisible());
    // The update window opens without blocking.
    QVERIFY(!updateform()->isModal());

    // Invoked twice, the help window still exists only once as a visible top-level window, and it
    // is not modal.
    invokeHandler(form1(), "AdvSmoothButton80Click");
    invokeHandler(form1(), "AdvSmoothButton80Click");
    QVERIFY(helpform()->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    int helpWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        helpWindows += w->objectName() == "helpform" && w->isVisible();
    QCOMPARE(helpWindows, 1);

    // The about window blocks until it is closed: close it from inside its own modal loop.
    bool wasModal = false;
    // The 50 ms timer fires only inside the about window's modal loop. wasModal records that the
    // timer ran while that window was the active modal one.
    QTimer::singleShot(50, [&wasModal] {
        wasModal = QApplication::activeModalWidget() == aboutform();
        aboutform()->findChild<QAbstractButton *>("AdvSmoothButton1")->click();
    });
    invokeHandler(form1(), "AdvSmoothButton75Click");
    QVERIFY(wasModal);
    QVERIFY(!aboutform()->isVisible());
}

void TestMainWindow::minimize()
{
    form().show();
    invokeHandler(form1(), "minimizebuttonClick");
    QVERIFY(form().windowState() & Qt::WindowMinimized);
}

void TestMainWindow::learningReturnsToStoredQuestion()
{
    invokeHandler(form1(), "AdvSmoothButton24Click");
    invokeHandler(form1(), "AdvSmoothButton37Click");
    // The category A statistics file stores the last question under [last]. The learning handler
    // must restore it into the state, the line edit and the spin box.
    writeBytes(m_sandbox->userFile("statsa.ini"), "[last]\r\npytanie=845\r\n");
    auto *timer13 = find<QTimer>("Timer13");
    // Timer13 is started so the check below can show that entering learning stops it.
    timer13->start();
    invokeHandler(form1(), "AdvSmoothButton31Click");
    QCOMPARE(pages()->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    QCOMPARE(form().state().pytanie, 845);
    QCOMPARE(find<QLineEdit>("numeredit")->text(), QStringLiteral("845"));
    QCOMPARE(find<QSpinBox>("numer")->value(), 845);
    QVERIFY(!timer13->isActive());
    QVERIFY(!find<QTimer>("Timer8")->isActive()); // no film on screen

    // A value that is not a number falls back to question 1.
    writeBytes(m_sandbox->userFile("statsa.ini"), "[last]\r\npytanie=abc\r\n");
    invokeHandler(form1(), "AdvSmoothButton31Click");
    QCOMPARE(form().state().pytanie, 1);
    QCOMPARE(find<QSpinBox>("numer")->value(), 1);
}

void TestMainWindow::learningDuringTest_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered No") << false;
    QTest::newRow("answered Yes") << true;
}

void TestMainWindow::learningDuringTest()
{
    QFETCH(bool, yes);
    invokeHandler(form1(), "AdvSmoothButton24Click");
    invokeHandler(form1(), "AdvSmoothButton37Click");
    // A running test is forced, with its badge visible and Timer13 running, so that entering
    // learning must ask first.
    form().state().testtrwa = true;
    auto *badge = find<PictureButton>("nowytest");
    badge->setBadgeVisible(true);
    auto *timer13 = find<QTimer>("Timer13");
    timer13->start();
    // The answer is queued before the handler runs, because the box it opens is modal.
    SeenMessageBox *box = answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
    invokeHandler(form1(), "AdvSmoothButton31Click");
    QVERIFY(box->seen);
    QCOMPARE(box->title, QStringLiteral("Kwerdal"));
    QCOMPARE(box->text, QStringLiteral("Przerwać test i przejść do trybu nauki?"));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    // Yes ends the test, hides the badge, stops Timer13 and opens learning. No leaves everything
    // as it was on the draw page, with the draw button still highlighted.
    QCOMPARE(form().state().testtrwa, !yes);
    QCOMPARE(badge->badgeVisible(), !yes);
    QCOMPARE(timer13->isActive(), !yes);
    QCOMPARE(pages()->currentWidget()->objectName(), yes ? QStringLiteral("TabSheet2") : QStringLiteral("TabSheet5"));
    QCOMPARE(find<PictureButton>("AdvSmoothButton37")->color(), yes ? QColor(166, 202, 240) : QColor(255, 255, 128));
}

void TestMainWindow::closeButtonSavesOnce()
{
    // The list already in the file is kept, and the new item is added after it.
    writeBytes(m_sandbox->userFile("repeat-a.txt"), "12\r\n");
    invokeHandler(form1(), "AdvSmoothButton24Click");
    form().TabSheet2->findChild<QListWidget *>("dopowtorkilistbox1")->addItem("845");
    QSignalSpy saves(form1(), &MainWindow::saveboxCalled);
    form().show();
    clickButton(form1(), "closebutton");
    // Clicking the close button also closes the window, yet saving must happen only once.
    QCOMPARE(saves.count(), 1);
    QCOMPARE(readBytes(m_sandbox->userFile("repeat-a.txt")), QByteArray("12\r\n845\r\n"));
}

void TestMainWindow::systemCloseSavesOnce()
{
    writeBytes(m_sandbox->userFile("repeat-a.txt"), "");
    invokeHandler(form1(), "AdvSmoothButton24Click");
    form().TabSheet2->findChild<QListWidget *>("dopowtorkilistbox1")->addItem("7");
    QSignalSpy saves(form1(), &MainWindow::saveboxCalled);
    form().show();
    // close() returns true because the close was accepted.
    QVERIFY(form().close());
    QCOMPARE(saves.count(), 1);
    QVERIFY(!form().isVisible());
    QCOMPARE(readBytes(m_sandbox->userFile("repeat-a.txt")), QByteArray("7\r\n"));
}

namespace {

// Whether `action` tells the application to leave its event loop. The action runs inside that
// loop, so that the telling ends it there, and dialogs opened afterwards still run.
bool endsTheProgram(const std::function<void()> &action)
{
    QObject turn; // cancels the loop's own end once the action has ended it
    // The action runs inside exec(). If it ends the loop with exit code 0, exec() returns before
    // the second timer fires. Otherwise that timer ends the loop with 1. Both timers use turn as
    // their context, so any still pending are dropped when it is destroyed at return.
    QTimer::singleShot(0, &turn, [&] {
        action();
        QTimer::singleShot(0, &turn, [] { QCoreApplication::exit(1); });
    });
    return QCoreApplication::exec() == 0;
}

} // namespace

void TestMainWindow::closeWhenListCannotBeSaved_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("leave");
    QTest::newRow("system close, stay") << false << false;
    QTest::newRow("close button, stay") << true << false;
    QTest::newRow("system close, leave") << false << true;
    QTest::newRow("close button, leave") << true << true;
}

void TestMainWindow::closeWhenListCannotBeSaved()
{
    // A folder where the list should be: the save fails and the learner is told why, then chooses
    // between keeping the window with the list in it and leaving without the list.
    QFETCH(bool, closeButton);
    QFETCH(bool, leave);
    invokeHandler(form1(), "AdvSmoothButton24Click");
    // A folder with the list file's name makes writing the list fail.
    QDir(m_sandbox->userFolder()).mkdir("repeat-a.txt");
    form().TabSheet2->findChild<QListWidget *>("dopowtorkilistbox1")->addItem("7");
    form().show();
    // Answers are queued in the order the dialogs appear: first the error, then the question.
    SeenMessageBox *error = answerNextMessageBox(QMessageBox::Ok);
    SeenMessageBox *question = answerNextMessageBox(leave ? QMessageBox::Yes : QMessageBox::No);
    const bool ended = endsTheProgram([&] {
        if (closeButton)
            clickButton(form1(), "closebutton");
        else
            QCOMPARE(form().close(), leave);
    });
    QCOMPARE(ended, leave);
    QVERIFY(question->seen);
    QVERIFY(error->seen);
    QCOMPARE(error->title, QStringLiteral("Kwerdal 2012"));
    QCOMPARE(error->text, "Unable to write to " + m_sandbox->userFile("repeat-a.txt") + ".");
    QCOMPARE(error->icon, QMessageBox::Critical);
    QCOMPARE(question->title, QStringLiteral("Kwerdal"));
    QCOMPARE(question->text,
             QStringLiteral("Nie można zapisać listy pytań do powtórki. Zamknąć program bez zapisania listy?"));
    QCOMPARE(question->icon, QMessageBox::NoIcon);
    QCOMPARE(question->buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(question->defaultButton, QMessageBox::No);
    QCOMPARE(form().isVisible(), !leave || closeButton); // the close button ends the loop, not the window
    // Whatever the choice, the folder is left as it was.
    QVERIFY(QFileInfo(m_sandbox->userFile("repeat-a.txt")).isDir());
}

int main(int argc, char *argv[])
{
    // prepare() is called before the application object is constructed.
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
