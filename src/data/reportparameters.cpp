#include "reportparameters.h"

#include "runstate.h"
#include "testresult.h"

#include <QHash>
#include <QRegularExpression>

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

QString reportTime(const QDateTime &now, const QLocale &locale)
{
    // One format over the whole moment, so a zone name in the long time format is the zone of
    // `now` and not whatever the system clock says.
    return locale.toString(now, locale.dateFormat(QLocale::ShortFormat) + QStringLiteral(", ") +
                                    locale.timeFormat(QLocale::LongFormat));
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
