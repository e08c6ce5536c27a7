#include "sandbox.h"
#include "timescale.h"
#include "tupdateform.h"
#include "updatecheck.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

// A web site of our own on 127.0.0.1: it answers the update page's address with the page it is
// given and anything else (the browser's icon request, a wrong address) with "not found".
class UpdateSite : public QObject
{
    Q_OBJECT
public:
    explicit UpdateSite(const QByteArray &updatePage)
        : m_page(updatePage)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &UpdateSite::accept);
        if (!m_server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on 127.0.0.1");
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    int updatePageRequests() const { return requests.count(QStringLiteral("/updates/twersja20a.html")); }

    QStringList requests;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    }

    void answer(QTcpSocket *socket)
    {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
        requests << QString::fromLatin1(path);
        const bool found = path == "/updates/twersja20a.html";
        const QByteArray body = found ? m_page : QByteArray("<html><body>not here</body></html>");
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      QByteArray("Content-Type: text/html; charset=utf-8\r\nContent-Length: ") +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_page;
};

Q_DECLARE_METATYPE(UpdateVerdict)

static QByteArray pageWithTitle(const QByteArray &titleElement)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" + titleElement +
           "</head><body><p>Wersja 2.1 do pobrania.</p></body></html>";
}

// KWERDAL_SITE for the length of one test.
class SiteSetting
{
public:
    explicit SiteSetting(const QString &site) { qputenv("KWERDAL_SITE", site.toUtf8()); }
    ~SiteSetting() { qunsetenv("KWERDAL_SITE"); }
};

static const QString noConnection = QStringLiteral("Brak połączenia z serwerem, proszę spróbować później.");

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
};

void TestUpdateForm::judgeTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<UpdateVerdict>("verdict");
    QTest::newRow("ours") << "20" << 20 << UpdateVerdict::UpToDate;
    QTest::newRow("newer") << "21" << 20 << UpdateVerdict::Outdated;
    QTest::newRow("older counts as another version") << "19" << 20 << UpdateVerdict::Outdated;
    QTest::newRow("leading zero is still a number") << "02" << 20 << UpdateVerdict::Outdated;
    QTest::newRow("compared with the given version") << "21" << 21 << UpdateVerdict::UpToDate;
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
    QTest::addColumn<QString>("site"); // empty: KWERDAL_SITE not set
    QTest::addColumn<QString>("page");
    QTest::newRow("built in") << ""
                              << "https://www.kwerdal.pl/updates/twersja20a.html";
    QTest::newRow("replaced") << "http://127.0.0.1:8123"
                              << "http://127.0.0.1:8123/updates/twersja20a.html";
    QTest::newRow("trailing slash") << "http://127.0.0.1:8123/"
                                    << "http://127.0.0.1:8123/updates/twersja20a.html";
}

void TestUpdateForm::pageAddress()
{
    QFETCH(QString, site);
    QFETCH(QString, page);
    if (site.isEmpty())
        qunsetenv("KWERDAL_SITE");
    else
        qputenv("KWERDAL_SITE", site.toUtf8());
    QCOMPARE(updatePageUrl(), QUrl(page));
    qunsetenv("KWERDAL_SITE");
}

void TestUpdateForm::createdHiddenAndWaiting()
{
    Sandbox sandbox;
    UpdateSite site(pageWithTitle("<title>20</title>"));
    SiteSetting setting(site.address());
    Tupdateform form;

    // Nothing has reached the event loop yet, so this is the window as created.
    QCOMPARE(form.objectName(), QStringLiteral("updateform"));
    QVERIFY(form.isWindow());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("Aktualizacje"));
    QCOMPARE(form.size(), QSize(713, 377));
    QCOMPARE(form.wersja, 20);
    const QRect desktop = form.screen()->availableGeometry();
    QVERIFY2((form.frameGeometry().center() - desktop.center()).manhattanLength() <= 40, "not centred");

    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *label2 = form.findChild<QLabel *>(QStringLiteral("Label2"));
    auto *panel = form.findChild<QWidget *>(QStringLiteral("updatepanel"));
    auto *browser = form.findChild<QWebEngineView *>(QStringLiteral("UpdateWebBrowser"));
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(label1 && label2 && panel && browser && timer);
    QCOMPARE(browser->parentWidget(), panel);
    QCOMPARE(panel->size(), QSize(702, 220));
    QCOMPARE(browser->size(), QSize(681, 217));

    QCOMPARE(label1->text(), QStringLiteral("Sprawdzam dostępne aktualizacje, proszę czekać..."));
    QCOMPARE(label2->text(),
             QStringLiteral("Dostępna jest aktualizacja, pobierz ją i zainstaluj, aby program był aktualny:"));
    QCOMPARE(label1->font().pixelSize(), 21);
    QCOMPARE(label2->font().pixelSize(), 16);
    QCOMPARE(label1->font().family(), QStringLiteral("Georgia"));
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QVERIFY(!label2->isVisibleTo(&form));
    QVERIFY(panel->isVisibleTo(&form));
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), scaledInterval(2000));
    QVERIFY(!timer->isSingleShot());

    // Loading started at creation, with the window still hidden.
    QTRY_COMPARE_WITH_TIMEOUT(site.updatePageRequests(), 1, 20000);
}

