#pragma once

#include <QString>
#include <QUrl>

// Why url is not the address of the local file `file`, or empty when it is: a file address with
// no host that stands for that very file, also once written out as text and read back, as a
// browser or a player is handed it.
QString notTheLocalFile(const QUrl &url, const QString &file);
