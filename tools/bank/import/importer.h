#pragma once

#include "core/installationinfo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What `kwerdal-bank import` was asked to do.
struct ImportOptions
{
    QString workbook;  // the official .xlsx
    QString out;       // the installation folder to make or to update
    QStringList media; // folders and .zip archives of pictures and films
    QString category = QStringLiteral("A");
    QString language = QStringLiteral("pl"); // pl, en, de or uk
    QString sample;                          // the sample installation the rest of the installation is taken from
    QDate date;                              // the import date written into the installation (today when null)
    QString ffmpeg = QStringLiteral("ffmpeg");
};

// A row of the workbook that was left out, and why.
struct LeftOutRow
{
    int row = 0; // as the sheet numbers it
    QString id;  // "Numer pytania", empty when missing
    QString why;
};

// How one weight of one bank file was filled. Weight 0 stands for the numbers no test slot draws.
struct PlacementCounts
{
    QString file;
    int weight = 0;
    int numbers = 0;   // numbers of that weight in the file
    int placed = 0;    // distinct questions placed there
    int repeated = 0;  // numbers that hold a question placed at another number too
    int withMedia = 0; // placed questions whose picture or film is in place
    int mediaLost = 0; // placed questions that name media the import could not place
};

struct QuestionMove
{
    QString id;
    int from = 0;
    int to = 0;
};

struct QuestionChange
{
    QString id;
    int number = 0;
    QStringList what; // "text", "answers", "correct answer", "media"
};

struct ImportReport
{
    QString sheet;    // the sheet read
    int rowsRead = 0; // rows that hold a question of any category, valid or not
    QList<LeftOutRow> leftOut;
    QStringList notPlaced; // ids of valid questions of the category that did not fit
    QList<PlacementCounts> placement;
    int breaksJoined = 0; // cells whose line breaks became blanks
    int untranslated = 0; // fields where the chosen language was empty and Polish stayed
    int mediaLinked = 0, mediaCopied = 0, mediaExtracted = 0, mediaConverted = 0;
    QStringList mediaMissing;   // "id: name"
    QStringList mediaAmbiguous; // "id: name (candidate, candidate)"
    QStringList mediaFailed;    // conversions that failed: "id: name: reason"
    // Against the previous import into the same folder:
    QStringList added, removed;
    QList<QuestionMove> moved;
    QList<QuestionChange> changed;
};

// Called as work goes on: what is being done, how much of it is done.
using ImportProgress = std::function<void(const QString &stage, int done, int total)>;

// Builds the installation in a temporary folder beside `out` and moves it into place at the end, so a
// failure leaves a previous installation as it was. Throws ImportError for what stops the import
// (not a workbook, a missing column, a bad option, too few questions for a test); everything else is
// reported and the import goes on.
ImportReport importBank(const ImportOptions &options, const ImportProgress &progress = {});

// The summary printed at the end: per file and weight, the rows left out, the media, the changes.
QString summaryText(const ImportReport &report);

// Files the import writes into the installation beside the bank files and import.ini (installationinfo.h).
inline QString importMapFileName() // "official id<TAB>number<TAB>kind" a line, kind "basic" or "specialist"
{
    return QStringLiteral("import-numbers.tsv");
}
inline QString importNotPlacedFileName() // the questions the installation does not hold, a line each
{
    return QStringLiteral("import-not-placed.txt");
}
