#pragma once

#include "core/textfile.h"

#include <QString>
#include <QStringList>

// The per-user folder, ending in a separator: $APPDATA/QRV/ where APPDATA is set and not empty,
// otherwise QRV/ in the user's data location. The program never creates it; the installer does.
QString UserDataFolder();

// readini / writeini: the statistics files of the user data folder, by file name.
QString readini(const QString &inifilename, const QString &Sekcja, const QString &Ident, const QString &Default);
void writeini(const QString &inifilename, const QString &Sekcja, const QString &Ident, const QString &Value);

// Reads a counter with the default "0", converts it strictly, adds one and writes it back;
// returns the new count. A stored value that is not a number fails and stays as it was.
int incrementCounter(const QString &inifilename, const QString &Sekcja, const QString &Ident);

// The learning position of a category: "last"/"pytanie", 1 when missing or not a number.
int readLastQuestion(const QString &kategoria);

// The report template, "testy.rav" in the user data folder.
QString reportTemplatePath();
