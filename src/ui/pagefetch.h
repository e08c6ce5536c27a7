#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One web page fetched over HTTP(S) without a browser, for what its document title says. Redirects
// are followed; whatever the status, the body is the document, as a browser shows a server's error
// page. finished comes once the request has ended, error or not; with no answer at all the
// document is empty and so is its title.
class PageFetch : public QObject
{
    Q_OBJECT
public:
    explicit PageFetch(QObject *parent = nullptr);

    void fetch(const QUrl &page);

    // The document as the browser would read it, and where it ended up after redirects.
    QString text() const { return m_text; }
    QUrl finalUrl() const { return m_finalUrl; }
    QString title() const { return m_title; }
    bool isFinished() const { return m_finished; }

signals:
    void finished();

private:
    void done(QNetworkReply *reply);

    QNetworkAccessManager *m_network = nullptr;
    QString m_text;
    QString m_title;
    QUrl m_finalUrl;
    bool m_finished = false;
};
