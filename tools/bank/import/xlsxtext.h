#pragma once

#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

// The small text rules of the workbook format, apart from the zip and the parts that use them.

// "_xHHHH_" stands for the UTF-16 code unit HHHH (a workbook writes control characters such as a
// carriage return this way, and "_x005F_" for an underscore that would otherwise start one).
QString decodeXlsxEscapes(const QString &text);

// A number cell as the importer wants it: a whole number of at most 15 digits printed as an integer
// ("12.0" and "1.2E1" become "12"), any other text kept as the file writes it.
QString xlsxNumberText(const QString &text);

// The column index (A is 0) of a cell reference such as "AB12", -1 when it starts with no letter.
int xlsxColumnIndex(QStringView reference);

// The text of an <si> or <is> element the reader stands at the start of: its <t> elements, plain or
// in rich-text runs, joined and decoded; phonetic runs (<rPh>) left out. Ends at the element's end.
QString readXlsxRichText(QXmlStreamReader &xml);
