/*
 * Updates the stored history of test results and maps each result to its star picture.
 */
#include "core/resultshistory.h"

QString historyAfter(const QString &stored, bool passed)
{
    // The new result goes in front and at most four old characters stay, so the value is never
    // longer than five: "10100" after a pass becomes "11010".
    return QLatin1Char(passed ? '1' : '0') + stored.left(4);
}

QString starPictureFor(QChar result)
{
    switch (result.unicode()) {
    case u'0':
        return QStringLiteral("redstar.png");
    case u'1':
        return QStringLiteral("greenstar.png");
    case u'2':
        return QStringLiteral("greystar.png");
    default:
        return QString();
    }
}
