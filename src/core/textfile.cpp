#include "core/textfile.h"

#include "core/cp1250.h"
#include "core/kwerdalerror.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>
#include <optional>

namespace {

struct ByteOrderMark
{
    TextEncoding encoding;
    qsizetype length;
};

std::optional<ByteOrderMark> byteOrderMark(QByteArrayView head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark{TextEncoding::Utf8Bom, 3};
    if (head.startsWith("\xFF\xFE"))
        return ByteOrderMark{TextEncoding::Utf16LE, 2};
    if (head.startsWith("\xFE\xFF"))
        return ByteOrderMark{TextEncoding::Utf16BE, 2};
    return std::nullopt;
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes, bool *failed = nullptr)
{
    // ConvertInitialBom: a second mark after the one we dropped is data, not a mark. Stateless:
    // the whole file comes in one call, so a sequence cut off at its end is broken; a decoder
    // that keeps state would hold it back for a next call and drop it without an error, and a
    // Windows-1250 file whose only Polish letter is its last byte would pass for UTF-8.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (failed)
        *failed = decoder.hasError();
    return text;
}

QString decodeUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // Half a code unit at the end is broken and shown as such; the converter would mark it only
    // when whole units come before it, so a line read alone would differ from the same line of
    // the whole file.
    QString text = decodeWith(encoding, bytes.first(bytes.size() / 2 * 2));
    if (bytes.size() % 2 != 0)
        text += QChar(QChar::ReplacementCharacter);
    return text;
}

// Bytes that follow the mark, if any, in an encoding already known.
QString decodeAs(TextEncoding encoding, QByteArrayView bytes)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return decodeWith(QStringConverter::Utf8, bytes);
    case TextEncoding::Utf16LE:
        return decodeUtf16(QStringConverter::Utf16LE, bytes);
    case TextEncoding::Utf16BE:
        return decodeUtf16(QStringConverter::Utf16BE, bytes);
    case TextEncoding::Ansi1250:
        return decodeCp1250(bytes.toByteArray());
    case TextEncoding::AnsiUtf8:
        break;
    }
#ifdef Q_OS_WIN
    return decodeWith(QStringConverter::System, bytes);
#else
    return decodeWith(QStringConverter::Utf8, bytes);
#endif
}

[[noreturn]] void throwCannotOpen(const QString &path, const QString &reason)
{
    throw KwerdalError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

// Follows the lines of a text as its bytes go by, cut as splitLines cuts them, and keeps the bytes
// of one of them.
class LineFinder
{
public:
    LineFinder(int index, TextEncoding encoding)
        : m_index(index)
        , m_unit(encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2 : 1)
        , m_bigEndian(encoding == TextEncoding::Utf16BE)
    {
    }

    qsizetype unitSize() const { return m_unit; }

    // Whole code units, in the order of the file.
    void take(QByteArrayView part)
    {
        m_lf = m_cr = -1;
        const qsizetype size = part.size();
        qsizetype at = 0;
        while (at < size && !m_complete) {
            if (m_afterCR) {
                m_afterCR = false;
                if (unitAt(part, at) == u'\n') { // CR LF is one break
                    at += m_unit;
                    continue;
                }
            }
            const qsizetype brk = findBreak(part, at);
            if (m_line == m_index)
                m_bytes.append(part.sliced(at, brk - at));
            if (brk == size)
                return;
            if (m_line == m_index) {
                m_complete = true;
                return;
            }
            ++m_line;
            m_afterCR = unitAt(part, brk) == u'\r';
            at = brk + m_unit;
        }
    }

    // An odd last byte of a UTF-16 file: half a unit, still part of the last line.
    void takeTail(QByteArrayView tail)
    {
        if (!m_complete && m_line == m_index)
            m_bytes.append(tail);
    }

    // The break after the line has gone by, so nothing later changes it.
    bool complete() const { return m_complete; }

    // At the end of the file: whether there is such a line. A last line without a break counts
    // when it holds anything.
    bool found() const { return m_complete || (m_line == m_index && !m_bytes.isEmpty()); }

    const QByteArray &bytes() const { return m_bytes; }

private:
    char16_t unitAt(QByteArrayView part, qsizetype at) const
    {
        if (m_unit == 1)
            return static_cast<unsigned char>(part[at]);
        const auto first = static_cast<unsigned char>(part[at]), second = static_cast<unsigned char>(part[at + 1]);
        return m_bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }

    // The first CR or LF at or after `from`, or the end of the part.
    qsizetype findBreak(QByteArrayView part, qsizetype from)
    {
        if (m_unit == 2) {
            qsizetype at = from;
            while (at < part.size() && unitAt(part, at) != u'\r' && unitAt(part, at) != u'\n')
                at += 2;
            return at;
        }
        // Where each of the two was last found stays valid until passed, so a file that breaks its
        // lines with one of them only is not searched for the other again at every line.
        auto next = [&](qsizetype &found, char c) {
            if (found < from) {
                const void *hit = std::memchr(part.data() + from, c, size_t(part.size() - from));
                found = hit ? static_cast<const char *>(hit) - part.data() : part.size();
            }
            return found;
        };
        return qMin(next(m_lf, '\n'), next(m_cr, '\r'));
    }

    const qint64 m_index;
    const qsizetype m_unit;
    const bool m_bigEndian;
    qint64 m_line = 0; // lines begun before the current one
    bool m_afterCR = false;
    bool m_complete = false;
    qsizetype m_lf = -1, m_cr = -1;
    QByteArray m_bytes;
};

QByteArray encodeWith(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    if (const std::optional<ByteOrderMark> mark = byteOrderMark(bytes))
        return {decodeAs(mark->encoding, QByteArrayView(bytes).sliced(mark->length)), mark->encoding};
#ifdef Q_OS_WIN
    return {decodeAs(TextEncoding::AnsiUtf8, bytes), TextEncoding::AnsiUtf8};
#else
    bool notUtf8 = false;
    QString text = decodeWith(QStringConverter::Utf8, bytes, &notUtf8);
    if (!notUtf8)
        return {text, TextEncoding::AnsiUtf8};
    return {decodeCp1250(bytes), TextEncoding::Ansi1250};
#endif
}

QByteArray encodeText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8();
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE", 2) + encodeWith(QStringConverter::Utf16LE, text);
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF", 2) + encodeWith(QStringConverter::Utf16BE, text);
    case TextEncoding::Ansi1250:
        return encodeCp1250(text);
    case TextEncoding::AnsiUtf8:
        break;
    }
