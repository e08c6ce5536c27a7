#pragma once

#include <QList>
#include <QString>

// One fault of an installed question bank, where a learner would meet it.
struct BankProblem
{
    QString file;
    int line = 0; // the line index in the file, which is the question number for basic questions
    QString what;
};

// Checks the bank files in `dir` for every category that has its specialist file there: every
// number a test can draw or learning mode can show has its line, enough fields, an answer letter
// of its kind, points 1 to 3 equal to the weight of the slot that draws it, and an existing
// picture or film.
QList<BankProblem> checkBank(const QString &dir);
