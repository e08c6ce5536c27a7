// The text loader: any bytes under any byte order mark, broken UTF-8 and UTF-16 included. What is
// read must be what the bytes say, a file written back in the encoding found must read the same,
// the lines must be the text cut at its breaks, and one line read alone must be that same line.
#include "core/kwerdalerror.h"
#include "core/textfile.h"
#include "fuzzcheck.h"

#include <QBuffer>
#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <iconv.h>

namespace {

// Well-formed UTF-8 by RFC 3629, written here so that the decoder is not its own judge.
bool validUtf8(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length;
        char32_t code, least;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

bool asciiOnly(QByteArrayView bytes)
{
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}

// Code units in the given byte order; an odd last byte is left out.
QString units(QByteArrayView bytes, bool littleEndian)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        text.append(QChar(littleEndian ? char16_t(a | b << 8) : char16_t(a << 8 | b)));
    }
    return text;
}

// The characters Windows-1250 holds, from the C library's converter rather than our table. Bytes
// the code page leaves undefined stand for the control character of the same number.
const QSet<char16_t> &cp1250Characters()
{
    static const QSet<char16_t> characters = [] {
        QSet<char16_t> set;
        for (char16_t c = 0; c < 0x80; ++c)
            set.insert(c);
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
        FUZZ_CHECK(cd != iconv_t(-1), "the C library has no Windows-1250 converter");
        for (int b = 0x80; b <= 0xFF; ++b) {
            char in = char(b);
            char16_t out = 0;
            char *inp = &in;
            char *outp = reinterpret_cast<char *>(&out);
            size_t inLeft = 1, outLeft = 2;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            set.insert(iconv(cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1) ? char16_t(b) : out);
        }
        iconv_close(cd);
        return set;
    }();
    return characters;
}

bool cp1250Holds(const QString &text)
{
    for (const QChar c : text)
        if (!cp1250Characters().contains(c.unicode()))
            return false;
    return true;
}

const char *name(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::AnsiUtf8:
        return "ANSI as UTF-8";
    case TextEncoding::Ansi1250:
        return "Windows-1250";
    case TextEncoding::Utf8Bom:
        return "UTF-8 with mark";
    case TextEncoding::Utf16LE:
        return "UTF-16 LE";
    case TextEncoding::Utf16BE:
        return "UTF-16 BE";
    }
    return "?";
}

void expectEncoding(TextEncoding actual, TextEncoding expected, const char *what)
{
    if (actual == expected)
        return;
    std::fprintf(stderr, "property broken: %s\n  actual:   %s\n  expected: %s\n", what, name(actual), name(expected));
    std::abort();
}

void checkDecoding(const QByteArray &bytes)
{
    const DecodedText decoded = decodeText(bytes);
    const QByteArrayView view(bytes);

    if (view.startsWith("\xEF\xBB\xBF")) {
        expectEncoding(decoded.encoding, TextEncoding::Utf8Bom, "UTF-8 mark not recognised");
        const QByteArrayView rest = view.sliced(3);
        if (validUtf8(rest))
            FUZZ_CHECK(decoded.text.toUtf8() == rest, "valid UTF-8 after the mark read wrongly");
        else
            FUZZ_CHECK(decoded.text.contains(QChar::ReplacementCharacter), "broken UTF-8 read without a trace");
    } else if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        const bool little = view.startsWith("\xFF\xFE");
        expectEncoding(decoded.encoding, little ? TextEncoding::Utf16LE : TextEncoding::Utf16BE,
                       "UTF-16 mark not recognised");
        const QString expected = units(view.sliced(2), little);
        if (bytes.size() % 2 == 0)
            fuzzcheck::expectEqual(decoded.text, expected, "UTF-16 read wrongly");
        else // the odd last byte is marked as broken
            fuzzcheck::expectEqual(decoded.text, expected + QChar(QChar::ReplacementCharacter),
                                   "UTF-16 with an odd last byte read wrongly");
    } else if (validUtf8(view)) {
        expectEncoding(decoded.encoding, TextEncoding::AnsiUtf8, "valid UTF-8 without a mark not taken as UTF-8");
        FUZZ_CHECK(decoded.text.toUtf8() == bytes, "UTF-8 without a mark read wrongly");
    } else {
        expectEncoding(decoded.encoding, TextEncoding::Ansi1250, "bytes that are not UTF-8 not taken as Windows-1250");
        FUZZ_CHECK(decoded.text.size() == bytes.size(), "Windows-1250 is one character a byte");
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes.at(i));
            const char16_t c = decoded.text.at(i).unicode();
            FUZZ_CHECK(b < 0x80 ? c == b : (c >= 0x80 && cp1250Characters().contains(c)),
                       "a byte read as a character Windows-1250 does not have");
        }
    }

    // Written back in the encoding found, the file reads the same; where nothing was broken it is
    // the same file byte for byte.
    const QByteArray written = encodeText(decoded.text, decoded.encoding);
    const DecodedText again = decodeText(written);
    expectEncoding(again.encoding, decoded.encoding, "the encoding changed on writing back");
    fuzzcheck::expectEqual(again.text, decoded.text, "the text changed on writing back");
    bool intact = true;
    switch (decoded.encoding) {
    case TextEncoding::Utf8Bom:
        intact = validUtf8(view.sliced(3));
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        intact = bytes.size() % 2 == 0;
        break;
    default:
        break;
    }
    if (intact)
        FUZZ_CHECK(written == bytes, "an intact file changed on writing back");
}

