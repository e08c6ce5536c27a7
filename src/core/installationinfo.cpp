/*
 * Builds the start page's statement about where the questions come from, using the [import]
 * section of the import file. The official-bank wording needs both a workbook name and a real date
 * written exactly YYYY-MM-DD; otherwise the sample wording is used after the same opening text.
 */
#include "core/installationinfo.h"

#include "core/inifile.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const char kRules[] = "program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, zawiera ";

// The import writes the day one way only; any other spelling means the file was not its work.
QDate importDate(const QString &text)
{
    // The pattern fixes only the digit counts. A matching text naming a day that does not exist
    // gives an invalid QDate, so the caller falls back to the sample line.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

} // namespace

QString installationInfoLine(const QString &dir)
{
    const QString path = dir + QLatin1Char('/') + importInfoFileName();
    const QString section = QStringLiteral("import");
    const QString workbook = IniFile::read(path, section, QStringLiteral("workbook"), QString());
    const QDate date = importDate(IniFile::read(path, section, QStringLiteral("date"), QString()));
    if (workbook.isEmpty() || !date.isValid())
        return QString::fromUtf8(kRules) + QStringLiteral("pytania przykładowe, nie pochodzące z oficjalnej bazy.");
    // A stored YYYY-MM-DD comes out day first, as dd.MM.yyyy.
    return QString::fromUtf8(kRules) + QStringLiteral("pytania z oficjalnej bazy (") + workbook +
           QStringLiteral(", import z ") + date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(").");
}
