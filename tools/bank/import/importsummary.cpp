/*
 * Formats an ImportReport as the plain text shown when an import ends: totals of the sheet, a
 * padded table of counts per file and weight, media and text totals, then titled lists of rows
 * left out, questions that did not fit, media problems and the differences from the previous
 * import.
 */
#include "importer.h"

#include <QTextStream>

namespace {

void list(QTextStream &out, const QString &title, const QStringList &items)
{
    // An empty list prints nothing, not even its title; a title carries the item count, e.g.
    // "Added (3):".
    if (items.isEmpty())
        return;
    out << title << " (" << items.size() << "):\n";
    for (const QString &item : items)
        out << "  " << item << '\n';
}

QString weightName(int weight)
{
    // Weight 0 stands for numbers that no test slot draws.
    return weight == 0 ? QStringLiteral("no slot") : QStringLiteral("%1 pt").arg(weight);
}

} // namespace

QString summaryText(const ImportReport &r)
{
    QString text;
    QTextStream out(&text);
    out << "Sheet \"" << r.sheet << "\": " << r.rowsRead << " question rows read, " << r.leftOut.size()
        << " left out.\n\n";
    // Every item is left-aligned and padded to 12 characters; the width is reset to 0 before the
    // newline so the line break is not padded. Longer items are not cut and push the columns to
    // their right.
    out << qSetFieldWidth(12) << Qt::left << "file"
        << "weight"
        << "numbers"
        << "placed"
        << "repeated"
        << "with media"
        << "media lost" << qSetFieldWidth(0) << '\n';
    for (const PlacementCounts &c : r.placement)
        out << qSetFieldWidth(12) << c.file << weightName(c.weight) << c.numbers << c.placed << c.repeated
            << c.withMedia << c.mediaLost << qSetFieldWidth(0) << '\n';
    out << "\nMedia files: " << r.mediaLinked << " linked, " << r.mediaCopied << " copied, " << r.mediaExtracted
        << " extracted from archives, " << r.mediaConverted << " converted; " << r.mediaMissing.size() << " missing, "
        << r.mediaAmbiguous.size() << " ambiguous, " << r.mediaFailed.size() << " not converted.\n";
    out << "Cells whose line breaks became blanks: " << r.breaksJoined << ".\n";
    // The untranslated count appears only when nonzero; the line-break count always does.
    if (r.untranslated)
        out << "Texts without a translation, kept in Polish: " << r.untranslated << ".\n";
    out << "Questions of the category that did not fit: " << r.notPlaced.size() << " (listed in "
        << importNotPlacedFileName() << ").\n";
    QStringList rows;
    for (const LeftOutRow &row : r.leftOut)
        rows << (row.id.isEmpty() ? QStringLiteral("row %1: %2").arg(row.row).arg(row.why)
                                  : QStringLiteral("row %1 (question %2): %3").arg(row.row).arg(row.id, row.why));
    out << '\n';
    list(out, QStringLiteral("Rows left out"), rows);
    list(out, QStringLiteral("Questions that did not fit (official numbers)"), r.notPlaced);
    list(out, QStringLiteral("Missing pictures and films"), r.mediaMissing);
    list(out, QStringLiteral("Pictures and films with several candidates"), r.mediaAmbiguous);
    list(out, QStringLiteral("Pictures and films that could not be converted"), r.mediaFailed);
    // The whole section appears only when some difference was found; without a previous import all
    // four lists are empty.
    if (!r.added.isEmpty() || !r.removed.isEmpty() || !r.moved.isEmpty() || !r.changed.isEmpty()) {
        out << "Since the previous import: " << r.added.size() << " added, " << r.removed.size() << " removed, "
            << r.moved.size() << " moved, " << r.changed.size() << " changed.\n";
        list(out, QStringLiteral("Added"), r.added);
        list(out, QStringLiteral("Removed"), r.removed);
        QStringList moved;
        for (const QuestionMove &m : r.moved)
            moved << (m.to ? QStringLiteral("%1: %2 -> %3").arg(m.id).arg(m.from).arg(m.to)
                           : QStringLiteral("%1: %2 -> not placed").arg(m.id).arg(m.from));
        list(out, QStringLiteral("Moved"), moved);
        QStringList changed;
        for (const QuestionChange &c : r.changed)
            changed
                << QStringLiteral("%1 (number %2): %3").arg(c.id).arg(c.number).arg(c.what.join(QStringLiteral(", ")));
        list(out, QStringLiteral("Changed"), changed);
    }
    // QTextStream buffers its output, so `text` is complete only after the flush.
    out.flush();
    return text;
}
