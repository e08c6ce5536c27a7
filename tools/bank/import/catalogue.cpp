#include "catalogue.h"

#include "importer.h"
#include "importerror.h"
#include "workbook.h"

#include <QHash>
#include <QRegularExpression>

namespace {

enum Column { Id, Text, AnswerA, AnswerB, AnswerC, Correct, Media, Kind, Points, Categories, RequiredCount };

const char *const kRequired[RequiredCount] = {
    "Numer pytania", "Pytanie", "Odpowiedź A",      "Odpowiedź B",    "Odpowiedź C",
    "Poprawna odp",  "Media",   "Zakres struktury", "Liczba punktów", "Kategorie",
};

// The suffixes a translated column carries after the Polish header, by language.
QStringList languageSuffixes(const QString &language)
{
    if (language == QLatin1String("en"))
        return {QStringLiteral("en"), QStringLiteral("eng")};
    if (language == QLatin1String("de"))
        return {QStringLiteral("de"), QStringLiteral("deu"), QStringLiteral("ger")};
    if (language == QLatin1String("uk"))
        return {QStringLiteral("ua"), QStringLiteral("uk"), QStringLiteral("ukr")};
    return {};
}

int sheetToRead(const QList<WorkbookSheet> &sheets)
{
    int firstVisible = -1;
    for (int i = 0; i < sheets.size(); ++i) {
        if (sheets.at(i).hidden)
            continue;
        if (sheets.at(i).name.trimmed().compare(QLatin1String("katalog"), Qt::CaseInsensitive) == 0)
            return i;
        if (firstVisible < 0)
            firstVisible = i;
    }
    return firstVisible;
}

QString cellAt(const SheetRow &row, int column)
{
    return column >= 0 && column < row.cells.size() ? row.cells.at(column) : QString();
}

// A cell written over several lines stands on one bank line: each break, with the blanks around it,
// becomes one blank.
QString oneLine(const QString &text, int &joined)
{
    static const QRegularExpression breaks(QStringLiteral("[ \\t]*(?:\\r\\n|[\\r\\n\\x{2028}\\x{2029}])+[ \\t]*"));
    if (!text.contains(breaks))
        return text;
    ++joined;
    QString result = text;
    result.replace(breaks, QStringLiteral(" "));
    return result;
}

class RowReader
{
public:
    RowReader(const QStringList &headers, const QString &language, Catalogue &catalogue)
        : m_catalogue(catalogue)
    {
        QHash<QString, int> byKey;
        for (int i = 0; i < headers.size(); ++i) {
            const QString key = headerKey(headers.at(i));
            if (!key.isEmpty() && !byKey.contains(key))
                byKey.insert(key, i);
        }
        QStringList missing;
        for (int c = 0; c < RequiredCount; ++c) {
            m_columns[c] = byKey.value(headerKey(QString::fromUtf8(kRequired[c])), -1);
            if (m_columns[c] < 0)
                missing << QStringLiteral("\"%1\"").arg(QString::fromUtf8(kRequired[c]));
        }
        if (!missing.isEmpty()) {
            QStringList found;
            for (const QString &h : headers)
                if (!h.trimmed().isEmpty())
                    found << QStringLiteral("\"%1\"").arg(h.trimmed());
            throw ImportError{QStringLiteral("the sheet \"%1\" has no column %2; its headers are: %3")
                                  .arg(catalogue.sheet, missing.join(QStringLiteral(", ")),
                                       found.isEmpty() ? QStringLiteral("(none)") : found.join(QStringLiteral(", ")))};
        }
        m_lp = byKey.value(QStringLiteral("lp"), -1);
        const Column translated[] = {Text, AnswerA, AnswerB, AnswerC};
        for (int i = 0; i < 4; ++i) {
            m_translated[i] = -1;
            const QString base = headerKey(QString::fromUtf8(kRequired[translated[i]]));
            for (const QString &suffix : languageSuffixes(language)) {
                m_translated[i] = byKey.value(base + suffix, -1);
                if (m_translated[i] >= 0)
                    break;
            }
        }
        m_translating = language != QLatin1String("pl");
    }

