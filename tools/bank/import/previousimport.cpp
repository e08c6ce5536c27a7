/*
 * Checks that the folder imported into is missing, empty or an installation, then recovers the
 * earlier import's numbers and bank lines. It does so only when the import info file names the
 * same category and the map and both bank files load. The map's tab-separated lines are split into
 * the basic and specialist number tables by their third field.
 */
#include "previousimport.h"

#include "core/category.h"
#include "core/inifile.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "core/textfile.h"
#include "importer.h"
#include "importerror.h"

#include <QDir>
#include <QFileInfo>

PreviousImport PreviousImport::read(const QString &folder, const QString &category)
{
    PreviousImport previous;
    const QFileInfo info(folder);
    // No folder gives found == false and empty tables.
    if (!info.exists())
        return previous;
    if (!info.isDir())
        throw ImportError{QStringLiteral("%1 is not a folder").arg(folder)};
    const QDir dir(folder);
    // Hidden files count as contents. A folder that holds the basic bank file counts as an
    // installation, whatever else it holds.
    if (!dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) && !dir.exists(basicBankFileName()))
        throw ImportError{
            QStringLiteral("%1 holds other files and no installation; choose a new or an empty folder").arg(folder)};
    const QString infoFile = dir.filePath(importInfoFileName());
    // A missing info file reads as an empty category, so it never matches and the numbering starts
    // afresh.
    if (IniFile::read(infoFile, QStringLiteral("import"), QStringLiteral("category"), QString()) != category)
        return previous;
    QStringList map;
    try {
        map = readTextLines(dir.filePath(importMapFileName()));
        previous.basicLines = loadBankFile(folder, basicBankFileName());
        previous.specialistLines = loadBankFile(folder, specialistFileName(category));
    } catch (const KwerdalError &) {
        return PreviousImport(); // an import cut short by hand: start the numbering afresh
    }
    previous.found = true;
    for (const QString &line : map) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A line is id, number and kind, separated by tabs. Comment lines and lines of fewer than
        // three fields are skipped, any kind other than "specialist" counts as basic, and a
        // repeated id keeps its last number.
        if (line.startsWith(QLatin1Char('#')) || fields.size() < 3)
            continue;
        bool ok = false;
        const int number = fields.at(1).toInt(&ok);
        if (!ok)
            continue;
        (fields.at(2) == QLatin1String("specialist") ? previous.specialistNumbers : previous.basicNumbers)
            .insert(fields.at(0), number);
    }
    return previous;
}
