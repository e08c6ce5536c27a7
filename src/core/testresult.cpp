#include "core/testresult.h"

#include "core/drawtables.h"

#include <cmath>

QString percentText(int points, const QLocale &locale)
{
    // In tenths, so the rounding is exact; no value of the formula lies halfway.
    const long tenths = std::lround(points * 1000.0 / kMaxTestPoints);
    if (tenths % 10 == 0)
        return locale.toString(qlonglong(tenths / 10));
    return locale.toString(tenths / 10.0, 'f', 1);
}

QString pointsText(int points, const QLocale &locale)
{
    return QStringLiteral("%1 na 74 (%2 %)").arg(points).arg(percentText(points, locale));
}

QString resultLine(int points, const QLocale &locale)
{
    return (testPassed(points) ? QStringLiteral("Wynik POZYTYWNY. Punktów ")
                               : QStringLiteral("Wynik NEGATYWNY. Punktów ")) +
           pointsText(points, locale);
}
