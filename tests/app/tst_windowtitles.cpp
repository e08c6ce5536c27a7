#include "app/mainwindow.h"
#include "core/kwerdalerror.h"
#include "core/startupsettings.h"
#include "core/updatecheck.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "windows/aboutdialog.h"
#include "windows/answerfeedbackwindow.h"
#include "windows/examruleswindow.h"
#include "windows/updatewindow.h"
#include "xserver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

// How a row brings its window on screen; returns the window.
using Opening = std::function<QWidget *()>;
// How a row makes the program ask its question.
using Asking = std::function<void()>;
Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Asking)

// A modal window's title, read from inside its loop. Shared with the reading, which may outlive a
// test function that failed before its window came.
struct Reading
{
    bool exposed = false;
    QString title;
};

// The titles as the X server holds them for the window manager, which is not what windowTitle()
// says: Qt's X layer may add to it on the way.
class TestWindowTitles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readerGivesTitleAsSet();
    void windows_data();
    void windows();
    void aboutWindow();
    void messageBoxes_data();
    void messageBoxes();

private:
    std::unique_ptr<Sandbox> m_sandbox;
};

void TestWindowTitles::init()
{
    m_sandbox = std::make_unique<Sandbox>();
    writeFixtureInstallation(*m_sandbox);
    createApplicationWindows();
    showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form1()));
}

void TestWindowTitles::cleanup()
{
    destroyApplicationWindows();
    m_sandbox.reset();
}

void TestWindowTitles::readerGivesTitleAsSet()
{
    // Polish letters, quotes and a backslash come back unchanged, so a wrong title below is the
    // window's and not the reading's.
    const QString title = QStringLiteral("Przerwać \"żółć\" \\ — ok");
    QWidget window;
    window.setWindowTitle(title);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(titleOnXServer(window.winId()), title);
}

void TestWindowTitles::windows_data()
{
    QTest::addColumn<Opening>("open");
    QTest::addColumn<QString>("title");
    QTest::newRow("main window at start")
        << Opening([] { return form1(); }) << QStringLiteral("Kwerdal 2013 - QRV - ") + readStartupSettings().site;
    QTest::newRow("main window, category A chosen") << Opening([]() -> QWidget * {
        invokeHandler(form1(), "AdvSmoothButton24Click");
        return form1();
    }) << QStringLiteral("Kwerdal 2013 - QRV - Kategoria A");
    QTest::newRow("update window") << Opening([]() -> QWidget * {
        invokeHandler(form1(), "AdvSmoothButton74Click");
        return updateform();
    }) << QStringLiteral("Aktualizacje");
    QTest::newRow("help window") << Opening([]() -> QWidget * {
        invokeHandler(form1(), "AdvSmoothButton80Click");
        return helpform();
    }) << QStringLiteral("Kwerdal");
    // A window the program gives no title still carries the program's name, as it always has.
    QTest::newRow("answer notice, untitled") << Opening([]() -> QWidget * {
        msgform()->show();
        msgform()->Timer1->stop(); // it would close itself before it could be read
        return msgform();
    }) << applicationTitle();
}

void TestWindowTitles::windows()
{
    QFETCH(Opening, open);
    QFETCH(QString, title);
    QWidget *window = open();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(titleOnXServer(window->winId()), title);
}

void TestWindowTitles::aboutWindow()
{
    // The window is modal: read it from inside its own loop, then close it as the learner does.
    auto reading = std::make_shared<Reading>();
    QTimer::singleShot(0, [reading] {
        reading->exposed = QTest::qWaitFor([] { return QApplication::activeModalWidget() == aboutform(); }, 10000) &&
                           QTest::qWaitForWindowExposed(aboutform());
        reading->title = titleOnXServer(aboutform()->winId());
        aboutform()->findChild<QAbstractButton *>(QStringLiteral("AdvSmoothButton1"))->click();
    });
    invokeHandler(form1(), "AdvSmoothButton75Click");
    QVERIFY(reading->exposed);
    QCOMPARE(reading->title, QStringLiteral("O programie"));
}

void TestWindowTitles::messageBoxes_data()
{
    QTest::addColumn<Asking>("ask");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("title");
    QTest::newRow("learning while a test runs") << Asking([] {
        invokeHandler(form1(), "AdvSmoothButton24Click");
        invokeHandler(form1(), "AdvSmoothButton37Click");
        form1()->state().testtrwa = true;
        invokeHandler(form1(), "AdvSmoothButton31Click"); // "Przerwać test i przejść do trybu nauki?"
    }) << QMessageBox::No << QStringLiteral("Kwerdal");
    QTest::newRow("error dialog") << Asking([] {
        KwerdalApplication::showErrorDialog(QStringLiteral("List index out of bounds (1464)"));
    }) << QMessageBox::Ok << QStringLiteral("Kwerdal 2012");
}

void TestWindowTitles::messageBoxes()
{
    QFETCH(Asking, ask);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, title);
    auto reading = std::make_shared<Reading>();
    SeenMessageBox *box = answerNextMessageBox(answer, [reading](QMessageBox *shown) {
        reading->exposed = QTest::qWaitForWindowExposed(shown);
        reading->title = titleOnXServer(shown->winId());
    });
    ask();
    QVERIFY(box->seen);
    QVERIFY(reading->exposed);
    QCOMPARE(reading->title, title);
}

int main(int argc, char *argv[])
{
    PrivateXServer display;
    QString error;
    if (!display.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestWindowTitles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowtitles.moc"
