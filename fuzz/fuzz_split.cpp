// Bank lines: Split must take any line, and lists built the way a bank file writes them must come
// back field for field.
#include "core/split.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Every field quoted, inner quotes doubled: the form that holds any text but NUL.
QString quotedLine(const QStringList &fields)
{
    QStringList quoted;
    for (QString field : fields)
        quoted.append(QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'));
    return quoted.join(QLatin1Char(','));
}

// A field that needs no quotes: nothing at or below the blank, no comma, no opening quote.
QString plainField(const QString &field)
{
    QString plain;
    for (const QChar c : field)
        if (c.unicode() > 32 && c != QLatin1Char(','))
            plain.append(c);
    while (plain.startsWith(QLatin1Char('"')))
        plain.remove(0, 1);
    return plain;
}

void checkLine(const QString &line)
{
    QStringList list{QStringLiteral("left over")};
    Split(line, list);
    fuzzcheck::expectEqual(list, Split(line), "the list form and the value form differ");

    const qsizetype nul = line.indexOf(QChar(0));
    if (nul >= 0)
        fuzzcheck::expectEqual(list, Split(line.left(nul)), "text after NUL changed the fields");
    for (const QString &field : std::as_const(list))
        FUZZ_CHECK(!field.contains(QChar(0)), "a field holds NUL");

    // Fields written back quoted read the same again.
    if (!list.isEmpty())
        fuzzcheck::expectEqual(Split(quotedLine(list)), list, "quoting the fields changed them");

    // NUL can be in no field, so it serves to cut the input into any list of fields.
    const QStringList fields = line.split(QChar(0));
    fuzzcheck::expectEqual(Split(quotedLine(fields)), fields, "quoted fields did not come back");

    QStringList plain;
    for (const QString &field : fields)
        plain.append(plainField(field));
    // A single empty field is an empty line, which has no fields at all.
    if (plain != QStringList{QString()})
        fuzzcheck::expectEqual(Split(plain.join(QLatin1Char(','))), plain, "unquoted fields did not come back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    checkLine(QString::fromUtf8(chars, qsizetype(size)));
    // The same bytes as UTF-16 code units reach every character, lone surrogates included.
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    checkLine(units);
    return 0;
}
