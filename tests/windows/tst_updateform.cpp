/*
 * Checks the update window and the free functions it relies on. judgeUpdateTitle turns a page
 * title and a version number into an UpdateVerdict, and updatePageUrl builds the page address from
 * the site setting. UpdateWindow, built from readStartupSettings().site, fetches that page as soon
 * as it is made, writes the verdict to Label1 and, when the version is outdated, shows Label2 and
 * the page panel. The tests point KWERDAL_SITE at a local HttpSite through ScopedEnv and count its
 * recorded request paths, so repeated fetches show up. Its web view exists only after the window
 * is first shown, which is why the two tests that need the page go through showOutdatedPage.
 */
#include "core/startupsettings.h"
#include "core/updatecheck.h"
#include "httpsite.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "ui/timescale.h"
#include "windows/updatewindow.h"

#include <QApplication>
#include <QLabel>
#include <QScopedPointer>
#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

// Needed so UpdateVerdict can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(UpdateVerdict)

static const QByteArray updatePath("/updates/twersja20a.html");

// Counts only requests for the update page path; the redirect target under /moved is counted
// separately where it matters.
static int updatePageRequests(const HttpSite &site)
{
    return site.requests.count(QString::fromLatin1(updatePath));
}

// Label1 shows this text whenever no verdict is obtained, whether because the title is unusable or
// because the server cannot be reached.
static const QString noConnection = QStringLiteral("Brak połączenia z serwerem, proszę spróbować później.");

// Waits for the window's verdict on a site that publishes version 21, with no web view made for it,
// then opens the window and waits until its view shows the fetched page. Null, with the test failed,
// when any of that does not happen.
static QWebEngineView *showOutdatedPage(UpdateWindow &form)
{
    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));
    // Waits up to 20 s for the verdict; on timeout the text actually shown goes into the failure
    // message. Callers must check for null, since qFail does not stop them.
    if (!QTest::qWaitFor([&] { return label1->text() == QStringLiteral("Twoje wersja NIE jest aktualna."); }, 20000)) {
        QTest::qFail(qPrintable("the verdict is " + label1->text()), __FILE__, __LINE__);
        return nullptr;
    }
    // Any web view found before show() is a failure, because the view is to be made only when the
    // window is first shown.
    if (form.findChild<QWebEngineView *>()) {
        QTest::qFail("a web view before the window was opened", __FILE__, __LINE__);
        return nullptr;
    }
    form.show();
    auto *view = form.findChild<QWebEngineView *>();
    // A view titled 21 means it has loaded the page this site serves.
    if (!view || !QTest::qWaitFor([&] { return view->title() == QStringLiteral("21"); }, 20000)) {
        QTest::qFail("the opened window does not show the fetched page", __FILE__, __LINE__);
        return nullptr;
    }
    return view;
}

class TestUpdateForm : public QObject
{
    Q_OBJECT
private slots:
    void judgeTitle_data();
    void judgeTitle();
    void pageAddress_data();
    void pageAddress();
    void createdHiddenAndWaiting();
    void verdictFromServedPage_data();
    void verdictFromServedPage();
    void noServerMeansNoConnection();
    void upToDateWindowClosesItselfEachTime();
    void pageDrawnWhenFirstShown();
    void escapeFromThePage();
};

void TestUpdateForm::judgeTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<UpdateVerdict>("verdict");
    // A title of exactly two ASCII digits is a version: equal to wersja gives UpToDate, and any
    // other value, lower included, gives Outdated.
    QTest::newRow("ours") << "20" << 20 << UpdateVerdict::UpToDate;
    QTest::newRow("newer") << "21" << 20 << UpdateVerdict::Outdated;
    QTest::newRow("older counts as another version") << "19" << 20 << UpdateVerdict::Outdated;
    // "02" is still two digits; it is read as 2, which is not 20, so the verdict is Outdated, not
    // NotObtained.
    QTest::newRow("leading zero is still a number") << "02" << 20 << UpdateVerdict::Outdated;
    QTest::newRow("compared with the given version") << "21" << 21 << UpdateVerdict::UpToDate;
    // Any title that is not exactly two ASCII digits gives NotObtained: empty, one or three
    // digits, a dot, letters, a sign, a leading blank, or digits of another script.
    QTest::newRow("empty") << "" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("one digit") << "2" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("dotted version") << "2.1" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("three digits") << "200" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("letters") << "ab" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("digit and letter") << "2a" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("signed") << "-2" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("blank and digit") << " 2" << 20 << UpdateVerdict::NotObtained;
    QTest::newRow("digits of another script") << QStringLiteral("\u0662\u0660") << 20 << UpdateVerdict::NotObtained;
}

