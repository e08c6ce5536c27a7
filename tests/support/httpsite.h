#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

// A real web site on 127.0.0.1 for the tests: it answers the paths it was given with their pages
// and everything else with "not found", and remembers what was asked.
class HttpSite : public QObject
{
    Q_OBJECT
public:
    HttpSite();

    void setPage(const QByteArray &path, const QByteArray &html) { m_pages.insert(path, html); }
    QString address() const;

    QStringList requests;

private:
    void accept();
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_pages;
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
