#include "core/updatecheck.h"

QUrl updatePageUrl(const QString &site)
{
    return QUrl(site + QStringLiteral("/updates/twersja20a.html"));
}

UpdateVerdict judgeUpdateTitle(const QString &title, int wersja)
{
    if (title.size() != 2)
        return UpdateVerdict::NotObtained;
    // A two-character title that is no number cannot be compared with our version; saying
    // "another version exists" on the strength of it would send the learner off for nothing.
    // QChar::isDigit() would also let other scripts' digits through, which the page never uses.
    for (const QChar c : title) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return UpdateVerdict::NotObtained;
    }
    return title.toInt() == wersja ? UpdateVerdict::UpToDate : UpdateVerdict::Outdated;
}