void TestUpdateForm::judgeTitle()
{
    QFETCH(QString, title);
    QFETCH(int, wersja);
    QFETCH(UpdateVerdict, verdict);
    QCOMPARE(judgeUpdateTitle(title, wersja), verdict);
}

void TestUpdateForm::pageAddress_data()
{
    QTest::addColumn<QString>("site"); // null: KWERDAL_SITE not set at all
    QTest::addColumn<QString>("page");
    QTest::newRow("not set") << QString() << "https://www.kwerdal.pl/updates/twersja20a.html";
    // An empty value counts as unset and falls back to the built-in site.
    QTest::newRow("set but empty: built in") << ""
                                             << "https://www.kwerdal.pl/updates/twersja20a.html";
    QTest::newRow("replaced") << "http://127.0.0.1:8123"
                              << "http://127.0.0.1:8123/updates/twersja20a.html";
    // A trailing slash on the site must not be doubled before the path.
    QTest::newRow("trailing slash") << "http://127.0.0.1:8123/"
                                    << "http://127.0.0.1:8123/updates/twersja20a.html";
}

void TestUpdateForm::pageAddress()
{
    QFETCH(QString, site);
    QFETCH(QString, page);
    ScopedEnv setting("KWERDAL_SITE", site.toUtf8());
    // ScopedEnv always leaves the variable present, even if empty, so the null row removes it to
    // reach the unset case.
    if (site.isNull())
        qunsetenv("KWERDAL_SITE");
    QCOMPARE(updatePageUrl(readStartupSettings().site), QUrl(page));
}

void TestUpdateForm::createdHiddenAndWaiting()
{
    Sandbox sandbox;
    HttpSite site;
    site.setPage(updatePath, htmlWithTitle("<title>20</title>"));
    ScopedEnv setting("KWERDAL_SITE", site.address().toUtf8());
    // Construction starts the fetch, so KWERDAL_SITE has to be set before this line.
    UpdateWindow form(readStartupSettings().site);

    // Nothing has reached the event loop yet, so this is the window as created.
    QCOMPARE(form.objectName(), QStringLiteral("updateform"));
    QVERIFY(form.isWindow());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("Aktualizacje"));
    QCOMPARE(form.size(), QSize(713, 377));
    // A title of 20 is judged against this version number.
    QCOMPARE(form.wersja, 20);
    const QRect desktop = form.screen()->availableGeometry();
    QVERIFY2((form.frameGeometry().center() - desktop.center()).manhattanLength() <= 40, "not centred");

    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *label2 = form.findChild<QLabel *>(QStringLiteral("Label2"));
    auto *panel = form.findChild<QWidget *>(QStringLiteral("updatepanel"));
    auto *browser = form.findChild<QWidget *>(QStringLiteral("UpdateWebBrowser"));
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(label1 && label2 && panel && browser && timer);
    QCOMPARE(browser->parentWidget(), panel);
    QCOMPARE(panel->size(), QSize(702, 220));
    QCOMPARE(browser->size(), QSize(681, 217));
    // No web engine for a window nobody has opened.
    QVERIFY(!form.findChild<QWebEngineView *>());

    QCOMPARE(label1->text(), QStringLiteral("Sprawdzam dostępne aktualizacje, proszę czekać..."));
    QCOMPARE(label2->text(),
             QStringLiteral("Dostępna jest aktualizacja, pobierz ją i zainstaluj, aby program był aktualny:"));
    QCOMPARE(label1->font().pixelSize(), 21);
    QCOMPARE(label2->font().pixelSize(), 16);
    QCOMPARE(label1->font().family(), QStringLiteral("Georgia"));
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // isVisibleTo(&form) gives the intended visibility inside a hidden window, where isVisible is
    // false for every child.
    QVERIFY(!label2->isVisibleTo(&form));
    QVERIFY(panel->isVisibleTo(&form));
    QVERIFY(!timer->isActive());
    // The period is compared through scaledInterval(2000), the same conversion the window's own
    // timer is expected to use.
    QCOMPARE(timer->interval(), scaledInterval(2000));
    QVERIFY(!timer->isSingleShot());

    // Loading started at creation, with the window still hidden.
    QTRY_COMPARE_WITH_TIMEOUT(updatePageRequests(site), 1, 20000);
}

