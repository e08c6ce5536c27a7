#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The questions of an installation as the content measures see them: each bank file read once
// through the program's own readers, every line that the bank check would pass kept with its number.

struct BasicQuestion
{
    int number = 0;
    QString text;
    bool tak = false;
    QString media;
    int points = 0;
};

struct ChoiceQuestion
{
    int number = 0;
    QString text;
    QStringList options; // A, B, C
    int correct = 0;     // index into options
    QString media;
    int points = 0;
};

struct SpecialistBank
{
    QString kategoria;
    QString file;
    QList<ChoiceQuestion> questions;
    int skipped = 0; // lines left out: too few fields, an answer of the wrong kind or points below 1
};

struct ContentBank
{
    QString dir;
    QList<BasicQuestion> basic; // questions 1 up to 1297, as far as the file goes
    int basicSkipped = 0;
    QList<SpecialistBank> specialist; // the categories whose file is there, in the order A, B, C, D, T
    // Every media field of every line long enough to have one, skipped lines included: a file such
    // a line names is still meant for a question.
    QSet<QString> namedMedia;
};

// Reads the bank files in `dir`. A missing or unreadable basic file fails with the program's
// "Cannot open file ..."; a missing specialist file only leaves its category out.
ContentBank readContentBank(const QString &dir);

// The specialist bank of the category, or nullptr when its file was not there.
const SpecialistBank *specialistBankOf(const ContentBank &bank, const QString &kategoria);
