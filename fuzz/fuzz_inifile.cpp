// The INI layer on any text. The input's first line, up to the first LF byte, is a write to make:
// section, key and value in UTF-8 separated by the byte 0x1F; the rest is the file, bytes as they
// lie on disk. Reading any key gives a value a read can give; the write changes only its own line,
// reads back as written and leaves every other key as it was.
#include "core/inifile.h"
#include "core/textfile.h"
#include "fuzzcheck.h"

#include <QList>
#include <QPair>

#include <cstddef>
#include <cstdint>

namespace {

// No value holds a line break, so this can only be the fallback.
const QString kMissing = QStringLiteral("\r(missing)\n");

bool hasBreak(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

bool isBlankLike(QChar c)
{
    return c.unicode() <= 32 || c.isSpace();
}

bool enclosedInBlanks(const QString &s)
{
    return !s.isEmpty() && (isBlankLike(s.front()) || isBlankLike(s.back()));
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// A section a file can name in its header line and find again.
bool cleanSection(const QString &s)
{
    return !s.isEmpty() && !hasBreak(s) && !s.contains(QChar(0)) && !s.contains(QLatin1Char(']')) &&
           !enclosedInBlanks(s);
}

// A key whose line reads as that key: not a section or a comment, no '=' of its own.
bool cleanKey(const QString &k)
{
    return !k.isEmpty() && !hasBreak(k) && !k.contains(QChar(0)) && !k.contains(QLatin1Char('=')) &&
           !enclosedInBlanks(k) && !k.startsWith(QLatin1Char('[')) && !k.startsWith(QLatin1Char(';'));
}

// A value that reads back as written, cut to the limit: nothing a read strips off.
bool plainValue(const QString &v)
{
    return !hasBreak(v) && !v.contains(QChar(0)) && !enclosedInBlanks(v) &&
           !(!v.isEmpty() && isQuote(v.front()) && isQuote(v.back()));
}

QString flipAsciiCase(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
        else if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return out;
}

using Name = QPair<QString, QString>;

// Sections and keys as the text names them, to ask for; a rough reading is enough, since only
// what the layer answers is checked.
QList<Name> namesIn(const QString &text)
{
    QList<Name> names;
    QString section;
    bool inSection = false;
    for (const QString &line : splitLines(text)) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            section = t.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = true;
        } else if (inSection && !t.startsWith(QLatin1Char(';')) && t.contains(QLatin1Char('='))) {
            names.append({section, t.left(t.indexOf(QLatin1Char('='))).trimmed()});
            if (names.size() == 8)
                break;
        }
    }
    return names;
}

// Returns what was read, kMissing when nothing.
QString checkRead(const QString &text, const Name &name)
{
    const QString value = IniFile::readFromText(text, name.first, name.second, kMissing);
    if (value == kMissing)
        return value;
    FUZZ_CHECK(value.size() <= IniFile::kMaxValueLength, "a value read is longer than the limit");
    FUZZ_CHECK(!hasBreak(value), "a value read holds a line break");
    fuzzcheck::expectEqual(IniFile::readFromText(text, flipAsciiCase(name.first), flipAsciiCase(name.second), kMissing),
                           value, "names matched with regard to case");
    return value;
}

bool sameName(const Name &a, const Name &b)
{
    return a.first.compare(b.first, Qt::CaseInsensitive) == 0 && a.second.compare(b.second, Qt::CaseInsensitive) == 0;
}

// Lines before and after the write: one line may change, and at most two (a new section with its
// key) may be added; every other line stays where it was.
void checkOnlyItsLine(const QString &before, const QString &after)
{
    const QStringList a = splitLines(before), b = splitLines(after);
    const qsizetype added = b.size() - a.size();
    FUZZ_CHECK(added >= 0 && added <= 2, "a write removed lines or added more than a section and its key");
    qsizetype head = 0;
    while (head < a.size() && a.at(head) == b.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    FUZZ_CHECK(a.size() - head - tail <= 1, "a write changed more than its own line");
}

// `others` are keys of the file with what they read before the write.
void checkWrite(const QString &text, const Name &name, const QString &value, const QList<QPair<Name, QString>> &others)
{
    const QString written = IniFile::writeToText(text, name.first, name.second, value);
    if (hasBreak(name.first) || hasBreak(name.second) || hasBreak(value))
        return; // a break in a name or value makes lines of its own; only not failing is asked then
    checkOnlyItsLine(text, written);
    if (!cleanSection(name.first) || !cleanKey(name.second))
        return;
    if (plainValue(value))
        fuzzcheck::expectEqual(IniFile::readFromText(written, name.first, name.second, kMissing),
                               value.left(IniFile::kMaxValueLength), "a value written did not read back");
    for (const auto &[other, before] : others) {
        if (sameName(other, name))
            continue;
        fuzzcheck::expectEqual(IniFile::readFromText(written, other.first, other.second, kMissing), before,
                               "a write changed another key");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype eol = input.indexOf('\n');
    const QList<QByteArray> parts = eol < 0 ? QList<QByteArray>() : input.left(eol).split('\x1f');
    auto part = [&](int i) { return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString(); };
    const Name wanted{part(0), part(1)};
    const QString value = part(2);
    const QString text = decodeText(eol < 0 ? input : input.mid(eol + 1)).text;

    const QList<Name> names = namesIn(text);
    checkRead(text, wanted);
    QList<QPair<Name, QString>> read;
    for (const Name &name : names)
        read.append({name, checkRead(text, name)});

    checkWrite(text, wanted, value, read);
    // Also over a key the file already has, so that replacing a line is tried as often as adding one.
    if (!names.isEmpty())
        checkWrite(text, names.constFirst(), value, read);
    return 0;
}
