#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What an earlier import left in the folder being imported into: the numbers it gave the official
// questions (a learner's repeat list and position refer to them) and its bank lines, to tell what changed.
struct PreviousImport
{
    bool found = false; // an import of the same category
    QHash<QString, int> basicNumbers;
    QHash<QString, int> specialistNumbers;
    QStringList basicLines;
    QStringList specialistLines;

    // Reads `folder`; a folder that does not exist gives an empty record. Throws ImportError when the
    // folder exists and is neither empty nor an installation, so that an import never replaces
    // somebody's other files.
    static PreviousImport read(const QString &folder, const QString &category);
};
