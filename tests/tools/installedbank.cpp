/*
 * Reads an installation an import wrote: the basic bank and the category's specialist file as
 * lists of lines, and the import map as official ids to numbers. line() picks the list by
 * isBasicQuestion and the index by bankLineOf, and fields() splits that line, so both checks read
 * the bank through the program's own lookup. The constructor collects map faults, which
 * roundTripProblems() reports first; slotProblems() walks the category's slot ranges instead of
 * the map.
 */
#include "installedbank.h"

#include "core/category.h"
#include "core/drawtables.h"
#include "core/questionbank.h"
#include "core/split.h"
#include "importer.h"

#include <QFile>
#include <QJsonObject>
#include <QSet>

InstalledBank::InstalledBank(const QString &dir, const QString &category)
    : m_dir(dir)
    , m_category(category)
{
    // A missing bank file leaves its list empty, so every line() of that kind returns an empty
    // string instead of failing.
    if (QFile::exists(dir + QLatin1Char('/') + basicBankFileName()))
        m_basic = loadBankFile(dir, basicBankFileName());
    if (QFile::exists(dir + QLatin1Char('/') + specialistFileName(category)))
        m_specialist = loadBankFile(dir, specialistFileName(category));
    QFile map(dir + QLatin1Char('/') + importMapFileName());
    // Without a map no id is numbered, so every row in roundTripProblems() is then reported as
    // having no number.
    if (!map.open(QIODevice::ReadOnly)) {
        m_mapProblems << QStringLiteral("no ") + importMapFileName();
        return;
    }
    for (const QByteArray &raw : map.readAll().split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = text.split(QLatin1Char('\t'));
        // value(1) is empty on a line without a tab, and a non-numeric number also reads as 0;
        // both are then caught by number < 1.
        const int number = parts.value(1).toInt();
        const QString kind = isBasicQuestion(number) ? QStringLiteral("basic") : QStringLiteral("specialist");
        if (parts.size() != 3 || number < 1 || parts.at(2) != kind || m_numbers.contains(parts.at(0)))
            m_mapProblems << QStringLiteral("map line \"%1\"").arg(text);
        // Flagged lines are still inserted: a duplicate id keeps the later number, and an id given
        // 0 is unmapped to numberOf().
        m_numbers.insert(parts.at(0), number);
    }
}

QString InstalledBank::line(int number) const
{
    const BankLine where = bankLineOf(m_category, number);
    // QStringList::value gives an empty string for an index outside the list.
    return (isBasicQuestion(number) ? m_basic : m_specialist).value(where.line);
}

QStringList InstalledBank::fields(int number) const
{
    return Split(line(number));
}

QStringList InstalledBank::roundTripProblems(const QJsonArray &rows, const QString &language) const
{
    // Map faults come first, so a broken map fails the round trip even when every row matches.
    QStringList problems = m_mapProblems;
    QSet<QString> expectedIds;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        const QString id = row.value(QStringLiteral("id")).toString();
        expectedIds.insert(id);
        const int number = numberOf(id);
        const bool basic = row.value(QStringLiteral("kind")).toString() == QLatin1String("basic");
        QStringList expected;
        for (const QJsonValue &field : row.value(QStringLiteral("fields")).toObject().value(language).toArray())
            expected << field.toString();
        // One fault per row at most, checked in this order: unmapped, then filed under the other
        // kind, then differing fields.
        if (number == 0)
            problems << QStringLiteral("%1 (row %2) has no number").arg(id).arg(row.value("row").toInt());
        else if (basic != isBasicQuestion(number))
            problems << QStringLiteral("%1 is at %2, in the wrong file").arg(id).arg(number);
        else if (fields(number) != expected)
            problems << QStringLiteral("%1 at %2: [%3], expected [%4]")
                            .arg(id)
                            .arg(number)
                            .arg(fields(number).join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
    }
    // Whatever stands at a number, drawn or left over, is one of the category's questions.
    QSet<QStringList> known;
    // The field lists of all rows are gathered first, so a bank line passes when it equals any
    // row's fields, whatever number it sits at.
    for (const QJsonValue &value : rows) {
        QStringList expected;
        for (const QJsonValue &field :
             value.toObject().value(QStringLiteral("fields")).toObject().value(language).toArray())
            expected << field.toString();
        known.insert(expected);
    }
    // Index 0 is skipped and blank lines pass; any other line must split to a known field list.
    for (const QStringList *lines : {&m_basic, &m_specialist})
        for (qsizetype i = 1; i < lines->size(); ++i)
            if (!lines->at(i).trimmed().isEmpty() && !known.contains(Split(lines->at(i))))
                problems << QStringLiteral("line %1 of %2 is no question of the category: %3")
                                .arg(i)
                                .arg(lines == &m_basic ? basicBankFileName() : specialistFileName(m_category),
                                     lines->at(i));
    // Every mapped id must also be one of `rows`, so a map entry for a question absent from the
    // expectations is reported.
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it)
        if (!expectedIds.contains(it.key()))
            problems << QStringLiteral("%1 is mapped to %2 but is no valid question of %3")
                            .arg(it.key())
                            .arg(it.value())
                            .arg(m_category);
    return problems;
}

QStringList InstalledBank::slotProblems() const
{
    QStringList problems;
    QHash<QString, int> slotOfLine;
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange range = slotRange(m_category, slot);
        for (int n = range.from; n < range.to; ++n) {
            const QStringList f = fields(n);
            // Basic and specialist lines keep their points in different field positions.
            const int pointsField = isBasicQuestion(n) ? BasicField::Points : ChoiceField::Points;
            if (f.value(pointsField) != QString::number(slotPoints(slot)))
                problems << QStringLiteral("%1 (slot %2, weight %3) holds [%4]")
                                .arg(n)
                                .arg(slot)
                                .arg(slotPoints(slot))
                                .arg(f.join(QStringLiteral(" | ")));
            // The first slot to hold a line's text owns it: value() defaults to the current slot,
            // so a first sighting passes, and inserting `seen` keeps the owner. The same text in
            // slot 1 and again in slot 3 gives seen 1 and a problem; repeats within one slot are
            // not reported.
            const int seen = slotOfLine.value(line(n), slot);
            if (seen != slot)
                problems << QStringLiteral("%1 (slot %2) repeats a question of slot %3").arg(n).arg(slot).arg(seen);
            slotOfLine.insert(line(n), seen);
        }
    }
    return problems;
}

int slotWeightOf(const QString &category, int number)
{
    // Ranges are half-open; the first slot whose range holds the number gives its weight, and 0
    // means no slot draws it.
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange range = slotRange(category, slot);
        if (number >= range.from && number < range.to)
            return slotPoints(slot);
    }
    return 0;
}
