#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250, the Polish ANSI code page, from a table of our own so that every build reads
// and writes it the same way. Bytes the code page leaves undefined map to the control
// character of the same number, as Windows does.
QString decodeCp1250(const QByteArray &bytes);

// Characters the code page cannot hold become '?'.
QByteArray encodeCp1250(const QString &text);