#ifdef Q_OS_WIN
    return encodeWith(QStringConverter::System, text);
#else
    return text.toUtf8();
#endif
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

DecodedText readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throwCannotOpen(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwCannotOpen(path, file.errorString());
    return decodeText(bytes);
}

QStringList readTextLines(const QString &path)
{
    return splitLines(readTextFile(path).text);
}

QString readTextLine(const QString &path, int index)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throwCannotOpen(path, file.errorString());
    return readTextLine(file, path, index);
}

QString readTextLine(QIODevice &device, const QString &path, int index, qsizetype chunk)
{
    QByteArray buffer;
    qsizetype held = 0; // bytes read and not yet taken, at the front of the buffer
    bool atEnd = false;
    auto readMore = [&] {
        if (buffer.size() < held + chunk)
            buffer.resize(held + chunk);
        const qint64 got = device.read(buffer.data() + held, chunk);
        if (got < 0)
            throwCannotOpen(path, device.errorString());
        held += got;
        atEnd = got == 0;
    };
    while (held < 3 && !atEnd)
        readMore();

    const std::optional<ByteOrderMark> mark = byteOrderMark(QByteArrayView(buffer.constData(), held));
#ifdef Q_OS_WIN
    const bool judgeUtf8 = false; // the system's code page, whatever the bytes
#else
    const bool judgeUtf8 = !mark;
#endif
    bool utf8 = true;
    LineFinder finder(index, mark ? mark->encoding : TextEncoding::AnsiUtf8);
    qsizetype from = mark ? mark->length : 0;
    for (;;) {
        // Only whole code units are taken. While the bytes may still be UTF-8 the part also ends
        // after an ASCII byte, which no UTF-8 sequence holds, so no sequence is judged cut in two.
        qsizetype cut = held;
        if (finder.unitSize() == 2) {
            cut = from + (held - from) / 2 * 2;
        } else if (judgeUtf8 && utf8 && !atEnd) {
            cut = from;
            for (qsizetype i = held; i > from; --i) {
                if (static_cast<unsigned char>(buffer.at(i - 1)) < 0x80) {
                    cut = i;
                    break;
                }
            }
        }
        const QByteArrayView part(buffer.constData() + from, cut - from);
        if (judgeUtf8 && utf8)
            utf8 = part.isValidUtf8();
        finder.take(part);
        if (atEnd) {
            finder.takeTail(QByteArrayView(buffer.constData() + cut, held - cut));
            break;
        }
        if (finder.complete() && !judgeUtf8)
            break;
        if (cut > 0) {
            std::memmove(buffer.data(), buffer.constData() + cut, size_t(held - cut));
            held -= cut;
        }
        from = 0;
        readMore();
    }

    if (!finder.found())
        throwListIndexError(index);
    TextEncoding encoding = mark ? mark->encoding : TextEncoding::AnsiUtf8;
    if (judgeUtf8 && !utf8)
        encoding = TextEncoding::Ansi1250;
    return decodeAs(encoding, finder.bytes());
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // flush() before commit(): commit() does not check its own final flush, and a small file that
    // did not fit on the disk would be committed cut short.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw KwerdalError(QStringLiteral("Unable to write to %1").arg(path));
}
