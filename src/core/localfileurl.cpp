/*
 * Turns local paths into file addresses and tells addresses on this machine from remote ones.
 */
#include "core/localfileurl.h"

#include <QDir>

QUrl localFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

QUrl localFileUrl(const QString &folder, const QString &relative)
{
    return localFileUrl(QDir(folder).filePath(relative));
}

bool isLocalAddress(const QUrl &url)
{
    // The scheme is compared in lower case. A file address is local only with no host or with
    // localhost in any case, and every scheme other than file, data and blob counts as remote.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return url.host().isEmpty() || url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
    return scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}
