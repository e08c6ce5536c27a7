// kwerdal-content: writes the sample installation — bank files, reference pages, the report
// template, and (unless --text-only) every picture and film — from the fact tables and drawings
// of this folder.
//
//   kwerdal-content OUTDIR [--text-only] [--partial] [--review FILE]
//
// --review writes the review table: every question of the bank files with its number, right answer,
// media, what the media shows and the legal basis of the answer, tab-separated.
// --partial lays out what there is even when pools are short or pages are missing (while the
// content is being written); the finished content never needs it.

#include "assembler.h"
#include "content.h"
#include "core/questionbank.h"
#include "core/split.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

const char *const kPageNames[] = {
    "ostrzegawcze.htm", "zakazu.htm",    "nakazu.htm",   "informacyjne.htm", "kierunku.htm", "uzupelniajace.htm",
    "tabliczki.htm",    "dodatkowe.htm", "poziome.htm",  "swietlne.htm",     "yaris.htm",    "clio.htm",
    "grandepunto.htm",  "micra.htm",     "fabia.htm",    "kontrolki.htm",    "kodeks.html",  "kierowanie-ruchem.htm",
    "predkosci.htm",    "taryfmand.htm", "taryfpkt.htm",
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The media file names the bank lines give, read back as the program reads them.
QSet<QString> namedMedia(const BankFiles &bank)
{
    QSet<QString> named;
    for (auto it = bank.files.cbegin(); it != bank.files.cend(); ++it) {
        const int field = it.key() == basicBankFileName() ? BasicField::Media : ChoiceField::Media;
        const QStringList lines = it.value().split(QStringLiteral("\r\n"));
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList fields = Split(lines.at(i));
            if (field < fields.size())
                named.insert(fields.at(field));
        }
    }
    return named;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs fonts, and fonts need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool textOnly = args.removeAll(QStringLiteral("--text-only")) > 0;
    const bool partial = args.removeAll(QStringLiteral("--partial")) > 0;
    QString reviewFile;
    if (const int at = int(args.indexOf(QStringLiteral("--review"))); at >= 0 && at + 1 < args.size()) {
        reviewFile = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() != 1) {
        std::fputs("usage: kwerdal-content OUTDIR [--text-only] [--partial] [--review FILE]\n", stderr);
        return 2;
    }
    const QString out = QDir(args.first()).absolutePath();

    ContentParts parts;
    MediaRegistry media;
    for (const auto &[name, part] : contentParts())
        part(parts, media);

    const BankFiles bank = assembleBank(parts);
    media.keepOnlyQuestionMedia(namedMedia(bank));
    QStringList problems = bank.problems;
    QStringList pageNames;
    for (const PageFile &page : parts.pages)
        pageNames << page.name;
    for (const char *name : kPageNames)
        if (!pageNames.contains(QLatin1String(name)))
            problems << QStringLiteral("missing reference page %1").arg(QLatin1String(name));
    if (parts.reportTemplate.isEmpty())
        problems << QStringLiteral("missing report template");
    for (const QString &line : bank.report)
        std::printf("%s\n", qPrintable(line));
    for (const QString &problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    if (!problems.isEmpty() && !partial)
        return 1;

    bool ok = true;
    for (auto it = bank.files.cbegin(); it != bank.files.cend(); ++it)
        ok &= writeFile(out + QLatin1Char('/') + it.key(), it.value().toUtf8());
    for (const PageFile &page : parts.pages)
        ok &= writeFile(out + QStringLiteral("/obrazki_trelka/") + page.name, page.html.toUtf8());
    if (!parts.reportTemplate.isEmpty())
        ok &= writeFile(out + QStringLiteral("/userdata/testy.rav"), parts.reportTemplate.toUtf8());
    if (!reviewFile.isEmpty())
        ok &= writeFile(reviewFile, (bank.review.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!textOnly)
        ok &= media.writeAll(out + QStringLiteral("/obrazki_trelka"));
    std::printf("%d pictures, %d films%s\n", media.pictureCount(), media.filmCount(),
                textOnly ? " (not written: --text-only)" : "");
    return ok ? 0 : 1;
}
