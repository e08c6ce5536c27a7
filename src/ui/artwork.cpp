/*
 * Builds a window picture's path under the working directory's obrazki_trelka folder.
 */
#include "ui/artwork.h"

#include <QDir>

QString artworkPath(const QString &name)
{
    return QDir::currentPath() + QStringLiteral("/obrazki_trelka/") + name;
}