void TestUpdateForm::verdictFromServedPage_data()
{
    QTest::addColumn<QByteArray>("titleElement");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<bool>("label2Shown");
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<bool>("timerRunning");

    const QString current = QStringLiteral("Twoje wersja jest aktualna: (20).");
    const QString another = QStringLiteral("Twoje wersja NIE jest aktualna.");
    QTest::newRow("20") << QByteArray("<title>20</title>") << current << false << true << true;
    QTest::newRow("21") << QByteArray("<title>21</title>") << another << true << true << false;
    QTest::newRow("19") << QByteArray("<title>19</title>") << another << true << true << false;
    QTest::newRow("2.1") << QByteArray("<title>2.1</title>") << noConnection << false << false << false;
    QTest::newRow("ab") << QByteArray("<title>ab</title>") << noConnection << false << false << false;
    QTest::newRow("empty title") << QByteArray("<title></title>") << noConnection << false << false << false;
    // The browser would name such a page after its address; the document itself has no title.
    QTest::newRow("no title") << QByteArray() << noConnection << false << false << false;
}

void TestUpdateForm::verdictFromServedPage()
{
    QFETCH(QByteArray, titleElement);
    QFETCH(QString, label1);
    QFETCH(bool, label2Shown);
    QFETCH(bool, pageShown);
    QFETCH(bool, timerRunning);

    Sandbox sandbox;
    UpdateSite site(pageWithTitle(titleElement));
    // The trailing slash is how a site is easily written; the page address must not double it.
    SiteSetting setting(site.address() + QLatin1Char('/'));
    Tupdateform form;
    auto *label1Widget = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *label2Widget = form.findChild<QLabel *>(QStringLiteral("Label2"));
    auto *panel = form.findChild<QWidget *>(QStringLiteral("updatepanel"));
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));

    QTRY_COMPARE_WITH_TIMEOUT(label1Widget->text(), label1, 20000);
    QCOMPARE(label2Widget->isVisibleTo(&form), label2Shown);
    QCOMPARE(panel->isVisibleTo(&form), pageShown);
    QCOMPARE(timer->isActive(), timerRunning);
    QVERIFY(!form.isVisible());
    QCOMPARE(site.updatePageRequests(), 1);
}

void TestUpdateForm::noServerMeansNoConnection()
{
    Sandbox sandbox;
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    SiteSetting setting(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    Tupdateform form;
    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));

    QTRY_COMPARE_WITH_TIMEOUT(label1->text(), noConnection, 20000);
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("Label2"))->isVisibleTo(&form));
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("updatepanel"))->isVisibleTo(&form));
    QVERIFY(!form.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
}

void TestUpdateForm::upToDateWindowClosesItselfEachTime()
{
    Sandbox sandbox;
    UpdateSite site(pageWithTitle("<title>20</title>"));
    SiteSetting setting(site.address());
    Tupdateform form;
    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), 20000);

    // Opened twice, as with the button "Aktualizacje": each time it goes away by itself and
    // still says what start-up found, without asking the site again.
    for (int opening = 1; opening <= 2; ++opening) {
        form.show();
        QVERIFY(form.isVisible());
        QCOMPARE(label1->text(), QStringLiteral("Twoje wersja jest aktualna: (20)."));
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 10000);
        QVERIFY(timer->isActive());
    }
    QCOMPARE(site.updatePageRequests(), 1);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestUpdateForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updateform.moc"
