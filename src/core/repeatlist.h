#pragma once

#include "core/textfile.h"

#include <QString>
#include <QStringList>

// A category's repeat list as it lies on disk: one question number a line, and the encoding
// the file came in, so that it is written back the same way.
struct RepeatListFile
{
    QStringList entries;
    TextEncoding encoding = TextEncoding::AnsiUtf8;
};

// Fails with "Cannot open file ..." when the file cannot be read.
RepeatListFile loadRepeatList(const QString &path);

// Every entry followed by CR LF, in the given encoding, the whole file replaced at once.
// Fails with "Unable to write to <path>".
void saveRepeatList(const QString &path, const QStringList &entries, TextEncoding encoding);

// What savebox does with the list: writes it to the category's repeat list file in the user data
// folder, but only when that file exists and the category is one of the five letters.
// Returns whether it wrote.
bool saveRepeatListOfCategory(const QString &kategoria, const QStringList &entries, TextEncoding encoding);