    void read(const SheetRow &row)
    {
        if (onlyOrdinal(row))
            return;
        ++m_catalogue.rowsRead;
        CatalogueQuestion q;
        q.row = row.number;
        q.id = cellAt(row, m_columns[Id]).trimmed();
        if (q.id.isEmpty())
            return leaveOut(q, QStringLiteral("no question number"));
        if (m_rowOfId.contains(q.id))
            return leaveOut(
                q, QStringLiteral("the question number is repeated (first in row %1)").arg(m_rowOfId.value(q.id)));
        m_rowOfId.insert(q.id, q.row);

        const QString kind = cellAt(row, m_columns[Kind]).simplified().toLower().remove(QLatin1Char(' '));
        if (kind == QLatin1String("podstawowy"))
            q.specialist = false;
        else if (kind == QLatin1String("specjalistyczny"))
            q.specialist = true;
        else
            return leaveOut(q, QStringLiteral("the type \"%1\" is neither basic nor specialist")
                                   .arg(cellAt(row, m_columns[Kind]).trimmed()));

        q.text = text(row, Text, 0, q);
        if (q.text.trimmed().isEmpty())
            return leaveOut(q, QStringLiteral("no question text"));
        if (q.specialist)
            for (int a = 0; a < 3; ++a)
                q.answers[a] = text(row, Column(AnswerA + a), a + 1, q);

        const QString answer = cellAt(row, m_columns[Correct]).trimmed().toUpper();
        if (!q.specialist && (answer == QLatin1String("T") || answer == QLatin1String("TAK")))
            q.correct = QStringLiteral("T");
        else if (!q.specialist && (answer == QLatin1String("N") || answer == QLatin1String("NIE")))
            q.correct = QStringLiteral("N");
        else if (q.specialist &&
                 (answer == QLatin1String("A") || answer == QLatin1String("B") || answer == QLatin1String("C")))
            q.correct = answer;
        else
            return leaveOut(q, QStringLiteral("the answer \"%1\" does not fit a %2 question")
                                   .arg(cellAt(row, m_columns[Correct]).trimmed(),
                                        q.specialist ? QStringLiteral("specialist") : QStringLiteral("basic")));

        const QString points = cellAt(row, m_columns[Points]).trimmed();
        bool ok = false;
        q.points = points.toInt(&ok);
        if (!ok || q.points < 1 || q.points > 3)
            return leaveOut(q, QStringLiteral("the points \"%1\" are not 1, 2 or 3").arg(points));

        q.media = cellAt(row, m_columns[Media]).trimmed();
        for (const QString &code : cellAt(row, m_columns[Categories]).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString c = code.trimmed().toUpper();
            if (!c.isEmpty())
                q.categories << c;
        }
        m_catalogue.questions.append(q);
    }

private:
    // Empty rows, and the rows after the catalogue that number a line and hold nothing else.
    bool onlyOrdinal(const SheetRow &row) const
    {
        for (int i = 0; i < row.cells.size(); ++i)
            if (i != m_lp && !row.cells.at(i).trimmed().isEmpty())
                return false;
        return true;
    }

    QString text(const SheetRow &row, Column column, int translatedIndex, CatalogueQuestion &q)
    {
        QString value;
        if (m_translating) {
            value = cellAt(row, m_translated[translatedIndex]);
            if (value.trimmed().isEmpty()) {
                value.clear();
                if (!cellAt(row, m_columns[column]).trimmed().isEmpty())
                    ++q.untranslated;
            }
        }
        if (value.isEmpty())
            value = cellAt(row, m_columns[column]);
        return oneLine(value, q.breaksJoined);
    }

    void leaveOut(const CatalogueQuestion &q, const QString &why) { m_catalogue.leftOut.append({q.row, q.id, why}); }

    Catalogue &m_catalogue;
    int m_columns[RequiredCount];
    int m_translated[4];
    int m_lp = -1;
    bool m_translating = false;
    QHash<QString, int> m_rowOfId;
};

} // namespace

QString headerKey(const QString &header)
{
    QString key;
    for (const QChar c : header.normalized(QString::NormalizationForm_D)) {
        if (c == QChar(0x0142) || c == QChar(0x0141)) // ł has no decomposition
            key += QLatin1Char('l');
        else if (c.isLetterOrNumber())
            key += c.toLower();
    }
    return key;
}

Catalogue readCatalogue(const Workbook &workbook, const QString &language,
                        const std::function<void(int, int)> &progress)
{
    const QList<WorkbookSheet> sheets = workbook.sheets();
    const int index = sheetToRead(sheets);
    if (index < 0)
        throw ImportError{QStringLiteral("the workbook has no visible sheet")};
    Catalogue catalogue;
    catalogue.sheet = sheets.at(index).name;
    const QList<SheetRow> rows = workbook.rows(index);
    if (rows.isEmpty())
        throw ImportError{QStringLiteral("the sheet \"%1\" is empty").arg(catalogue.sheet)};
    catalogue.headers = rows.first().cells;
    RowReader reader(catalogue.headers, language, catalogue);
    for (int i = 1; i < rows.size(); ++i) {
        reader.read(rows.at(i));
        if (progress)
            progress(i, rows.size() - 1);
    }
    return catalogue;
}

bool inCategory(const CatalogueQuestion &q, const QString &category)
{
    return q.categories.contains(category.toUpper());
}
