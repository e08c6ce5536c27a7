#include "app/mainwindow.h"
#include "core/localfileurl.h"
#include "guisupport.h"
#include "httpsite.h"
#include "localaddress.h"
#include "reference/referencebrowserpage.h"
#include "sandbox.h"
#include "ui/artwork.h"
#include "ui/kwerdalapplication.h"
#include "widgets/captionlabel.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

namespace {

// The web engine starts its own processes on the first page, which takes a while.
constexpr int kLoad = 30000;

const char *const kFiles[] = {
    "ostrzegawcze.htm", "zakazu.htm",    "nakazu.htm",  "informacyjne.htm", "kierunku.htm", "uzupelniajace.htm",
    "tabliczki.htm",    "dodatkowe.htm", "poziome.htm", "swietlne.htm",     "yaris.htm",    "clio.htm",
    "grandepunto.htm",  "micra.htm",     "fabia.htm",   "kontrolki.htm",    "kodeks.html",  "kierowanie-ruchem.htm",
    "predkosci.htm",    "taryfmand.htm", "taryfpkt.htm"};

// A title no error page of the browser could have, so that seeing it proves the file was shown.
QString titleOf(const QString &file)
{
    return QStringLiteral("Strona ") + file;
}

QString mediaPath(const QString &file)
{
    return QDir::currentPath() + QStringLiteral("/obrazki_trelka/") + file;
}

} // namespace

class TestReferencePages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttons_data();
    void buttons();
    void speedLimitsShareTheSignBrowser();
    void hoverTexts_data();
    void hoverTexts();
    void straightFromSignToSign();
    void pageAddress_data();
    void pageAddress();
    void pageFromAFolderWithAnOddName();
    void remoteAddressesNotReached();

private:
    template <typename T> T *find(const char *name)
    {
        T *object = form1()->findChild<T *>(QLatin1String(name));
        if (!object)
            qFatal("no %s", name);
        return object;
    }
    QStackedWidget *pages() { return form1()->PageControl1; }
    // The view in the named browser's place; none before a page was first opened there.
    QWebEngineView *browser(const char *name) { return find<QWidget>(name)->findChild<QWebEngineView *>(); }
    void showForm()
    {
        // Large enough for the whole panel: the offscreen screen is smaller than the window.
        form1()->resize(1300, 800);
        form1()->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1()));
    }

    std::unique_ptr<Sandbox> m_sandbox;
};

void TestReferencePages::init()
{
    m_sandbox = std::make_unique<Sandbox>();
    QVERIFY(QDir(m_sandbox->root()).mkpath(QStringLiteral("obrazki_trelka")));
    for (const char *file : kFiles)
        writeBytes(m_sandbox->path(QStringLiteral("obrazki_trelka/") + QLatin1String(file)),
                   htmlWithTitle("<title>" + titleOf(QLatin1String(file)).toUtf8() + "</title>"));
    createApplicationWindows();
}

void TestReferencePages::cleanup()
{
    destroyApplicationWindows();
    m_sandbox.reset();
}

