#include "webengine/webengineplugin.h"

#include "core/kwerdalerror.h"
#include "webengine/localonlypage.h"

#include <QWebEngineView>

namespace {

QWebEngineView *webView(QWidget *view)
{
    auto *webView = qobject_cast<QWebEngineView *>(view);
    if (!webView)
        throw KwerdalError(
            QStringLiteral("Not a web view: %1").arg(view ? view->objectName() : QStringLiteral("none")));
    return webView;
}

} // namespace

QWidget *WebEnginePlugin::createLocalView(QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    view->setPage(new LocalOnlyPage(view));
    return view;
}

QWidget *WebEnginePlugin::createView(QWidget *parent)
{
    return new QWebEngineView(parent);
}

void WebEnginePlugin::load(QWidget *view, const QUrl &url)
{
    webView(view)->load(url);
}

void WebEnginePlugin::setHtml(QWidget *view, const QString &html, const QUrl &base)
{
    webView(view)->setHtml(html, base);
}
