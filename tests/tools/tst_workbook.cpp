/*
 * Checks the .xlsx reader against workbook fixtures that a Python fixture script writes into a
 * temporary directory once, before any test runs. Each test opens a Workbook on a fixture path and
 * checks one of four things: the list of sheets with their hidden flags, the text of single cells
 * read through rows(sheet), the shape of each row, or the ImportError raised when opening or
 * reading one sheet fails. Cells are looked up with cellAt, which splits a reference such as "AA9"
 * into a column index and a row number and searches the rows by their stored number. Each error
 * check requires that the message contains both the fixture's path and the expected reason.
 */
#include "fixturescript.h"
#include "importerror.h"
#include "workbook.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of cell `reference` ("B3") among `rows`; empty when the row or the cell is not there.
QString cellAt(const QList<SheetRow> &rows, const QString &reference)
{
    qsizetype letters = 0;
    int column = 0;
    // Leading letters are read in base 26 with A as 1, so "B" gives 2 and "AA" gives 1 * 26 + 1 =
    // 27.
    for (; letters < reference.size() && reference.at(letters).isLetter(); ++letters)
        column = column * 26 + (reference.at(letters).unicode() - u'A' + 1);
    // What follows the letters is the row number: "B3" gives 3 and "AA9" gives 9.
    const int number = reference.mid(letters).toInt();
    // Rows are matched by their stored number, not by their position in the list, because the
    // reader leaves empty rows out; in openpyxl.xlsx the third row in the list is row 4.
    for (const SheetRow &row : rows) {
        if (row.number == number)
            return row.cells.value(column - 1);
    }
    return {};
}

} // namespace

class TestWorkbook : public QObject
{
    Q_OBJECT

private:
    // The directory lives as long as the test object, so fixtures written in initTestCase last
    // through every test; fixture() only builds a path and does not check that the file exists.
    QTemporaryDir m_dir;
    QString fixture(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // If the directory or the script fails here, QtTest skips every test function, because
        // none of them has fixtures to read.
        QVERIFY(runFixtureScript(QStringLiteral("workbooks.py"), m_dir.path()));
    }

