// Repeat lists from the disk: any bytes as the file, loaded by the program's own loader. The entries
// are the file's lines, and saved in the encoding found they load again as the same entries.
#include "core/repeatlist.h"
#include "core/textfile.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// One folder for the whole run, in memory where the system has it, removed at exit.
const QString &folder()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        auto d = std::make_unique<QTemporaryDir>(base + QStringLiteral("/kwerdal-fuzz-XXXXXX"));
        FUZZ_CHECK(d->isValid(), "no temporary folder");
        return d;
    }();
    static const QString path = dir->path() + QLatin1Char('/');
    return path;
}

QByteArray markOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE");
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF");
    default:
        return QByteArray();
    }
}

bool representable(const QStringList &entries, TextEncoding encoding)
{
    // Windows-1250 entries were read from that code page, one character a byte, so it holds them.
    if (encoding == TextEncoding::Ansi1250)
        return true;
    for (const QString &entry : entries)
        if (!fuzzcheck::wellFormed(entry))
            return false;
    return true;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
               "cannot write the temporary file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder() + QStringLiteral("repeat-a.txt");
    writeFile(path, bytes);

    const RepeatListFile loaded = loadRepeatList(path);
    const DecodedText decoded = decodeText(bytes);
    FUZZ_CHECK(loaded.encoding == decoded.encoding, "the loader found another encoding than the decoder");
    fuzzcheck::expectEqual(loaded.entries, splitLines(decoded.text), "the entries are not the lines of the file");
    for (const QString &entry : loaded.entries)
        FUZZ_CHECK(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')), "an entry holds a break");

    const QString copy = folder() + QStringLiteral("repeat-b.txt");
    saveRepeatList(copy, loaded.entries, loaded.encoding);
    QFile saved(copy);
    FUZZ_CHECK(saved.open(QIODevice::ReadOnly), "the saved list cannot be opened");
    const QByteArray savedBytes = saved.readAll();
    saved.close();

    // The file's own form: the mark of its encoding, then every entry followed by CR LF.
    FUZZ_CHECK(savedBytes.startsWith(markOf(loaded.encoding)), "saved without the mark of its encoding");
    const QString savedText = decodeText(savedBytes).text;
    const QString expectedText =
        loaded.entries.isEmpty() ? QString() : loaded.entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (representable(loaded.entries, loaded.encoding)) {
        fuzzcheck::expectEqual(savedText, expectedText, "the saved list is not its entries each ended by CR LF");
        const RepeatListFile again = loadRepeatList(copy);
        FUZZ_CHECK(again.encoding == loaded.encoding, "the list loaded again in another encoding");
        fuzzcheck::expectEqual(again.entries, loaded.entries, "the list loaded again has other entries");
    }
    return 0;
}
