#pragma once

#include <QString>

// What an installation says about where its questions come from. An installation made from the
// ministry's workbook carries a small INI file naming the workbook and the day of the import; the
// sample installation has none.

// The file the import leaves in the installation folder: [import] workbook=, date= (YYYY-MM-DD),
// category=, language=.
inline QString importInfoFileName()
{
    return QStringLiteral("import.ini");
}

// The start page's line about the questions of the installation in `dir`: the official bank with
// its workbook and import day when the import file names a workbook and a valid date, the sample
// line otherwise (no file, an unreadable one, a missing workbook, a date not written YYYY-MM-DD).
QString installationInfoLine(const QString &dir);