void TestReferencePages::buttons_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("browserName");
    QTest::addColumn<QString>("browserPage");

    const struct
    {
        const char *menu;
        const char *caption;
        const char *picture;
        const char *browser;
        const char *page;
    } rows[] = {
        {"TabSheet7", "Ostrzegawcze", "grupa_ostrzegawcze.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Zakazu", "grupa_zakazu.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Nakazu", "grupa_nakazu.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Informacyjne", "grupa_informacyjne.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Kierunku", "grupa_kierunku.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Uzupełniające", "grupa_uzupelniajace.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Tabliczki", "grupa_tabliczki.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Dodatkowe", "grupa_dodatkowe.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Poziome", "grupa_poziome.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet7", "Świetlne", "grupa_swietlne.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet9", "Toyota Yaris", "pojazd_yaris.png", "WebBrowser2", "TabSheet10"},
        {"TabSheet9", "Renault Clio", "pojazd_clio.png", "WebBrowser2", "TabSheet10"},
        {"TabSheet9", "Fiat Punto", "pojazd_grandepunto.png", "WebBrowser2", "TabSheet10"},
        {"TabSheet9", "Nissan Micra", "pojazd_micra.png", "WebBrowser2", "TabSheet10"},
        {"TabSheet9", "Skoda Fabia", "pojazd_fabia.png", "WebBrowser2", "TabSheet10"},
        {"TabSheet9", "Kontrolki samochodowe", "pojazd_kontrolki.png", "WebBrowser2", "TabSheet10"},
        {"TabSheet4", "Kodeks drogowy", "przepisy_kodeks.png", "WebBrowser3", "TabSheet3"},
        {"TabSheet4", "Kierowanie ruchem", "przepisy_kierowanie.png", "WebBrowser3", "TabSheet3"},
        {"TabSheet4", "Dozwolone prędkości", "przepisy_predkosci.png", "WebBrowser1", "TabSheet8"},
        {"TabSheet4", "Taryfikator mandatów", "przepisy_mandaty.png", "WebBrowser3", "TabSheet3"},
        {"TabSheet4", "Punkty karne", "przepisy_punkty.png", "WebBrowser3", "TabSheet3"},
    };
    int number = 0;
    for (const auto &row : rows) {
        ++number;
        QTest::addRow("%d %s", number, kFiles[number - 1])
            << number << QString::fromLatin1(row.menu) << QString::fromUtf8(row.caption)
            << QString::fromLatin1(row.picture) << QString::fromLatin1(row.browser) << QString::fromLatin1(row.page);
    }
}

void TestReferencePages::buttons()
{
    QFETCH(int, number);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    QFETCH(QString, browserName);
    QFETCH(QString, browserPage);
    const QString name = QStringLiteral("AdvSmoothButton%1").arg(number);
    const QString file = QLatin1String(kFiles[number - 1]);

    auto *menuPage = find<QWidget>(menu.toLatin1());
    auto *button = menuPage->findChild<PictureButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->color(), QColor(166, 202, 240));
    QCOMPARE(button->picture(), artworkPath(picture));
    QVERIFY(QRect(0, 0, 939, 650).contains(button->geometry()));
    for (PictureButton *other : menuPage->findChildren<PictureButton *>())
        QVERIFY2(other == button || !other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));

    pages()->setCurrentWidget(find<QWidget>("TabSheet1"));
    invokeHandler(form1(), qPrintable(name + QStringLiteral("Click")));
    QCOMPARE(pages()->currentWidget()->objectName(), browserPage);
    auto *view = browser(qPrintable(browserName));
    QVERIFY(view);
    QCOMPARE(view->parentWidget()->parentWidget(), pages()->currentWidget());
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), titleOf(file), kLoad);
    QCOMPARE(view->url().toLocalFile(), mediaPath(file));
    for (QWebEngineView *other : form1()->findChildren<QWebEngineView *>())
        if (other != view)
            QVERIFY2(other->url().isEmpty(), qPrintable(other->objectName()));

    // The button itself is wired to its handler.
    pages()->setCurrentWidget(menuPage);
    button->click();
    QCOMPARE(pages()->currentWidget()->objectName(), browserPage);
}

