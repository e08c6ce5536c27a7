#pragma once

#include <QLocale>
#include <QString>

constexpr int kPassPoints = 68;

inline bool testPassed(int points)
{
    return points >= kPassPoints;
}

// points / 74 × 100 rounded to one decimal, in the shortest form: "90,5", "100", "0" (with the
// locale's decimal separator).
QString percentText(int points, const QLocale &locale = QLocale());

// "67 na 74 (90,5 %)": what follows "Punktów " on the result line, and the report's "punktow".
QString pointsText(int points, const QLocale &locale = QLocale());

// "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)" or the NEGATYWNY line.
QString resultLine(int points, const QLocale &locale = QLocale());
