#pragma once

#include <QtPlugin>

class QString;
class QUrl;
class QWidget;

// What the program asks of a web view. The web engine is the largest part of the program by far
// (its library alone takes a third of a second to load, and its helper processes hundreds of
// megabytes), while most sessions draw no web page at all; so its code lives in a plugin that is
// loaded the first time a page must be drawn. The views it makes are plain widgets to the rest of
// the program, and every call on them goes through here.
class WebViewFactory
{
public:
    virtual ~WebViewFactory() = default;

    // A view for the pages that ship with the questions: it shows files of this machine only, and
    // whatever such a page holds, nothing is fetched from the network on its behalf.
    virtual QWidget *createLocalView(QWidget *parent) = 0;
    // A view for a document fetched already, drawn as a browser draws what a server sent.
    virtual QWidget *createView(QWidget *parent) = 0;

    // Shows the page at the address in a view this factory made.
    virtual void load(QWidget *view, const QUrl &url) = 0;
    // Shows the document in a view this factory made; its relative addresses resolve against base.
    virtual void setHtml(QWidget *view, const QString &html, const QUrl &base) = 0;
};

#define KwerdalWebViewFactory_iid "pl.kwerdal.WebViewFactory/1"
Q_DECLARE_INTERFACE(WebViewFactory, KwerdalWebViewFactory_iid)

// The factory of the web engine plugin, loaded on the first call: from the program's own folder,
// or from the plugin folders Qt is told of. When the plugin cannot be loaded the error names why,
// and the handler that wanted a page ends there; the rest of the program goes on.
WebViewFactory &webViews();
