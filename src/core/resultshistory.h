#pragma once

#include <QString>

// The last five test results of a category, newest first: "1" passed, "0" failed, "2" a place
// without a result. Kept under "stats"/"wyniki" of the category's statistics file.

// The stored value after one more test: the new character before at most four old ones.
QString historyAfter(const QString &stored, bool passed);

// The star picture of one history character ("redstar.png", "greenstar.png", "greystar.png"),
// or an empty string for any other character.
QString starPictureFor(QChar result);

// What the writer reads when nothing is stored yet, and what the stars are shown from.
inline QString historyWriterDefault()
{
    return QStringLiteral("000000");
}
inline QString historyReaderDefault()
{
    return QStringLiteral("0");
}