    // Expected names are in workbook order, with hidden and very hidden sheets both reported as
    // hidden.
    void sheets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("openpyxl, hidden and very hidden")
            << "openpyxl.xlsx" << QStringList{"Pytania", "Ukryty (hidden)", "Bardzo ukryty (hidden)", "Ostatni"};
        QTest::newRow("prefixed names, targets in the order of the sheets")
            << "handmade.xlsx" << QStringList{"Bezwzględny", "Względny"};
    }
    void sheets()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QStringList seen;
        for (const WorkbookSheet &sheet : Workbook(fixture(file)).sheets())
            seen << (sheet.hidden ? sheet.name + " (hidden)" : sheet.name);
        QCOMPARE(seen, expected);
    }

    // The expected texts show how values come out: whole floats lose ".0" ("12.0" and "1.2E1" both
    // give "12"), booleans become "1" or "0", error values stay as written, and rich text is
    // joined from its runs.
    void cells_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        const QString openpyxl = QStringLiteral("openpyxl.xlsx");
        // The sheet column is the zero-based index passed to rows(); 0 is the first sheet.
        QTest::newRow("integer") << openpyxl << 0 << "A2"
                                 << "1297";
        QTest::newRow("Polish letters") << openpyxl << 0 << "B2"
                                        << "Zażółć gęślą jaźń? ŻÓŁW";
        QTest::newRow("quotes and commas") << openpyxl << 0 << "C2"
                                           << "Cudzysłów \"tak\", przecinek, średnik;";
        QTest::newRow("fraction") << openpyxl << 0 << "D2"
                                  << "12.5";
        QTest::newRow("float written whole") << openpyxl << 0 << "E2"
                                             << "7";
        QTest::newRow("boolean") << openpyxl << 0 << "F2"
                                 << "1";
        QTest::newRow("line break kept") << openpyxl << 0 << "G2"
                                         << "pierwsza linia\ndruga linia";
        QTest::newRow("before a gap") << openpyxl << 0 << "A4"
                                      << "z luką";
        QTest::newRow("in the gap") << openpyxl << 0 << "B4"
                                    << "";
        QTest::newRow("after a gap") << openpyxl << 0 << "D4"
                                     << "po luce";
        // Index 1 is a hidden sheet, and rows() still reads it.
        QTest::newRow("hidden sheet") << openpyxl << 1 << "A1"
                                      << "nie widać";
        QTest::newRow("last sheet") << openpyxl << 3 << "B3"
                                    << "ostatni arkusz";

        const QString handmade = QStringLiteral("handmade.xlsx");
        QTest::newRow("inline string") << handmade << 0 << "A2"
                                       << "wpisany";
        QTest::newRow("inline rich text, cell without reference") << handmade << 0 << "B2"
                                                                  << "raz, dwa";
        QTest::newRow("shared rich text, phonetic run left out") << handmade << 0 << "D2"
                                                                 << "gruby i cienki";
        QTest::newRow("escaped carriage return") << handmade << 0 << "E2"
                                                 << "wiersz\r\ndalej";
        // The literal "_x000D_" must survive here, so an escaped underscore is not decoded a
        // second time into a carriage return.
        QTest::newRow("escaped underscore") << handmade << 0 << "F2"
                                            << "_x000D_ zostaje";
        QTest::newRow("number 3, row without reference") << handmade << 0 << "A3"
                                                         << "3";
        QTest::newRow("12.0") << handmade << 0 << "B3"
                              << "12";
        QTest::newRow("1.2E1") << handmade << 0 << "C3"
                               << "12";
        QTest::newRow("0.5") << handmade << 0 << "D3"
                             << "0.5";
        // Sixteen significant digits must come back unchanged, not rounded or switched to exponent
        // form.
        QTest::newRow("16 digits kept as written") << handmade << 0 << "E3"
                                                   << "1234567890123456";
        QTest::newRow("-4.0") << handmade << 0 << "F3"
                              << "-4";
        QTest::newRow("false") << handmade << 0 << "G3"
                               << "0";
        QTest::newRow("error value") << handmade << 0 << "H3"
                                     << "#N/A";
        // A two-letter column: cellAt maps "AA" to index 26, the 27th cell of row 9.
        QTest::newRow("column AA") << handmade << 0 << "AA9"
                                   << "daleko";
        QTest::newRow("relative target, plain shared string") << handmade << 1 << "A1"
                                                              << "zwykły";
    }
    void cells()
    {
        QFETCH(QString, file);
        QFETCH(int, sheet);
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        QCOMPARE(cellAt(Workbook(fixture(file)).rows(sheet), cell), expected);
    }

    // Each row as "number:cells": empty rows are left out and a row ends at its last cell with text.
    void rowShapes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // Row 3 has no cells with text and is left out; a cell that carries only a style does not
        // lengthen its row.
        QTest::newRow("openpyxl, styled empty cell") << "openpyxl.xlsx" << QStringList{"1:2", "2:7", "4:4"};
        // Row 9 counts 27 cells because its only text sits in column AA, the 27th.
        QTest::newRow("handmade, empty cell element") << "handmade.xlsx" << QStringList{"2:6", "3:8", "9:27"};
    }
    void rowShapes()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QStringList seen;
        for (const SheetRow &row : Workbook(fixture(file)).rows(0))
            seen << QStringLiteral("%1:%2").arg(row.number).arg(row.cells.size());
        QCOMPARE(seen, expected);
    }

    // Ways in which the constructor itself must fail; each reason is a fragment matched with
    // contains().
    void notAWorkbook_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "nothing.xlsx"
                                 << "does not exist";
        QTest::newRow("text file") << "notazip.xlsx"
                                   << "it is not a zip archive";
        QTest::newRow("other zip") << "notworkbook.xlsx"
                                   << "not an .xlsx workbook";
        QTest::newRow("broken workbook part") << "brokenbook.xlsx"
                                              << "xl/workbook.xml is not well-formed XML";
    }
    void notAWorkbook()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        try {
            Workbook workbook(fixture(file));
            // Reached only if the constructor returns, which counts as a failure.
            QFAIL("no error");
        } catch (const ImportError &error) {
            QVERIFY2(error.message.contains(fixture(file)) && error.message.contains(reason),
                     qPrintable(error.message));
        }
    }

    // Here the workbook opens, and the error surfaces only when one sheet is read.
    void unreadableSheet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("reason");
        // Sheet index 1 is the second sheet, stored in these fixtures as second.xml.
        QTest::newRow("XML breaks off") << "brokensheet.xlsx" << 1 << "xl/worksheets/second.xml is not well-formed XML";
        QTest::newRow("bytes fail their checksum")
            << "damagedsheet.xlsx" << 1 << "xl/worksheets/second.xml is damaged in the archive";
        QTest::newRow("no such shared string") << "badstring.xlsx" << 1 << "names shared string \"9\"";
        // The index 2 asked for appears in the message as the one-based "sheet number 3".
        QTest::newRow("no such sheet") << "handmade.xlsx" << 2 << "no sheet number 3";
    }
    void unreadableSheet()
    {
        QFETCH(QString, file);
        QFETCH(int, sheet);
        QFETCH(QString, reason);
        const Workbook workbook(fixture(file));
        QCOMPARE(workbook.rows(0).size(), 3); // the sound sheet before it still reads
        try {
            workbook.rows(sheet);
            QFAIL("no error");
        } catch (const ImportError &error) {
            QVERIFY2(error.message.contains(fixture(file)) && error.message.contains(reason),
                     qPrintable(error.message));
        }
    }
};

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