void TestUpdateForm::verdictFromServedPage_data()
{
    QTest::addColumn<QByteArray>("titleElement");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<bool>("label2Shown");
    QTest::addColumn<bool>("pageShown");
    // The three expected outcomes are: the current version shows the current text with Label2
    // hidden, the page shown and the timer running; another version shows Label2 and the page with
    // the timer stopped; no verdict hides both and leaves the timer stopped.
    QTest::addColumn<bool>("timerRunning");

    const QString current = QStringLiteral("Twoje wersja jest aktualna: (20).");
    const QString another = QStringLiteral("Twoje wersja NIE jest aktualna.");
    const QByteArray ok("200 OK");
    QTest::newRow("20") << QByteArray("<title>20</title>") << ok << false << current << false << true << true;
    QTest::newRow("21") << QByteArray("<title>21</title>") << ok << false << another << true << true << false;
    QTest::newRow("19") << QByteArray("<title>19</title>") << ok << false << another << true << true << false;
    QTest::newRow("2.1") << QByteArray("<title>2.1</title>") << ok << false << noConnection << false << false << false;
    QTest::newRow("ab") << QByteArray("<title>ab</title>") << ok << false << noConnection << false << false << false;
    QTest::newRow("empty title") << QByteArray("<title></title>") << ok << false << noConnection << false << false
                                 << false;
    // A browser would name such a page after its address; the document itself has no title.
    QTest::newRow("no title") << QByteArray() << ok << false << noConnection << false << false << false;
    // Character references are resolved and the surrounding whitespace trimmed before judging:
    // &#50;&#x30; give 2 and 0 and &#32; a space, so the title judges as 20.
    QTest::newRow("references, blanks and line breaks")
        << QByteArray("<title>\r\n  &#50;&#x30;&#32;\n\t</title>") << ok << false << current << false << true << true;
    // Whitespace inside the title stays, so "2\n1" never becomes two digits.
    QTest::newRow("a line break between the digits")
        << QByteArray("<title>2\n1</title>") << ok << false << noConnection << false << false << false;
    // &amp; resolves to '&', leaving "2&", which is not two digits.
    QTest::newRow("a named reference") << QByteArray("<title>2&amp;</title>") << ok << false << noConnection << false
                                       << false << false;
    QTest::newRow("redirected") << QByteArray("<title>21</title>") << ok << true << another << true << true << false;
    // As a browser shows a server's error page, its title is the document's.
    QTest::newRow("error status") << QByteArray("<title>21</title>") << QByteArray("500 Internal Server Error") << false
                                  << another << true << true << false;
    // A 404 that redirects to a page titled 20 still judges as current, because the title of the
    // final document counts, not the first status.
    QTest::newRow("not found, redirected")
        << QByteArray("<title>20</title>") << QByteArray("404 Not Found") << true << current << false << true << true;
}

void TestUpdateForm::verdictFromServedPage()
{
    QFETCH(QByteArray, titleElement);
    QFETCH(QByteArray, status);
    QFETCH(bool, redirected);
    QFETCH(QString, label1);
    QFETCH(bool, label2Shown);
    QFETCH(bool, pageShown);
    QFETCH(bool, timerRunning);

    Sandbox sandbox;
    HttpSite site;
    site.servePage(updatePath, htmlWithTitle(titleElement), status, redirected);
    // The trailing slash is how a site is easily written; the page address must not double it.
    ScopedEnv setting("KWERDAL_SITE", (site.address() + QLatin1Char('/')).toUtf8());
    UpdateWindow form(readStartupSettings().site);
    auto *label1Widget = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *label2Widget = form.findChild<QLabel *>(QStringLiteral("Label2"));
    auto *panel = form.findChild<QWidget *>(QStringLiteral("updatepanel"));
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));

    QTRY_COMPARE_WITH_TIMEOUT(label1Widget->text(), label1, 20000);
    QCOMPARE(label2Widget->isVisibleTo(&form), label2Shown);
    QCOMPARE(panel->isVisibleTo(&form), pageShown);
    QCOMPARE(timer->isActive(), timerRunning);
    // The verdict is reached while the window is still hidden.
    QVERIFY(!form.isVisible());
    // One request for the update page, even in the redirected rows, because the redirect target
    // has a path of its own.
    QCOMPARE(updatePageRequests(site), 1);
}

