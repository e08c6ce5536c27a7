/*
 * Reads an .xlsx workbook as a zip archive through QuaZip, streaming each XML part through
 * readPart(). The constructor checks the file and opens the archive. It then reads the
 * relationships, the sheet list and the shared strings in that order, because sheets resolve to
 * parts through the relationships and cell text needs the shared strings. The archive stays open,
 * so rows() reads one sheet part each time it is called, keeping only rows with text, cells placed
 * by column index. Every failure goes through fail() as an ImportError naming the workbook.
 */
#include "workbook.h"

#include "importerror.h"
#include "xlsxtext.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// The last column a sheet can have (XFD).
constexpr int lastColumn = 16383;

const QString workbookPart = QStringLiteral("xl/workbook.xml");

// A target of xl/_rels/workbook.xml.rels as a part name: absolute ("/xl/...") or relative to xl/.
QString partOfTarget(const QString &target)
{
    // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml", and cleanPath folds "../" steps.
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(QStringLiteral("xl/") + target);
}

// The r:id of a <sheet>: the attribute "id" in whichever relationships namespace the file uses.
QString relationshipId(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        // The first namespaced attribute named id wins. With none, the result is empty, which
        // resolves to an empty part that rows() rejects.
        if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    }
    return {};
}

// A relationship's type URI and its target resolved to a part name.
struct Relationship
{
    QString type;
    QString part;
};

} // namespace

// `sheets` and `sheetParts` are parallel, both indexed by sheet position in workbook.xml. `shared`
// is indexed by the number a cell of type "s" holds.
struct Workbook::Data
{
    QString path;
    QuaZip zip;
    QList<WorkbookSheet> sheets;
    QStringList sheetParts;
    QStringList shared;

    [[noreturn]] void fail(const QString &reason) const
    {
        throw ImportError{
            QStringLiteral("The workbook %1 cannot be read: %2.").arg(QDir::toNativeSeparators(path), reason)};
    }

    // Streams the XML part `name` to `read`; false when the part is missing and `optional`.
    template <typename Read> bool readPart(const QString &name, Read read, bool optional = false)
    {
        // Part names are matched without regard to case.
        if (!zip.setCurrentFile(name, QuaZip::csInsensitive)) {
            if (optional)
                return false;
            fail(QStringLiteral("it holds no %1").arg(name));
        }
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("%1 cannot be unpacked (zip error %2)").arg(name).arg(file.getZipError()));
        QXmlStreamReader xml(&file);
        read(xml);
        // A stream that breaks off inside the archive reads as XML that ends too early: name the archive.
        if (file.getZipError() != UNZ_OK)
            fail(QStringLiteral("%1 is damaged in the archive (zip error %2)").arg(name).arg(file.getZipError()));
        if (xml.hasError()) {
            fail(QStringLiteral("%1 is not well-formed XML (line %2: %3)")
                     .arg(name)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString()));
        }
        // Closing can report errors known only at the end of the entry, such as a checksum
        // mismatch, so the zip state is checked again.
        file.close();
        if (file.getZipError() != UNZ_OK)
            fail(QStringLiteral("%1 is damaged in the archive (zip error %2)").arg(name).arg(file.getZipError()));
        return true;
    }

    QHash<QString, Relationship> readRelationships();
    void readSheetList(const QHash<QString, Relationship> &relationships);
    void readSharedStrings(const QHash<QString, Relationship> &relationships);
    void readRow(QXmlStreamReader &xml, SheetRow &row, const QString &part);
    QString cellText(QXmlStreamReader &xml, QStringView type, const QString &part);
};

QHash<QString, Relationship> Workbook::Data::readRelationships()
{
    QHash<QString, Relationship> relationships;
    readPart(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader &xml) {
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            // External targets are no parts of the archive. A repeated Id keeps its last target.
            if (attributes.value(QLatin1String("TargetMode")) == u"External")
                continue;
            relationships.insert(attributes.value(QLatin1String("Id")).toString(),
                                 {attributes.value(QLatin1String("Type")).toString(),
                                  partOfTarget(attributes.value(QLatin1String("Target")).toString())});
        }
    });
    return relationships;
}

void Workbook::Data::readSheetList(const QHash<QString, Relationship> &relationships)
{
    readPart(workbookPart, [&](QXmlStreamReader &xml) {
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sheet")
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView state = attributes.value(QLatin1String("state"));
            // veryHidden also counts as hidden. An r:id with no relationship gives an empty part,
            // kept so that indexes stay parallel.
            sheets.append(
                {attributes.value(QLatin1String("name")).toString(), state == u"hidden" || state == u"veryHidden"});
            sheetParts.append(relationships.value(relationshipId(attributes)).part);
        }
    });
}

