#include "app/mainwindow.h"
#include "guisupport.h"
#include "httpsite.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "windows/updatewindow.h"

#include <QLabel>
#include <QTest>
#include <QWebEngineView>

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
    QTest::addColumn<bool>("windowOpens");
    QTest::newRow("current version") << QByteArray("<title>20</title>") << false;
    QTest::newRow("newer version") << QByteArray("<title>21</title>") << true;
    QTest::newRow("older version") << QByteArray("<title>19</title>") << true;
    QTest::newRow("not two characters") << QByteArray("<title>2.1</title>") << false;
    QTest::newRow("empty title") << QByteArray("<title></title>") << false;
    QTest::newRow("two letters") << QByteArray("<title>ab</title>") << false;
}

void TestUpdateProbe::probe()
{
    QFETCH(QByteArray, title);
    QFETCH(bool, windowOpens);
    Sandbox sandbox;
    HttpSite site;
    site.setPage("/updates/twersja20a.html", htmlWithTitle(title));
    ScopedEnv env("KWERDAL_SITE", site.address().toUtf8());
    createApplicationWindows();

    auto *probe = form1()->findChild<QWebEngineView *>("WebBrowser4");
    QVERIFY(probe);
    QVERIFY(!probe->isVisibleTo(form1()));
    // Both the probe and the update window load the page once each.
    QTRY_COMPARE_WITH_TIMEOUT(site.requests.count("/updates/twersja20a.html"), 2, 20000);
    auto *label = updateform()->findChild<QLabel *>("Label1");
    QTRY_VERIFY_WITH_TIMEOUT(label->text() != QStringLiteral("Sprawdzam dostępne aktualizacje, proszę czekać..."),
                             20000);
    if (windowOpens) {
        QTRY_VERIFY_WITH_TIMEOUT(static_cast<QWidget *>(updateform())->isVisible(), 20000);
        QCOMPARE(label->text(), QStringLiteral("Twoje wersja NIE jest aktualna."));
    } else {
        // Give the probe every chance to open the window wrongly before concluding it did not.
        QTest::qWait(1500);
        QVERIFY(!static_cast<QWidget *>(updateform())->isVisible());
    }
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
