#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

// A real web site on 127.0.0.1 for the tests: it answers the paths it was given with their pages
// (under the status given, or with a redirect) and everything else with "not found", and remembers
// what was asked.
class HttpSite : public QObject
{
    Q_OBJECT
public:
    HttpSite();

    void setPage(const QByteArray &path, const QByteArray &html, const QByteArray &status = "200 OK");
    // path answers "302 Found" pointing at target.
    void setRedirect(const QByteArray &path, const QByteArray &target);
    // html at path, under status; when redirected, path sends the browser to another address of
    // the site that holds it.
    void servePage(const QByteArray &path, const QByteArray &html, const QByteArray &status, bool redirected);
    QString address() const;

    QStringList requests;

private:
    void accept();
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    struct Answer
    {
        QByteArray status;
        QByteArray headers;
        QByteArray body;
    };
    QHash<QByteArray, Answer> m_pages;
};

// An HTML page whose head holds the given title element (or nothing).
QByteArray htmlWithTitle(const QByteArray &titleElement);

// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const QByteArray &value);
    ~ScopedEnv();

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};
