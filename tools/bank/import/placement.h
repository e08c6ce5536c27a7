#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// One question to be numbered: its lasting official id and its points.
struct PlacementQuestion
{
    QString id;
    int points = 0;
};

// The numbers of one bank file and what each holds. Numbers a test slot draws take a question of the
// slot's weight; the numbers no slot draws take what is left, for learning mode.
struct NumberPlan
{
    int first = 0;                // the first number of the file
    QVector<int> question;        // index into the questions, -1 for none, by number - first
    QVector<bool> repeat;         // the question is placed at another number too, this is not its own number
    QVector<int> slot;            // the test slot drawing the number, 0 for none
    QVector<int> weight;          // that slot's weight, 0 for none
    QHash<QString, int> numberOf; // a placed question's own number
    QList<int> notPlaced;         // questions that did not fit, in the order given
};

// Numbers `questions` (given in the order of their official number) for the numbers first..last, the
// weights coming from the category's test slots. A question keeps its number from `previous` when that
// number still takes its points; the others fill the free numbers, spread over the slots of their weight
// so that every slot gets questions of its own. When a weight has fewer questions than numbers, a slot's
// free numbers repeat the slot's own questions, never another slot's, so a test never holds a question
// twice; numbers no slot draws repeat questions in order. Throws ImportError when a slot gets no
// question at all.
NumberPlan planNumbers(const QList<PlacementQuestion> &questions, const QString &category, int first, int last,
                       const QHash<QString, int> &previous, const QString &what);