// Any text written in any encoding that can hold it comes back.
void checkEncoding(const QString &text)
{
    const bool wellFormed = fuzzcheck::wellFormed(text);
    for (const TextEncoding encoding : {TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        if (!wellFormed)
            break;
        const DecodedText back = decodeText(encodeText(text, encoding));
        expectEncoding(back.encoding, encoding, "text written with a mark read back in another encoding");
        fuzzcheck::expectEqual(back.text, text, "text written with a mark read back changed");
    }
    // Without a mark a leading U+FEFF would itself be the mark.
    if (wellFormed && !text.startsWith(QChar(0xFEFF))) {
        const DecodedText back = decodeText(encodeText(text, TextEncoding::AnsiUtf8));
        expectEncoding(back.encoding, TextEncoding::AnsiUtf8, "UTF-8 written without a mark read back otherwise");
        fuzzcheck::expectEqual(back.text, text, "UTF-8 written without a mark read back changed");
    }
    // Windows-1250 that happens to be valid UTF-8 is read as UTF-8: a file without a mark cannot
    // tell, so only the other two cases must come back.
    if (cp1250Holds(text)) {
        const QByteArray bytes = encodeText(text, TextEncoding::Ansi1250);
        FUZZ_CHECK(bytes.size() == text.size(), "Windows-1250 is one byte a character");
        const DecodedText back = decodeText(bytes);
        if (asciiOnly(bytes) || !validUtf8(bytes)) {
            fuzzcheck::expectEqual(back.text, text, "Windows-1250 read back changed");
            expectEncoding(back.encoding, asciiOnly(bytes) ? TextEncoding::AnsiUtf8 : TextEncoding::Ansi1250,
                           "Windows-1250 read back in another encoding");
        }
    }
}

// The lines are the text cut at CR, LF and CR LF, with nothing lost or added.
void checkLines(const QString &text)
{
    const QStringList lines = splitLines(text);
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), "a line holds a break");
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString joined = lines.join(QLatin1Char('\n'));
    if (normalised.endsWith(QLatin1Char('\n')))
        joined += QLatin1Char('\n');
    fuzzcheck::expectEqual(joined, normalised, "the lines are not the text cut at its breaks");
}

// A line read alone, in parts of any size, is the line the whole text cut into lines has at that
// index; beyond either end it is the list index error.
void checkOneLine(const QByteArray &bytes)
{
    const QStringList lines = splitLines(decodeText(bytes).text);
    const int count = int(lines.size());
    for (const qsizetype chunk : {qsizetype(1 + bytes.size() % 7), kTextLineChunk}) {
        for (const int index : {-1, 0, 1, count / 2, count - 1, count, count + 1}) {
            QByteArray copy = bytes;
            QBuffer device(&copy);
            device.open(QIODevice::ReadOnly);
            try {
                const QString line = readTextLine(device, QStringLiteral("bank"), index, chunk);
                FUZZ_CHECK(index >= 0 && index < count, "a line beyond the end was read");
                fuzzcheck::expectEqual(line, lines.at(index), "a line read alone differs from the whole file's");
            } catch (const KwerdalError &e) {
                FUZZ_CHECK(index < 0 || index >= count, "a line that is there was not read");
                fuzzcheck::expectEqual(e.message(), QStringLiteral("List index out of bounds (%1)").arg(index),
                                       "a line beyond the end failed with another error");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkDecoding(bytes);
    const QString text = decodeText(bytes).text;
    checkEncoding(text);
    checkLines(text);
    checkOneLine(bytes);
    return 0;
}
