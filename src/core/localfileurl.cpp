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