void TestUpdateForm::noServerMeansNoConnection()
{
    Sandbox sandbox;
    quint16 closedPort = 0;
    {
        // The probe is destroyed at the end of this block, freeing a port that then has no
        // listener, so the connection is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    ScopedEnv setting("KWERDAL_SITE", QStringLiteral("http://127.0.0.1:%1").arg(closedPort).toUtf8());
    UpdateWindow form(readStartupSettings().site);
    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));

    QTRY_COMPARE_WITH_TIMEOUT(label1->text(), noConnection, 20000);
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("Label2"))->isVisibleTo(&form));
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("updatepanel"))->isVisibleTo(&form));
    QVERIFY(!form.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
}

void TestUpdateForm::upToDateWindowClosesItselfEachTime()
{
    Sandbox sandbox;
    HttpSite site;
    site.setPage(updatePath, htmlWithTitle("<title>20</title>"));
    ScopedEnv setting("KWERDAL_SITE", site.address().toUtf8());
    UpdateWindow form(readStartupSettings().site);
    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    // The timer starts once the up-to-date verdict arrives, with the window still hidden.
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), 20000);

    // Opened twice, as with the button "Aktualizacje": each time it goes away by itself and
    // still says what start-up found, without asking the site again.
    for (int opening = 1; opening <= 2; ++opening) {
        form.show();
        QVERIFY(form.isVisible());
        QCOMPARE(label1->text(), QStringLiteral("Twoje wersja jest aktualna: (20)."));
        // The window must hide itself within 10 s of each show, with the timer still active for
        // the next opening.
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 10000);
        QVERIFY(timer->isActive());
    }
    // Two openings but still a single request, so the verdict from creation is reused.
    QCOMPARE(updatePageRequests(site), 1);
}

void TestUpdateForm::pageDrawnWhenFirstShown()
{
    Sandbox sandbox;
    HttpSite site;
    site.servePage(updatePath, htmlWithTitle("<title>21</title>"), "200 OK", true);
    ScopedEnv setting("KWERDAL_SITE", site.address().toUtf8());
    UpdateWindow form(readStartupSettings().site);
    auto *holder = form.findChild<QWidget *>(QStringLiteral("UpdateWebBrowser"));
    // Opened, the window draws the page it fetched, filling the page area, and asks nobody again.
    QWebEngineView *view = showOutdatedPage(form);
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), holder);
    // The view fills its holder exactly: its geometry equals the holder's own rect.
    QCOMPARE(view->geometry(), holder->rect());
    QCOMPARE(updatePageRequests(site), 1);
    // The redirect target was asked once, during the start-up fetch, and not again when the window
    // was shown.
    QCOMPARE(site.requests.count(QStringLiteral("/moved") + QString::fromLatin1(updatePath)), 1);
    form.hide();
    form.show();
    // Hiding and showing again must not add a second view.
    QCOMPARE(holder->findChildren<QWebEngineView *>().size(), 1);
}

// Escape closes the window also when the learner has clicked into its page, whose web engine keeps
// the keys it is given.
void TestUpdateForm::escapeFromThePage()
{
    Sandbox sandbox;
    HttpSite site;
    site.setPage(updatePath, htmlWithTitle("<title>21</title>"));
    ScopedEnv setting("KWERDAL_SITE", site.address().toUtf8());
    UpdateWindow form(readStartupSettings().site);
    QWebEngineView *view = showOutdatedPage(form);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    view->setFocus();
    // Keys for the web engine go to the view's focus proxy, so both the focus check and the key
    // clicks target it.
    QTRY_VERIFY(view->focusProxy() && view->focusProxy()->hasFocus());
    // Another key leaves the window open.
    QTest::keyClick(view->focusProxy(), Qt::Key_Down);
    // There is nothing to poll for a close that must not happen, so the test waits a fixed 200 ms
    // instead.
    QTest::qWait(200);
    QVERIFY(form.isVisible());
    QTest::keyClick(view->focusProxy(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 5000);
}

// The program's application object, so the windows get the faces the program gives them.
int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestUpdateForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updateform.moc"
