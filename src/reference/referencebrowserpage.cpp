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
    auto *browser = new QWebEngineView(page);
    browser->setObjectName(QLatin1String(browserName));
    browser->setPage(new LocalOnlyPage(browser));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    return page;
}
