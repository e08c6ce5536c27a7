#pragma once

#include "ui/webviews.h"

#include <QObject>

// The web engine's side of the web views: the one part of the program that links the engine, so
// that the engine's code is loaded only when the first page is drawn. Every view it makes uses the
// default profile, so that all of them share one engine.
class WebEnginePlugin : public QObject, public WebViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KwerdalWebViewFactory_iid)
    Q_INTERFACES(WebViewFactory)
public:
    QWidget *createLocalView(QWidget *parent) override;
    QWidget *createView(QWidget *parent) override;
    void load(QWidget *view, const QUrl &url) override;
    void setHtml(QWidget *view, const QString &html, const QUrl &base) override;
};
