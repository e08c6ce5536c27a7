#include "core/reportparameters.h"

#include "core/runstate.h"
#include "core/testresult.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

ReportParameters reportParameters(const RunState &state, const QDateTime &now, const QLocale &locale)
{
    const TestSheet &sheet = state.sheet;
    ReportParameters parameters;
    parameters.reserve(100);
    for (int k = 1; k <= 32; ++k)
        parameters.append({QStringLiteral("pnr%1").arg(k), QString::number(sheet.pnr[k])});
    for (int k = 1; k <= 32; ++k)
        parameters.append({QStringLiteral("prawodp%1").arg(k), sheet.prawodp[k]});
    for (int k = 1; k <= 32; ++k)
        parameters.append({QStringLiteral("odp%1").arg(k), sheet.odp[k]});
    parameters.append({QStringLiteral("kategoria"), state.kategoria});
    parameters.append({QStringLiteral("czas"), reportTime(now, locale)});
    parameters.append({QStringLiteral("punktow"), pointsText(state.punktow, locale)});
    parameters.append({QStringLiteral("wynik"), reportVerdict(state.punktow)});
    return parameters;
}

namespace {

// The locale's long time format without its time zone field ("t"), together with the blanks, the
// comma or the brackets that only set the zone apart: "HH:mm:ss t" and "H:mm:ss (t)" become
// "HH:mm:ss" and "H:mm:ss", "t HH:mm:ss" becomes "HH:mm:ss". Quoted text is left alone.
QString withoutTimeZone(const QString &format)
{
    QString kept = format;
    bool quoted = false;
    for (qsizetype i = 0; i < kept.size();) {
        if (kept.at(i) == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (quoted || kept.at(i) != QLatin1Char('t')) {
            ++i;
            continue;
        }
        qsizetype begin = i;
        qsizetype end = i;
        while (end < kept.size() && kept.at(end) == QLatin1Char('t'))
            ++end;
        const auto widenOverBlanks = [&] {
            while (begin > 0 && kept.at(begin - 1).isSpace())
                --begin;
            while (end < kept.size() && kept.at(end).isSpace())
                ++end;
        };
        widenOverBlanks();
        for (const auto &[open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
            if (begin > 0 && end < kept.size() && kept.at(begin - 1) == QChar(open) && kept.at(end) == QChar(close)) {
                --begin;
                ++end;
                widenOverBlanks();
            }
        }
        if (end == kept.size() && begin > 0 && kept.at(begin - 1) == QLatin1Char(',')) {
            --begin;
            widenOverBlanks();
        }
        if (begin > 0 && end < kept.size()) {
            // Between two other fields one blank still has to part them.
            kept.replace(begin, end - begin, QLatin1Char(' '));
            i = begin + 1;
        } else {
            kept.remove(begin, end - begin);
            i = begin;
        }
    }
    return kept;
}

} // namespace

QString reportTime(const QDateTime &now, const QLocale &locale)
{
    // The time as a Windows long time format gives it, hours, minutes and seconds in the locale's
    // order and with its separators, but with no zone, which the long formats here carry.
    return locale.toString(now, locale.dateFormat(QLocale::ShortFormat) + QStringLiteral(", ") +
                                    withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString reportVerdict(int points)
{
    return testPassed(points) ? QStringLiteral("POZYTYWNY") : QStringLiteral("NEGATYWNY");
}

QString reportParameter(const ReportParameters &parameters, const QString &name)
{
    for (const ReportParameter &parameter : parameters)
        if (parameter.name == name)
            return parameter.value;
    return QString();
}

QString fillReportTemplate(const QString &html, const ReportParameters &parameters)
{
    QHash<QString, QString> escaped;
    for (const ReportParameter &parameter : parameters)
        escaped.insert(parameter.name, parameter.value.toHtmlEscaped());

    // One pass from left to right: a value that itself looks like a placeholder is not filled
    // in again.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{\s*([A-Za-z0-9_]+)\s*\}\})"));
    QString filled;
    filled.reserve(html.size());
    qsizetype done = 0;
    for (auto it = placeholder.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        filled += QStringView(html).mid(done, match.capturedStart() - done);
        const auto value = escaped.constFind(match.captured(1));
        filled += value != escaped.constEnd() ? *value : match.captured();
        done = match.capturedEnd();
    }
    filled += QStringView(html).mid(done);
    return filled;
}
