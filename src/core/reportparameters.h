#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

struct RunState;

// One named text value of the report template.
struct ReportParameter
{
    QString name;
    QString value;
};
using ReportParameters = QList<ReportParameter>;

// The hundred values of a report, in the order they are set: pnr1…32, prawodp1…32, odp1…32,
// then kategoria, czas, punktow and wynik. `now` is the moment the button was pressed.
ReportParameters reportParameters(const RunState &state, const QDateTime &now, const QLocale &locale = QLocale());

// "czas": the short date, ", ", the long time without its time zone, in the given locale.
QString reportTime(const QDateTime &now, const QLocale &locale = QLocale());

// "wynik": "POZYTYWNY" from the pass mark up, "NEGATYWNY" below it.
QString reportVerdict(int points);

// The value of a parameter by name; empty when the report has none of that name.
QString reportParameter(const ReportParameters &parameters, const QString &name);

// The template with every {{name}} of a known parameter replaced by its value, HTML-escaped so
// that a value is always shown as text and never read as markup. A placeholder without a
// parameter stays as written, so a misspelt one shows in the report rather than vanishing.
QString fillReportTemplate(const QString &html, const ReportParameters &parameters);
