/*
 * Serves an update page from an HttpSite on this machine, points the program at it through
 * KWERDAL_SITE, then checks whether the start-up probe opens the update window. Each row has its
 * own sandbox, site and windows. The windows are destroyed at the end of probe, while the site and
 * environment still exist.
 */
#include "app/mainwindow.h"
#include "guisupport.h"
#include "httpsite.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "windows/updatewindow.h"

#include <QLabel>
#include <QTest>

#include <memory>

// The start-up probe on the main window, against a real web site on this machine.
class TestUpdateProbe : public QObject
{
    Q_OBJECT
private slots:
    void probe_data();
    void probe();
};

void TestUpdateProbe::probe_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<bool>("windowOpens");
    const QByteArray ok("200 OK");
    // The current version's title is "20". A title whose trimmed, decoded text is a different
    // two-character version opens the window, even after a redirect or on a 503 page. A leftover
    // non-breaking space, other lengths and letters keep the window closed.
    QTest::newRow("current version") << QByteArray("<title>20</title>") << ok << false << false;
    QTest::newRow("newer version") << QByteArray("<title>21</title>") << ok << false << true;
    QTest::newRow("older version") << QByteArray("<title>19</title>") << ok << false << true;
    QTest::newRow("not two characters") << QByteArray("<title>2.1</title>") << ok << false << false;
    QTest::newRow("empty title") << QByteArray("<title></title>") << ok << false << false;
    QTest::newRow("no title") << QByteArray() << ok << false << false;
    QTest::newRow("two letters") << QByteArray("<title>ab</title>") << ok << false << false;
    QTest::newRow("references, blanks and line breaks")
        << QByteArray("<title>\n &#50;&#x31;&nbsp;</title>") << ok << false << false;
    QTest::newRow("references and line breaks around a newer version")
        << QByteArray("<title>\r\n &#50;&#x31; \n</title>") << ok << false << true;
    QTest::newRow("redirected to a newer version") << QByteArray("<title>21</title>") << ok << true << true;
    QTest::newRow("error page naming a newer version")
        << QByteArray("<title>21</title>") << QByteArray("503 Service Unavailable") << false << true;
}

void TestUpdateProbe::probe()
{
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, status);
    QFETCH(bool, redirected);
    QFETCH(bool, windowOpens);
    Sandbox sandbox;
    HttpSite site;
    site.servePage("/updates/twersja20a.html", htmlWithTitle(title), status, redirected);
    // The variable must be set before createApplicationWindows, because the probe starts when the
    // windows are created.
    ScopedEnv env("KWERDAL_SITE", site.address().toUtf8());
    createApplicationWindows();

    auto *probe = form1()->findChild<QWidget *>("WebBrowser4");
    QVERIFY(probe);
    QVERIFY(!probe->isVisibleTo(form1()));
    // Both the probe and the update window fetch the page once each.
    QTRY_COMPARE_WITH_TIMEOUT(site.requests.count("/updates/twersja20a.html"), 2, 20000);
    auto *label = updateform()->findChild<QLabel *>("Label1");
    // Waits until the update window's label no longer shows its waiting text, which means its own
    // check has finished.
    QTRY_VERIFY_WITH_TIMEOUT(label->text() != QStringLiteral("Sprawdzam dostępne aktualizacje, proszę czekać..."),
                             20000);
    if (windowOpens) {
        QTRY_VERIFY_WITH_TIMEOUT(static_cast<QWidget *>(updateform())->isVisible(), 20000);
        // When the window opens, the label must say the version is not current.
        QCOMPARE(label->text(), QStringLiteral("Twoje wersja NIE jest aktualna."));
    } else {
        // Give the probe every chance to open the window wrongly before concluding it did not.
        QTest::qWait(1500);
        QVERIFY(!static_cast<QWidget *>(updateform())->isVisible());
        // Nothing was drawn, so neither check made a web view.
        QVERIFY(probe->findChildren<QWidget *>().isEmpty());
        QVERIFY(updateform()->UpdateWebBrowser->findChildren<QWidget *>().isEmpty());
    }
    // Destroyed here, before the site and the environment change go out of scope.
    destroyApplicationWindows();
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestUpdateProbe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updateprobe.moc"
