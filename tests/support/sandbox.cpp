#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

Sandbox::Sandbox(bool withUserFolder)
    : m_oldAppData(qgetenv("APPDATA"))
    , m_hadAppData(qEnvironmentVariableIsSet("APPDATA"))
    , m_oldCurrent(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("no temporary folder");
    qputenv("APPDATA", QFile::encodeName(m_dir.path()));
    if (withUserFolder)
        QDir(m_dir.path()).mkdir(QStringLiteral("QRV"));
    QDir::setCurrent(m_dir.path());
}

Sandbox::~Sandbox()
{
    QDir::setCurrent(m_oldCurrent);
    if (m_hadAppData)
        qputenv("APPDATA", m_oldAppData);
    else
        qunsetenv("APPDATA");
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}