void TestReferencePages::speedLimitsShareTheSignBrowser()
{
    QVERIFY(!browser("WebBrowser1"));
    invokeHandler(form1(), "AdvSmoothButton19Click");
    QWebEngineView *signs = browser("WebBrowser1");
    QVERIFY(signs);
    QTRY_COMPARE_WITH_TIMEOUT(signs->title(), titleOf(QStringLiteral("predkosci.htm")), kLoad);
    QCOMPARE(pages()->currentWidget(), form1()->TabSheet8);
    // The rules browser was never needed, so it was never made.
    QVERIFY(!browser("WebBrowser3"));

    invokeHandler(form1(), "AdvSmoothButton38Click"); // back to the rules menu, then on to the signs
    invokeHandler(form1(), "AdvSmoothButton10Click");
    QCOMPARE(pages()->currentWidget(), form1()->TabSheet8);
    QTRY_COMPARE_WITH_TIMEOUT(signs->title(), titleOf(QStringLiteral("swietlne.htm")), kLoad);
    QCOMPARE(signs->url().toLocalFile(), mediaPath(QStringLiteral("swietlne.htm")));
}

void TestReferencePages::hoverTexts_data()
{
    QTest::addColumn<QString>("menuHandler");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("leaveHandler");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("rest");

    const QString signsAtRest = QStringLiteral("Wybierz grupę znaków...");
    const char *signs[] = {"Znaki ostrzegawcze", "Znaki zakazu",        "Znaki nakazu",        "Znaki informacyjne",
                           "Znaki kierunku",     "Znaki uzupełniające", "Tabliczki do znaków", "Znaki dodatkowe",
                           "Znaki poziome",      "Sygnały świetlne"};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("%d", i + 1) << "AdvSmoothButton40Click"
                                   << "AdvSmoothLabel1" << i + 1 << "AdvSmoothButton1MouseLeave"
                                   << QString::fromUtf8(signs[i]) << signsAtRest;

    const QString vehiclesAtRest = QStringLiteral("Wybierz pojazd egzaminacyjny");
    const char *vehicles[] = {"Toyota Yaris", "Renault Clio", "Fiat Grande Punto",
                              "Nissan Micra", "Skoda Fabia",  "Kontrolki samochodowe"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%d", i + 11) << "AdvSmoothButton39Click"
                                    << "AdvSmoothLabel2" << i + 11
                                    << QStringLiteral("AdvSmoothButton%1MouseLeave").arg(i + 11)
                                    << QString::fromUtf8(vehicles[i]) << vehiclesAtRest;
}

void TestReferencePages::hoverTexts()
{
    QFETCH(QString, menuHandler);
    QFETCH(QString, label);
    QFETCH(int, number);
    QFETCH(QString, leaveHandler);
    QFETCH(QString, hover);
    QFETCH(QString, rest);
    auto *caption = find<CaptionLabel>(label.toLatin1());
    auto *button = find<PictureButton>(QStringLiteral("AdvSmoothButton%1").arg(number).toLatin1());
    QCOMPARE(caption->text(), rest);

    // By the pointer, through the button's enter and leave.
    showForm();
    invokeHandler(form1(), qPrintable(menuHandler));
    QTest::mouseMove(caption->parentWidget(), QPoint(3, 3));
    QTest::mouseMove(button);
    QTRY_COMPARE(caption->text(), hover);
    QTest::mouseMove(caption->parentWidget(), QPoint(3, 3));
    QTRY_COMPARE(caption->text(), rest);

    // By name, as the program's code calls handlers.
    invokeHandler(form1(), qPrintable(QStringLiteral("AdvSmoothButton%1MouseEnter").arg(number)));
    QCOMPARE(caption->text(), hover);
    invokeHandler(form1(), qPrintable(leaveHandler));
    QCOMPARE(caption->text(), rest);
}

void TestReferencePages::straightFromSignToSign()
{
    showForm();
    invokeHandler(form1(), "AdvSmoothButton40Click");
    auto *caption = find<CaptionLabel>("AdvSmoothLabel1");
    QTest::mouseMove(find<PictureButton>("AdvSmoothButton2"));
    QTRY_COMPARE(caption->text(), QStringLiteral("Znaki zakazu"));
    // Both buttons of one move: the first is left, then the second entered.
    QTest::mouseMove(find<PictureButton>("AdvSmoothButton9"));
    QTRY_COMPARE(caption->text(), QStringLiteral("Znaki poziome"));
}

void TestReferencePages::pageAddress_data()
{
    // A relative folder is made in the test's own folder, with the page in it.
    QTest::addColumn<QString>("installation");
    QTest::addColumn<QString>("page");
    QTest::newRow("the root") << "/"
                              << "/obrazki_trelka/zakazu.htm";
    QTest::newRow("the root written twice") << "//"
                                            << "/obrazki_trelka/zakazu.htm";
    QTest::newRow("with a final separator") << "/opt/kwerdal/"
                                            << "/opt/kwerdal/obrazki_trelka/zakazu.htm";
    QTest::newRow("with dot segments") << "/opt/stara/../kwerdal/."
                                       << "/opt/kwerdal/obrazki_trelka/zakazu.htm";
    QTest::newRow("blanks, #, % and Polish letters") << "zażółć #1 %20 x"
                                                     << "zażółć #1 %20 x/obrazki_trelka/zakazu.htm";
    QTest::newRow("a name that looks like an address") << "file:%2F%2Fhost"
                                                       << "file:%2F%2Fhost/obrazki_trelka/zakazu.htm";
}

void TestReferencePages::pageAddress()
{
    QFETCH(QString, installation);
    QFETCH(QString, page);
    const bool real = QDir::isRelativePath(installation);
    if (real) {
        installation = m_sandbox->path(installation);
        page = m_sandbox->path(page);
        writeBytes(page, htmlWithTitle("<title>Strona</title>"));
    }
    const QUrl url = referencePageUrl(installation, QStringLiteral("zakazu.htm"));
    QVERIFY(isLocalAddress(url));
    const QString why = notTheLocalFile(url, page);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    if (real)
        QVERIFY(QFileInfo(url.toLocalFile()).isFile());
}

void TestReferencePages::pageFromAFolderWithAnOddName()
{
    const QString installation = m_sandbox->path(QStringLiteral("zażółć #1 %20 x"));
    const QString page = installation + QStringLiteral("/obrazki_trelka/zakazu.htm");
    // A title of its own, so that the page of the test's folder could not pass for it.
    writeBytes(page, htmlWithTitle(QByteArray("<title>Zakazu z folderu zażółć</title>")));
    QVERIFY(QDir::setCurrent(installation));
    invokeHandler(form1(), "AdvSmoothButton2Click");
    QCOMPARE(pages()->currentWidget(), form1()->TabSheet8);
    QWebEngineView *view = browser("WebBrowser1");
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Zakazu z folderu zażółć"), kLoad);
    QCOMPARE(view->url().host(), QString());
    QCOMPARE(view->url().toLocalFile(), page);
}

void TestReferencePages::remoteAddressesNotReached()
{
    HttpSite site;
    const QByteArray remote = site.address().toLatin1();
    for (const char *path : {"/styl.css", "/skrypt.js", "/obrazek.png", "/ramka.html", "/link.html", "/dalej.html"})
        site.setPage(path, htmlWithTitle("<title>Zdalna</title>"));
    QImage sign(8, 8, QImage::Format_RGB32);
    sign.fill(Qt::red);
    QVERIFY(sign.save(mediaPath(QStringLiteral("znak.png"))));
    // Everything a page can take from elsewhere, written with SITE for the address of the site.
    QByteArray remotePage = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Lokalna</title>"
                            "<link rel=\"icon\" href=\"SITE/ikona.ico\">"
                            "<link rel=\"stylesheet\" href=\"SITE/styl.css\">"
                            "<script src=\"SITE/skrypt.js\"></script></head><body>"
                            "<img id=\"lokalny\" src=\"znak.png\"><img src=\"SITE/obrazek.png\">"
                            "<iframe src=\"SITE/ramka.html\"></iframe>"
                            "<a id=\"link\" href=\"SITE/link.html\">dalej</a></body></html>";
    QByteArray redirectPage =
        "<!DOCTYPE html><html><head><meta http-equiv=\"refresh\" content=\"0; url=SITE/dalej.html\">"
        "<title>Przekierowanie</title></head><body></body></html>";
    writeBytes(mediaPath(QStringLiteral("ostrzegawcze.htm")), remotePage.replace("SITE", remote));
    writeBytes(mediaPath(QStringLiteral("zakazu.htm")), redirectPage.replace("SITE", remote));

    // Made ahead of the first opening, so the spies see the first page's load.
    auto *view = qobject_cast<QWebEngineView *>(referenceBrowser(form1()->TabSheet8, "WebBrowser1"));
    QVERIFY(view);
    QCOMPARE(browser("WebBrowser1"), view);
    // The page class lives in the web view plugin, so it is known here by name and its signal by
    // its signature.
    QWebEnginePage *page = view->page();
    QVERIFY(page->inherits("LocalOnlyPage"));
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QSignalSpy refused(page, SIGNAL(navigationRefused(QUrl)));
    QVERIFY(refused.isValid());
    auto wasRefused = [&](const char *path) {
        for (const QList<QVariant> &call : refused)
            if (call.at(0).toUrl() == QUrl(QString::fromLatin1(remote + path)))
                return true;
        return false;
    };

    // Whatever the page takes from elsewhere is not fetched; its own picture beside it is. The
    // site answers from this thread, so a fetch would be on record before the page finished.
    invokeHandler(form1(), "AdvSmoothButton1Click");
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoad);
    QCOMPARE(view->title(), QStringLiteral("Lokalna"));
    int localWidth = -1;
    page->runJavaScript(QStringLiteral("document.getElementById('lokalny').naturalWidth"),
                        [&](const QVariant &width) { localWidth = width.toInt(); });
    QTRY_COMPARE(localWidth, 8);
    QCOMPARE(site.requests, QStringList());

    // A followed link leaves the page where it is.
    page->runJavaScript(QStringLiteral("document.getElementById('link').click()"));
    QTRY_VERIFY(wasRefused("/link.html"));
    QCOMPARE(view->url().toLocalFile(), mediaPath(QStringLiteral("ostrzegawcze.htm")));

    // So does a page that sends the browser on elsewhere.
    invokeHandler(form1(), "AdvSmoothButton2Click");
    QTRY_VERIFY_WITH_TIMEOUT(wasRefused("/dalej.html"), kLoad);
    QCOMPARE(view->url().toLocalFile(), mediaPath(QStringLiteral("zakazu.htm")));
    QCOMPARE(site.requests, QStringList());

    // Nothing rests on the one engine setting: with local pages allowed out, still nothing leaves.
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    invokeHandler(form1(), "AdvSmoothButton1Click");
    // The refused redirect may still report its end after this click, so the page is known by
    // its title. Its own picture comes after the remote script in the page, and a script holds
    // the page up until it is fetched or refused: once the picture is there, any fetch is on record.
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Lokalna"), kLoad);
    localWidth = -1;
    bool asking = false;
    auto pictureShown = [&] {
        if (localWidth == 8)
            return true; // and no question left pending
        if (!asking) {
            asking = true;
            page->runJavaScript(QStringLiteral("document.getElementById('lokalny').naturalWidth"),
                                [&](const QVariant &width) {
                                    localWidth = width.toInt();
                                    asking = false;
                                });
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pictureShown(), kLoad);
    QCOMPARE(site.requests, QStringList());

    // While an ordinary view so allowed does reach the site with the same page.
    QWebEngineView plain;
    plain.page()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    plain.load(QUrl::fromLocalFile(mediaPath(QStringLiteral("ostrzegawcze.htm"))));
    QTRY_VERIFY_WITH_TIMEOUT(site.requests.contains(QStringLiteral("/obrazek.png")), kLoad);
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestReferencePages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_referencepages.moc"
