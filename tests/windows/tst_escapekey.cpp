/*
 * Checks which keys hide the program's windows, using the shared windows that
 * createApplicationWindows builds over a fixture installation in a fresh Sandbox. QtTest calls
 * init before and cleanup after every test function and data row, so each row starts with new
 * windows and a new sandbox. smallWindows shows one window per row and sends it one key.
 * mainWindowStays sends Escape to the main window and to its learning page.
 */
#include "app/mainwindow.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "windows/aboutdialog.h"
#include "windows/answerfeedbackwindow.h"
#include "windows/examruleswindow.h"
#include "windows/updatewindow.h"

#include <QTest>
#include <QTimer>

// Escape closes the small windows and dismisses the answer feedback; the main window stays.
class TestEscapeKey : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void smallWindows_data();
    void smallWindows();
    void mainWindowStays();

private:
    // Held by pointer so init can make a new one for each row and cleanup can drop it after the
    // windows are gone.
    std::unique_ptr<Sandbox> sandbox;
};

void TestEscapeKey::init()
{
    sandbox = std::make_unique<Sandbox>();
    writeFixtureInstallation(*sandbox);
    createApplicationWindows();
}

void TestEscapeKey::cleanup()
{
    // The windows go first, while the sandbox they were built in still exists.
    destroyApplicationWindows();
    sandbox.reset();
}

void TestEscapeKey::smallWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Two rows per window, eight in all: Escape must hide it, T must leave it shown.
    for (const char *window : {"about", "help", "update", "feedback"}) {
        QTest::addRow("%s, Escape", window) << window << int(Qt::Key_Escape) << true;
        QTest::addRow("%s, another key", window) << window << int(Qt::Key_T) << false;
    }
}

void TestEscapeKey::smallWindows()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(bool, closes);

    QWidget *shown = nullptr;
    if (window == "about") {
        shown = aboutform();
        shown->show();
    } else if (window == "help") {
        // The help window is opened through showHelp, not show.
        helpform()->showHelp();
        shown = helpform();
    } else if (window == "update") {
        shown = updateform();
        shown->show();
    } else {
        shown = msgform();
        shown->show();
        msgform()->Timer1->stop(); // held on screen, as within its moment
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The int column is cast back to Qt::Key, and the key is sent to the shown window itself.
    QTest::keyClick(shown, Qt::Key(key));
    QCOMPARE(shown->isVisible(), !closes);
}

void TestEscapeKey::mainWindowStays()
{
    showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form1()));
    QTest::keyClick(form1(), Qt::Key_Escape);
    // Switches to the learning page by calling that button's handler, so Escape then reaches
    // TabSheet2.
    invokeHandler(form1(), "AdvSmoothButton24Click"); // the learning page
    QTest::keyClick(form1()->TabSheet2, Qt::Key_Escape);
    // No state change is expected, so there is nothing to poll; the short wait gives any queued
    // close a chance to happen first.
    QTest::qWait(20);
    QVERIFY(form1()->isVisible());
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    // qExec runs the private slots and returns the number of failed tests as the exit code.
    TestEscapeKey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_escapekey.moc"
