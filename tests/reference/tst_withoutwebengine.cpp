// A program whose web view plugin is missing (a broken installation): the pages that need no web
// engine work as ever, and a reference page says why it cannot be shown instead of crashing. The
// test runs with Qt's plugin path pointing at an empty folder and no plugin beside it.

#include "app/mainwindow.h"
#include "guisupport.h"
#include "httpsite.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"

#include <QDir>
#include <QStackedWidget>
#include <QTest>

class TestWithoutWebEngine : public QObject
{
    Q_OBJECT
private slots:
    void referencePageSaysWhy();
};

void TestWithoutWebEngine::referencePageSaysWhy()
{
    Sandbox sandbox;
    QVERIFY(QDir(sandbox.root()).mkpath(QStringLiteral("obrazki_trelka")));
    writeBytes(sandbox.path(QStringLiteral("obrazki_trelka/ostrzegawcze.htm")), htmlWithTitle("<title>Znaki</title>"));
    createApplicationWindows();
    form1()->resize(1300, 800);
    form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1()));
    invokeHandler(form1(), "AdvSmoothButton40Click");
    QWidget *menu = form1()->PageControl1->currentWidget();
    QCOMPARE(menu->objectName(), QStringLiteral("TabSheet7"));

    // Twice: a failed load is not remembered as a plugin that is there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SeenMessageBox *seen = answerNextMessageBox(QMessageBox::Ok);
        clickButton(form1(), "AdvSmoothButton1");
        QTRY_VERIFY(seen->seen);
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QVERIFY2(seen->text.startsWith(QStringLiteral("The web views could not be loaded: ")), qPrintable(seen->text));
        QVERIFY2(seen->text.contains(QStringLiteral("kwerdal_webengine")), qPrintable(seen->text));
        // The menu stays, with no empty browser page in its stead.
        QCOMPARE(form1()->PageControl1->currentWidget(), menu);
        QVERIFY(form1()->findChild<QWidget *>(QStringLiteral("WebBrowser1"))->findChildren<QWidget *>().isEmpty());
    }

    // The rest of the program goes on.
    clickButton(form1(), "AdvSmoothButton37");
    QCOMPARE(form1()->PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet5"));
    QVERIFY(!webEngineLoaded());
    destroyApplicationWindows();
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestWithoutWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_withoutwebengine.moc"
