#include "textfile.h"

#include "cp1250.h"
#include "kwerdalerror.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char m : mark)
        if (static_cast<unsigned char>(bytes.at(i++)) != m)
            return false;
    return true;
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

QByteArray encodeWith(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return {decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3)), TextEncoding::Utf8Bom};
    if (startsWith(bytes, {0xFF, 0xFE}))
        return {decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16LE};
    if (startsWith(bytes, {0xFE, 0xFF}))
        return {decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16BE};
#ifdef Q_OS_WIN
    return {decodeWith(QStringConverter::System, bytes), TextEncoding::AnsiUtf8};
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
        throw KwerdalError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw KwerdalError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return decodeText(bytes);
}

QStringList readTextLines(const QString &path)
{
    return splitLines(readTextFile(path).text);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // flush() before commit(): commit() does not check its own final flush, and a small file that
    // did not fit on the disk would be committed cut short.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw KwerdalError(QStringLiteral("Unable to write to %1").arg(path));
}
