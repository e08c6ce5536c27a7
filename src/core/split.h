#pragma once

#include <QString>
#include <QStringList>

// The only parser of bank lines. Empties `list` and fills it with the comma-separated fields of
// `line`: a field that opens with a double quote runs to the next single quote character
// (a doubled one stands for itself) or to the end of the line; any other field ends at a comma
// or at a blank or control character, so blanks split unquoted text.
void Split(const QString &line, QStringList &list);

// The same, as a value.
QStringList Split(const QString &line);
