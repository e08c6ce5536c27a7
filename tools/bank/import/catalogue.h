#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Workbook;
struct LeftOutRow;

// One question of the official catalogue as it will stand in a bank line: texts with their line breaks
// made blanks, the correct answer as the bank writes it ("T"/"N" or "A"/"B"/"C").
struct CatalogueQuestion
{
    int row = 0;
    QString id;
    QString text;
    QString answers[3]; // empty for a basic question
    QString correct;
    QString media; // as the workbook names it, blanks around it removed; may be empty
    int points = 0;
    bool specialist = false;
    QStringList categories; // upper-case codes
    int breaksJoined = 0;   // texts of the row written over several lines
    int untranslated = 0;   // texts of the row without a translation, kept in Polish
};

struct Catalogue
{
    QString sheet;
    QStringList headers;
    int rowsRead = 0;
    QList<CatalogueQuestion> questions; // every valid row of every category, in sheet order
    QList<LeftOutRow> leftOut;
};

// Header texts compared as the catalogue's editors vary them: case, blanks, punctuation and Polish
// diacritics do not count ("Odpowiedź A [EN]" and "odpowiedz a en" are one column).
QString headerKey(const QString &header);

// Reads the visible sheet "katalog" (else the first visible sheet). Throws ImportError when there is no
// visible sheet or a required column is missing, naming it and listing the headers found. `language`
// is pl, en, de or uk: the question and answers come from that language's columns where they are filled.
// `progress` is told of every row read.
Catalogue readCatalogue(const Workbook &workbook, const QString &language,
                        const std::function<void(int done, int total)> &progress = {});

// Whether the question belongs to the category: its codes hold the letter as a whole code (B, not B1).
bool inCategory(const CatalogueQuestion &q, const QString &category);