void Workbook::Data::readSharedStrings(const QHash<QString, Relationship> &relationships)
{
    QString part = QStringLiteral("xl/sharedStrings.xml");
    // Any relationship whose type ends in "/sharedStrings" replaces the default name, and the last
    // one found wins.
    for (const Relationship &relationship : relationships) {
        if (relationship.type.endsWith(u"/sharedStrings"))
            part = relationship.part;
    }
    // The part is optional: without it `shared` stays empty, and a cell that names a shared string
    // then fails.
    readPart(
        part,
        [&](QXmlStreamReader &xml) {
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
                    shared.append(readXlsxRichText(xml));
            }
        },
        true);
}

// The text of the <c> element the reader stands at the start of, whose attribute t is `type`; ends at its end.
QString Workbook::Data::cellText(QXmlStreamReader &xml, QStringView type, const QString &part)
{
    QString value;
    QString inlineText;
    // Reads the children of <c> up to its end tag. Formulas and any other children are skipped.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v")
            value = xml.readElementText();
        else if (xml.name() == u"is")
            inlineText = readXlsxRichText(xml);
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError())
        return {}; // readPart() reports the broken XML itself
    if (type == u"inlineStr")
        return inlineText;
    if (type == u"s") {
        bool ok = false;
        const int index = value.toInt(&ok);
        // For example, "7" with five shared strings fails, as does text that is not a number.
        if (!ok || index < 0 || index >= shared.size())
            fail(QStringLiteral("%1 names shared string \"%2\", which does not exist").arg(part, value));
        return shared.at(index);
    }
    // "str" holds a formula's text result.
    if (type == u"str")
        return decodeXlsxEscapes(value);
    if (type.isEmpty() || type == u"n")
        return xlsxNumberText(value);
    return value; // booleans, errors and dates as the file writes them
}

void Workbook::Data::readRow(QXmlStreamReader &xml, SheetRow &row, const QString &part)
{
    // Starting at -1 makes a first cell without a reference column 0. After "B3", a cell without a
    // reference becomes column 2 (C).
    int column = -1;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"c") {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView reference = attributes.value(QLatin1String("r"));
        const int named = xlsxColumnIndex(reference);
        column = named >= 0 ? named : column + 1;
        if (column > lastColumn)
            fail(QStringLiteral("%1 has a cell beyond the last column (%2)").arg(part, reference.toString()));
        const QString text = cellText(xml, attributes.value(QLatin1String("t")), part);
        // Empty cells are not stored, so `cells` ends at the last cell with text, and the gaps
        // before it are empty strings.
        if (text.isEmpty())
            continue;
        if (row.cells.size() <= column)
            row.cells.resize(column + 1);
        row.cells[column] = text;
    }
}

Workbook::Workbook(const QString &path)
    : d(std::make_unique<Data>())
{
    d->path = path;
    const QFileInfo info(path);
    if (!info.exists())
        d->fail(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        d->fail(QStringLiteral("it is not a file"));
    d->zip.setZipName(path);
    if (!d->zip.open(QuaZip::mdUnzip)) {
        // Opening the file directly tells an unreadable file, reported with its own error, apart
        // from one that is not a zip.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly))
            d->fail(probe.errorString());
        d->fail(QStringLiteral("it is not a zip archive"));
    }
    // A workbook without its workbook part is some other zip: say so rather than name a missing part.
    if (!d->zip.setCurrentFile(workbookPart, QuaZip::csInsensitive))
        d->fail(QStringLiteral("it is a zip archive but not an .xlsx workbook (it holds no %1)").arg(workbookPart));
    // Relationships come first because the sheet list and the shared strings are both resolved
    // through them.
    const QHash<QString, Relationship> relationships = d->readRelationships();
    d->readSheetList(relationships);
    d->readSharedStrings(relationships);
}

Workbook::~Workbook() = default;

QList<WorkbookSheet> Workbook::sheets() const
{
    return d->sheets;
}

QList<SheetRow> Workbook::rows(int index) const
{
    // The index is zero-based, and the message counts from 1.
    if (index < 0 || index >= d->sheets.size())
        d->fail(QStringLiteral("it has no sheet number %1").arg(index + 1));
    const QString part = d->sheetParts.at(index);
    if (part.isEmpty())
        d->fail(QStringLiteral("the sheet \"%1\" has no part of its own").arg(d->sheets.at(index).name));
    QList<SheetRow> rows;
    d->readPart(part, [&](QXmlStreamReader &xml) {
        int number = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row")
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView written = attributes.value(QLatin1String("r"));
            // A row without r follows the one before, and a non-numeric r gives 0.
            number = written.isEmpty() ? number + 1 : written.toInt();
            SheetRow row{number, {}};
            d->readRow(xml, row, part);
            // Rows without any text are dropped, so row numbers in the result can skip.
            if (!row.cells.isEmpty())
                rows.append(std::move(row));
        }
    });
    return rows;
}
