#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The web page behind the reference browsers. The reference pages are files that ship with the
// questions; whatever they hold (a stray picture address, a link, a redirect), the program must not
// go out to the network on their behalf. Navigation away from local files is refused, and every
// request the page makes for anything that is not a local file is blocked.
class LocalOnlyPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit LocalOnlyPage(QObject *parent = nullptr);

signals:
    // A navigation to a remote address was turned down; the page shown stays as it was.
    void navigationRefused(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
