// Times one import of the official workbook as `kwerdal-bank import` makes it: importBank() over the
// catalogue bench/import_catalogue.py wrote, into a fresh folder, with the sample installation for the
// rest. Prints one JSON object: the wall-clock time, split by the import's own stages, and the peak
// resident memory of the process (VmHWM), with what the process held before the import began.
// scripts/bench starts it once per run, so that each run's peak is its own.
//
// Usage: kwerdal-bench-import CATALOGUE_FOLDER   (katalog.xlsx and media/ inside)

#include "importer.h"
#include "importerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: kwerdal-bench-import CATALOGUE_FOLDER\n", stderr);
        return 2;
    }
    const QString catalogue = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        qFatal("no temporary folder");

    ImportOptions options;
    options.workbook = catalogue + QStringLiteral("/katalog.xlsx");
    options.media = {catalogue + QStringLiteral("/media")};
    options.out = scratch.path() + QStringLiteral("/installation");
    options.sample = qEnvironmentVariable("KWERDAL_BENCH_SAMPLE", QStringLiteral(KWERDAL_SAMPLE_INSTALLATION));
    options.ffmpeg = QStringLiteral("/nonexistent/ffmpeg"); // nothing is to be converted: a conversion would fail

    double readMs = -1, placingStartMs = -1;
    QElapsedTimer clock;
    const qint64 startKb = statusKb("VmHWM");
    clock.start();
    ImportReport report;
    try {
        report = importBank(options, [&](const QString &stage, int done, int total) {
            if (stage.startsWith(QLatin1String("reading")) && done == total && readMs < 0)
                readMs = double(clock.nsecsElapsed()) / 1e6;
            else if (stage.startsWith(QLatin1String("placing")) && placingStartMs < 0)
                placingStartMs = double(clock.nsecsElapsed()) / 1e6;
        });
    } catch (const ImportError &e) {
        std::fprintf(stderr, "import failed: %s\n", qPrintable(e.message));
        return 1;
    }
    const double totalMs = double(clock.nsecsElapsed()) / 1e6;

    int placed = 0;
    for (const PlacementCounts &c : report.placement)
        placed += c.placed;
    const QJsonObject result{
        {"kind", "import"},
        {"total_ms", totalMs},
        {"reading_ms", readMs},
        {"placing_first_ms", placingStartMs},
        {"peak_kb", double(statusKb("VmHWM"))},
        {"start_kb", double(startKb)},
        {"rows", report.rowsRead},
        {"left_out", int(report.leftOut.size())},
        {"placed", placed},
        {"not_placed", int(report.notPlaced.size())},
        {"media_linked", report.mediaLinked},
        {"media_copied", report.mediaCopied + report.mediaExtracted},
        {"media_converted", report.mediaConverted},
        {"media_problems", int(report.mediaMissing.size() + report.mediaAmbiguous.size() + report.mediaFailed.size())}};
    std::puts(QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}
