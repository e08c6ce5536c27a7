/*
 * Cuts a bank line into fields by hand. The line is first cut short at its first NUL, and leading
 * blanks and control codes are skipped. Each field is then read as quoted or bare, followed by the
 * blanks and at most one comma that part it from the next. An empty field appears for two commas
 * in a row.
 */
#include "core/split.h"

namespace {

constexpr char16_t kDelimiter = u',';
constexpr char16_t kQuote = u'"';

// Codes 1 to 32 are skipped between fields; code 0 ends the line as it ended the C string
// the bank format was made for.
bool isSkippable(char16_t c)
{
    return c >= 1 && c <= 32;
}

} // namespace

void Split(const QString &line, QStringList &list)
{
    list.clear();
    const qsizetype nul = line.indexOf(QChar(0));
    const QStringView text = nul < 0 ? QStringView(line) : QStringView(line).left(nul);
    const qsizetype n = text.size();
    // Reading past the end yields NUL. This lets the doubled-quote lookahead and the skip loops
    // stop at the end without their own bounds checks.
    auto at = [&](qsizetype i) -> char16_t { return i < n ? text[i].unicode() : u'\0'; };

    qsizetype p = 0;
    while (isSkippable(at(p)))
        ++p;
    while (p < n) {
        QString field;
        if (at(p) == kQuote) {
            ++p;
            while (p < n) {
                if (at(p) == kQuote) {
                    // Inside quotes, a doubled quote becomes one quote character, and an unclosed
                    // quote runs to the end of the line.
                    if (at(p + 1) == kQuote) {
                        field.append(QChar(kQuote));
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field.append(text[p]);
                ++p;
            }
        } else {
            const qsizetype start = p;
            // A bare field stops at any code up to 32 as well as at a comma, so "a b,c" gives a, b
            // and c.
            while (p < n && at(p) > 32 && at(p) != kDelimiter)
                ++p;
            field = text.mid(start, p - start).toString();
        }
        list.append(field);
        while (isSkippable(at(p)))
            ++p;
        if (at(p) == kDelimiter) {
            // A comma as the very last character adds an empty trailing field, so "a," gives two
            // fields, while "a, " with a blank after the comma gives only one.
            if (p + 1 == n)
                list.append(QString());
            do
                ++p;
            while (isSkippable(at(p)));
        }
    }
}

QStringList Split(const QString &line)
{
    QStringList list;
    Split(line, list);
    return list;
}
