#include "httpsite.h"

#include <QTcpSocket>

HttpSite::HttpSite()
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpSite::accept);
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
}

void HttpSite::setPage(const QByteArray &path, const QByteArray &html, const QByteArray &status)
{
    m_pages.insert(path, {status, "Content-Type: text/html; charset=utf-8\r\n", html});
}

void HttpSite::setRedirect(const QByteArray &path, const QByteArray &target)
{
    m_pages.insert(path, {"302 Found", "Location: " + target + "\r\n", QByteArray()});
}

void HttpSite::servePage(const QByteArray &path, const QByteArray &html, const QByteArray &status, bool redirected)
{
    if (!redirected) {
        setPage(path, html, status);
        return;
    }
    const QByteArray moved = "/moved" + path;
    setRedirect(path, address().toLatin1() + moved);
    setPage(moved, html, status);
}

QString HttpSite::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void HttpSite::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    }
}

void HttpSite::answer(QTcpSocket *socket)
{
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
    requests << QString::fromLatin1(path);
    const Answer reply = m_pages.value(
        path, {"404 Not Found", "Content-Type: text/html; charset=utf-8\r\n", "<html><body>404</body></html>"});
    socket->write("HTTP/1.1 " + reply.status + "\r\n" + reply.headers + "Content-Length: " +
                  QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
    socket->disconnectFromHost();
}

QByteArray htmlWithTitle(const QByteArray &titleElement)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" + titleElement +
           "</head><body><p>Nowa wersja programu.</p></body></html>";
}

ScopedEnv::ScopedEnv(const char *name, const QByteArray &value)
    : m_name(name)
    , m_old(qgetenv(name))
    , m_had(qEnvironmentVariableIsSet(name))
{
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}
