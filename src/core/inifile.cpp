/*
 * Reads and rewrites INI text one line at a time. classify sorts each line into a section header,
 * a key line or anything else. findSection bounds the first section whose name matches without
 * regard to case, and readFromText and writeToText scan only that span. The file-level read and
 * write decode the bytes first. write then encodes the result back in the encoding the old file
 * had and replaces the file in one step. Only the first section of a name, and the first key of a
 * name within it, are ever read or changed; later duplicates stay as they are.
 */
#include "core/inifile.h"

#include "core/kwerdalerror.h"
#include "core/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only space and tab are trimmed; any other whitespace stays part of a name or value.
QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// What one line of the file is.
struct LineInfo
{
    enum Kind { Other, Section, Key } kind = Other;
    QStringView name;  // the section or key name, as written
    QStringView value; // a key's raw value
};

// A header with no closing bracket still counts, and its name runs to the end of the line:
// "[stats" names stats. A semicolon marks a comment only as the first character after blanks. A
// line without '=' is Other. The key name is trimmed here, but the value keeps its blanks for
// cleanValue.
LineInfo classify(QStringView line)
{
    const QStringView t = trimBlanks(line);
    if (t.startsWith(u'[')) {
        qsizetype close = t.indexOf(u']');
        if (close < 0)
            close = t.size();
        return {LineInfo::Section, trimBlanks(t.mid(1, close - 1)), {}};
    }
    if (t.startsWith(u';'))
        return {};
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return {};
    return {LineInfo::Key, trimBlanks(t.left(eq)), t.mid(eq + 1)};
}

bool sameName(QStringView a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Quotes are stripped only as a matching pair around the whole trimmed value: "abc" in double
// quotes gives abc, but "abc' with mixed quotes stays as it is, and a lone quote character stays
// because the size must be at least 2. The cut to kMaxValueLength comes after unquoting.
QString cleanValue(QStringView raw)
{
    QStringView v = trimBlanks(raw);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.left(IniFile::kMaxValueLength).toString();
}

// Lines of the first section of that name: [first, end) after its header; -1 when absent.
struct SectionSpan
{
    int header = -1;
    int end = -1;
};

// The scan stops at the first header after the matching one, so end is that header's index. When
// the match is the last section, end is the line count.
SectionSpan findSection(const QStringList &lines, const QString &section)
{
    SectionSpan span;
    for (int i = 0; i < lines.size(); ++i) {
        const LineInfo info = classify(lines.at(i));
        if (info.kind != LineInfo::Section)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(info.name, section))
            span.header = i;
    }
    if (span.header >= 0)
        span.end = int(lines.size());
    return span;
}

} // namespace

namespace IniFile {

QString readFromText(const QString &text, const QString &section, const QString &key, const QString &fallback)
{
    const QStringList lines = splitLines(text);
    const SectionSpan span = findSection(lines, section);
    // Testing span.header in the condition means that with no section (header -1) nothing is
    // scanned and the fallback comes back.
    for (int i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        const LineInfo info = classify(lines.at(i));
        if (info.kind == LineInfo::Key && sameName(info.name, key))
            return cleanValue(info.value);
    }
    return fallback;
}

QString writeToText(const QString &text, const QString &section, const QString &key, const QString &value)
{
    QStringList lines = splitLines(text);
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(key + QLatin1Char('=') + value);
    } else {
        // A new key goes straight after the section's last key line, ahead of any trailing comment
        // or blank lines. When the section has no keys, it goes right after the header.
        int lastKey = span.header;
        bool replaced = false;
        for (int i = span.header + 1; i < span.end; ++i) {
            const LineInfo info = classify(lines.at(i));
            if (info.kind != LineInfo::Key)
                continue;
            if (sameName(info.name, key)) {
                // The name keeps the spelling it had in the file, and the line is rebuilt with no
                // blanks around '='.
                lines[i] = info.name.toString() + QLatin1Char('=') + value;
                replaced = true;
                break;
            }
            lastKey = i;
        }
        if (!replaced)
            lines.insert(lastKey + 1, key + QLatin1Char('=') + value);
    }
    // Every line, the last one included, ends in CR LF, whatever line ends the input had.
    QString out;
    for (const QString &line : std::as_const(lines))
        out += line + QStringLiteral("\r\n");
    return out;
}

QString read(const QString &path, const QString &section, const QString &key, const QString &fallback)
{
    QFile file(path);
    // A folder, or a file that cannot be opened, reads as missing.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return fallback;
    return readFromText(decodeText(file.readAll()).text, section, key, fallback);
}

void write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    DecodedText current;
    // A missing file is written from empty text. An existing path that is not a file, or cannot be
    // read, stops the write before anything is changed.
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            throw KwerdalError(QStringLiteral("Unable to write to %1").arg(path));
        current = decodeText(file.readAll());
    }
    const QString updated = writeToText(current.text, section, key, value);
    writeFileAtomically(path, encodeText(updated, current.encoding));
}

} // namespace IniFile
