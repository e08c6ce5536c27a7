#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// One sheet of a workbook as its workbook.xml lists it.
struct WorkbookSheet
{
    QString name;
    bool hidden = false; // "hidden" and "veryHidden" alike
};

// One row of a sheet: its number as the sheet counts (1 for the first) and the text of its cells by
// column index (A is 0). Cells the file leaves out are empty strings; the list ends at the last cell
// the row holds. A cell element without text (only a style, say) counts as left out.
struct SheetRow
{
    int number = 0;
    QStringList cells;
};

// An .xlsx workbook read in place with a real zip reader and QXmlStreamReader.
class Workbook
{
public:
    // Opens the file and reads its list of sheets and its shared strings; throws ImportError naming the
    // file and the reason when it is not a workbook (not a zip, no xl/workbook.xml, broken XML).
    explicit Workbook(const QString &path);
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    QList<WorkbookSheet> sheets() const;

    // The rows of sheet `index` (of sheets()), in file order, empty rows left out. A cell's text:
    // shared and inline strings resolved (rich-text runs joined), "_xHHHH_" escapes decoded, numbers as
    // the file writes them except that a whole number loses a trailing ".0", booleans "1"/"0", formula
    // results as cached. Throws ImportError when the sheet cannot be read.
    QList<SheetRow> rows(int index) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
