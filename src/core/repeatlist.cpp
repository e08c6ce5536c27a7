/*
 * Loads and saves a category's repeat list, keeping the encoding the file came in so that a save
 * writes it back the same way.
 */
#include "core/repeatlist.h"

#include "core/category.h"
#include "core/userdata.h"

#include <QFileInfo>

RepeatListFile loadRepeatList(const QString &path)
{
    const DecodedText decoded = readTextFile(path);
    return {splitLines(decoded.text), decoded.encoding};
}

void saveRepeatList(const QString &path, const QStringList &entries, TextEncoding encoding)
{
    QString text;
    // Each entry, the last included, gets CR LF; an empty list yields an empty file.
    for (const QString &entry : entries)
        text += entry + QStringLiteral("\r\n");
    writeFileAtomically(path, encodeText(text, encoding));
}

bool saveRepeatListOfCategory(const QString &kategoria, const QStringList &entries, TextEncoding encoding)
{
    const QString name = repeatFileName(kategoria);
    // An empty name means the category has no repeat list file, so nothing is written.
    if (name.isEmpty())
        return false;
    const QString path = UserDataFolder() + name;
    // A missing file is never created here; the save is skipped and false returned.
    if (!QFileInfo::exists(path))
        return false;
    saveRepeatList(path, entries, encoding);
    return true;
}
