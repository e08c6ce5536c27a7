#include "ui/pagefetch.h"

#include "core/documenttitle.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

PageFetch::PageFetch(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // Every redirect a browser would take is followed, from https to http as well: the page is only
    // read for its title.
    m_network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

void PageFetch::fetch(const QUrl &page)
{
    m_finished = false;
    m_text.clear();
    m_title.clear();
    m_finalUrl = page;
    QNetworkReply *reply = m_network->get(QNetworkRequest(page));
    connect(reply, &QNetworkReply::redirected, reply, &QNetworkReply::redirectAllowed);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { done(reply); });
}

void PageFetch::done(QNetworkReply *reply)
{
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    const QByteArray contentType = reply->rawHeader("Content-Type");
    m_finalUrl = reply->url();
    m_text = decodeDocument(body, contentType);
    m_title = documentTitle(body, contentType);
    m_finished = true;
    emit finished();
}
