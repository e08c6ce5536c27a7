#include "webengine/localonlypage.h"

#include "core/localfileurl.h"

#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Pictures, style sheets, scripts and frames are not navigations, so refusing navigations alone
// would still let a page fetch them from anywhere.
class LocalRequestsOnly : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!isLocalAddress(info.requestUrl()))
            info.block(true);
    }
};

} // namespace

LocalOnlyPage::LocalOnlyPage(QObject *parent)
    : QWebEnginePage(parent)
{
    // The interceptor is a child of the page, so it outlives the page's own teardown.
    setUrlRequestInterceptor(new LocalRequestsOnly(this));
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // The pictures of a reference page lie beside it in the media folder.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
}

bool LocalOnlyPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isLocalAddress(url)) {
        emit navigationRefused(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
