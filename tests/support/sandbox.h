#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private world for one test: a temporary folder that is the user data parent (APPDATA) and
// the current directory, so nothing touches the real user's files.
class Sandbox
{
public:
    // withUserFolder: whether QRV/ exists, as an installer would have left it.
    explicit Sandbox(bool withUserFolder = true);
    ~Sandbox();

    QString root() const { return m_dir.path(); }
    QString userFolder() const { return m_dir.path() + QStringLiteral("/QRV/"); }
    QString userFile(const QString &name) const { return userFolder() + name; }
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldAppData;
    bool m_hadAppData;
    QString m_oldCurrent;
};

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
