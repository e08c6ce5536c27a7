// kwerdal-bank: for people who prepare bank files.
//   kwerdal-bank split       each line of standard input, cut as the program cuts bank lines,
//                            printed as a JSON array of its fields
//   kwerdal-bank check DIR   the bank files in DIR, one line a problem; exit 1 when there is any
//   kwerdal-bank measure DIR how guessable the questions in DIR are, as a report
//   kwerdal-bank import WORKBOOK.xlsx OUT --media PATH [--media PATH ...] [--category A] [--language pl]
//                            the official question bank made into an installation in OUT

#include "core/bankcheck.h"
#include "core/kwerdalerror.h"
#include "core/split.h"
#include "core/textfile.h"
#include "importer.h"
#include "importerror.h"
#include "measurereport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <unistd.h>

namespace {

int usage()
{
    std::fputs("usage: kwerdal-bank split < lines\n"
               "       kwerdal-bank check DIR\n"
               "       kwerdal-bank measure DIR\n"
               "       kwerdal-bank import WORKBOOK.xlsx OUT_FOLDER --media PATH [--media PATH ...]\n"
               "                           [--category A|B|C|D|T] [--language pl|en|de|uk] [--sample DIR]\n",
               stderr);
    return 2;
}

int splitLinesOfInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QStringList lines = splitLines(decodeText(in.readAll()).text);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 2;
    for (const QString &line : lines) {
        const QJsonArray fields = QJsonArray::fromStringList(Split(line));
        out.write(QJsonDocument(fields).toJson(QJsonDocument::Compact));
        out.write("\n");
    }
    return 0;
}

int check(const QString &dir)
{
    const QList<BankProblem> problems = checkBank(dir);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 2;
    for (const BankProblem &p : problems)
        out.write(QStringLiteral("%1:%2: %3\n").arg(p.file).arg(p.line).arg(p.what).toUtf8());
    return problems.isEmpty() ? 0 : 1;
}

int measure(const QString &dir)
{
    QString report;
    try {
        report = measureReport(dir);
    } catch (const KwerdalError &e) {
        std::fprintf(stderr, "kwerdal-bank: %s\n", e.what());
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 2;
    out.write(report.toUtf8());
    return 0;
}

// The sample installation beside an installed tool (bin/../share/kwerdal/content), or an empty string when
// the tool runs from a build tree.
QString installedSample()
{
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/kwerdal/content"));
    return QFileInfo::exists(installed + QStringLiteral("/0wx.dll")) ? QDir::cleanPath(installed) : QString();
}

// The sample installation the rest of an imported one comes from: beside an installed program, else the
// source tree the tool was built from.
QString sampleInstallation()
{
    const QString installed = installedSample();
    return installed.isEmpty() ? QStringLiteral(KWERDAL_SAMPLE_INSTALLATION) : installed;
}

// One line on the terminal that redraws itself; nothing when the output goes to a file.
void showProgress(const QString &stage, int done, int total)
{
    static const bool terminal = ::isatty(STDERR_FILENO);
    static QString lastStage;
    static int lastShare = -1;
    if (!terminal || total <= 0)
        return;
    const int share = int(qint64(done) * 100 / total);
    if (stage == lastStage && share == lastShare && done != total)
        return;
    lastStage = stage;
    lastShare = share;
    const int filled = share * 30 / 100;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(30 - filled, QLatin1Char('.'));
    std::fprintf(stderr, "\r%-28s [%s] %d/%d", stage.toUtf8().constData(), bar.toUtf8().constData(), done, total);
    if (done == total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

int import(const QStringList &args)
{
    ImportOptions options;
    options.sample = sampleInstallation();
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--media") && hasValue)
            options.media << args.at(++i);
        else if (a == QLatin1String("--category") && hasValue)
            options.category = args.at(++i).toUpper();
        else if (a == QLatin1String("--language") && hasValue)
            options.language = args.at(++i).toLower();
        else if (a == QLatin1String("--sample") && hasValue)
            options.sample = args.at(++i);
        else if (a.startsWith(QLatin1String("--")))
            return usage();
        else
            positional << a;
    }
    if (positional.size() != 2 || options.media.isEmpty())
        return usage();
    options.workbook = positional.at(0);
    options.out = positional.at(1);
    ImportReport report;
    try {
        report = importBank(options, showProgress);
    } catch (const ImportError &e) {
        std::fprintf(stderr, "%skwerdal-bank: %s\nNothing was written.\n", ::isatty(STDERR_FILENO) ? "\n" : "",
                     e.message.toUtf8().constData());
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 2;
    out.write(summaryText(report).toUtf8());
    // Installed, the launcher bin/kwerdal beside this tool starts it; in a checkout, scripts/run.
    const QString start = installedSample().isEmpty() ? QStringLiteral("./scripts/run") : QStringLiteral("kwerdal");
    out.write(QStringLiteral("\nThe installation is in %1; start it with %2 %1\n")
                  .arg(QFileInfo(options.out).absoluteFilePath(), start)
                  .toUtf8());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args.at(1) == QLatin1String("split"))
        return splitLinesOfInput();
    if (args.size() == 3 && args.at(1) == QLatin1String("check"))
        return check(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("measure"))
        return measure(args.at(2));
    if (args.size() >= 2 && args.at(1) == QLatin1String("import"))
        return import(args.mid(2));
    return usage();
}
