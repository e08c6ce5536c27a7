/*
 * Builds the pages that hold a reference browser and delays making the browser: createBrowserPage
 * leaves an empty holder named after the browser. referenceBrowser fills that holder with a
 * local-only view on its first call and returns the same view afterwards.
 */
#include "reference/referencebrowserpage.h"

#include "core/localfileurl.h"
#include "ui/webviews.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {

// The view inside a browser's place, told apart from the place's other children by its name.
constexpr char kBrowserViewName[] = "view";

} // namespace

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

QWidget *referenceBrowser(QWidget *page, const char *browserName)
{
    auto *holder = page->findChild<QWidget *>(QLatin1String(browserName));
    // A direct child named view means an earlier call made the browser, so it is reused.
    if (auto *browser = holder->findChild<QWidget *>(QLatin1String(kBrowserViewName), Qt::FindDirectChildrenOnly))
        return browser;
    QWidget *browser = webViews().createLocalView(holder);
    browser->setObjectName(QLatin1String(kBrowserViewName));
    holder->layout()->addWidget(browser);
    return browser;
}
