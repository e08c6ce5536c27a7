#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// How a text file was stored, so that a file written back keeps the form it was read in.
enum class TextEncoding {
    AnsiUtf8, // no byte order mark, valid UTF-8 (what "ANSI" is on a UTF-8 system)
    Ansi1250, // no byte order mark, not UTF-8: the Polish code page
    Utf8Bom,
    Utf16LE,
    Utf16BE,
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::AnsiUtf8;
};

// A byte order mark picks its encoding and is dropped; without one the bytes are read in the
// ANSI code page.
DecodedText decodeText(const QByteArray &bytes);

// The text in the given encoding, with that encoding's byte order mark where it has one.
QByteArray encodeText(const QString &text, TextEncoding encoding);

// Lines broken at CR, LF or CR LF; a last line without a break counts, a final break adds no
// empty line; nothing is trimmed.
QStringList splitLines(const QString &text);

// The whole file, decoded. A file that cannot be read fails with
// "Cannot open file "<path>". <reason>".
DecodedText readTextFile(const QString &path);

// The lines of a whole file, as readTextFile and splitLines give them.
QStringList readTextLines(const QString &path);

// The line with `index` of a file, the same as readTextLines(path) gives at that index, without
// decoding or keeping the other lines. The file is read afresh; once a byte order mark has settled
// the encoding, reading stops at the end of the line, otherwise every byte is read, since every
// byte decides between UTF-8 and Windows-1250. Beyond the last line: "List index out of bounds (N)".
QString readTextLine(const QString &path, int index);

// The same from an open device, read `chunk` bytes at a time; `path` names it in errors.
constexpr qsizetype kTextLineChunk = 64 * 1024;
QString readTextLine(QIODevice &device, const QString &path, int index, qsizetype chunk = kTextLineChunk);

// Writes the whole file at once: the old file stays as it was unless the new one is complete.
// Failure: "Unable to write to <path>".
void writeFileAtomically(const QString &path, const QByteArray &bytes);
