#include "reference/referencebrowserpage.h"

#include "core/localfileurl.h"
#include "reference/localonlypage.h"

#include <QVBoxLayout>
#include <QWebEngineView>

QUrl referencePageUrl(const QString &installation, const QString &file)
{
    return localFileUrl(installation, QStringLiteral("obrazki_trelka/") + file);
}

QWidget *createBrowserPage(const char *pageName, const char *browserName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(pageName));
    auto *holder = new QWidget(page);
    holder->setObjectName(QLatin1String(browserName));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder);
    (new QVBoxLayout(holder))->setContentsMargins(0, 0, 0, 0);
    return page;
}

QWebEngineView *referenceBrowser(QWidget *page, const char *browserName)
{
    auto *holder = page->findChild<QWidget *>(QLatin1String(browserName));
    if (auto *browser = holder->findChild<QWebEngineView *>())
        return browser;
    auto *browser = new QWebEngineView(holder);
    browser->setPage(new LocalOnlyPage(browser));
    holder->layout()->addWidget(browser);
    return browser;
}
