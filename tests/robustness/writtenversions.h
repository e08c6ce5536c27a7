#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the killed writer stores, version by version, so that whatever lies on disk after a kill
// can be named: either some version whole, or a fault.

// Version v of the repeat list: 1 to 150 entries (more as v grows, then fewer again), each a
// number from which v can be read back.
inline QStringList repeatListVersion(int v)
{
    QStringList entries;
    const int count = 1 + v % 150;
    for (int i = 0; i < count; ++i)
        entries << QString::number(qint64(v) * 1000 + i);
    return entries;
}

inline QByteArray repeatListBytes(int v)
{
    QByteArray bytes;
    for (const QString &entry : repeatListVersion(v))
        bytes += entry.toLatin1() + "\r\n";
    return bytes;
}

// The version a repeat list file names by its first entry, or -1 when it names none.
inline int repeatListVersionOf(const QByteArray &bytes)
{
    bool ok = false;
    const qint64 first = bytes.left(bytes.indexOf('\r')).toLongLong(&ok);
    return ok && first >= 0 ? int(first / 1000) : -1;
}

// The statistics file after c wrong answers; the learning position beside the counter must come
// through every rewrite untouched.
inline QByteArray statsBytes(int c)
{
    return "[last]\r\npytanie=17\r\n[nauka]\r\nniepoprawne=" + QByteArray::number(c) + "\r\n";
}

inline int statsVersionOf(const QByteArray &bytes)
{
    const QByteArray key = "niepoprawne=";
    const qsizetype at = bytes.indexOf(key);
    if (at < 0)
        return -1;
    bool ok = false;
    const int c = bytes.mid(at + key.size()).trimmed().toInt(&ok);
    return ok ? c : -1;
}
