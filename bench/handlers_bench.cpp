// The program's own handlers, timed beside two baselines each:
//   ours            the handler as the program runs it (a question shown by numerChange, a test drawn
//                   by nowytestClick, a sheet scored by Timer2Timer, a report saved by "Zapisz");
//   reading         for a question, the program's own reading of it alone (readQuestion: the file
//                   read afresh, its one line decoded and split);
//   straightforward the same reading done the plain way: read the whole file, split all lines,
//                   split the line;
//   raw             only reading the bytes of the files concerned (or writing them, for the report).
// The installations hold the bank files alone, so no picture or film is decoded in any row.
// Names are "<row>/<variant>"; scripts/bench turns the JSON output into the table.

#include "app/mainwindow.h"
#include "benchinstallation.h"
#include "core/questionbank.h"
#include "core/reportparameters.h"
#include "core/testdraw.h"
#include "core/userdata.h"
#include "exam/testpage.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QByteArray rawBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The plain way to one field list: read all, split all lines, split the line.
QStringList straightforwardLine(const QString &path, int line)
{
    const QString text = QString::fromUtf8(rawBytes(path));
    const QStringList lines = text.split(QLatin1Char('\n'));
    return lines.at(line).split(QLatin1Char(','));
}

// Lets the screen catch up between iterations, outside the time measured.
void settle(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void stopTestTimers(TestPage *page)
{
    const TestPageControls c = TestPageControls::of(page);
    for (QTimer *timer : {c.Timer9, c.Timer13, c.Timer1, c.Timer3, c.Timer2, c.zegartimer})
        timer->stop();
}

// --- showing a question ---------------------------------------------------------------------

void questionOurs(benchmark::State &state, const QString &dir, int number)
{
    QDir::setCurrent(dir);
    LearningPage *page = form1()->TabSheet2;
    int offset = 0;
    for (auto _ : state) {
        // Two neighbours in turn, so the value really changes and numerChange runs every time.
        offset ^= 1;
        page->findChild<QSpinBox *>("numer")->setValue(number + offset);
        settle(state);
    }
}

// The program's own reading of the question (readQuestion: the line reader, Split), which
// numerChange does beside setting the page.
void questionReading(benchmark::State &state, const QString &dir, int number)
{
    int offset = 0;
    for (auto _ : state) {
        offset ^= 1;
        benchmark::DoNotOptimize(readQuestion(dir, QStringLiteral("A"), number + offset));
    }
}

void questionStraightforward(benchmark::State &state, const QString &dir, int number)
{
    const BankLine where = bankLineOf(QStringLiteral("A"), number);
    const QString path = dir + QLatin1Char('/') + where.file;
    int offset = 0;
    for (auto _ : state) {
        offset ^= 1;
        benchmark::DoNotOptimize(straightforwardLine(path, where.line + offset));
    }
}

void questionRaw(benchmark::State &state, const QString &dir, int number)
{
    const QString path = dir + QLatin1Char('/') + bankLineOf(QStringLiteral("A"), number).file;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawBytes(path));
}

// What numerChange spends on keeping the learning position, by itself.
void positionWrite(benchmark::State &state)
{
    int value = 0;
    for (auto _ : state)
        writeini(QStringLiteral("statsa.ini"), QStringLiteral("last"), QStringLiteral("pytanie"),
                 QString::number(++value % 1463 + 1));
}

// --- drawing a test -------------------------------------------------------------------------

void drawOurs(benchmark::State &state, const QString &dir)
{
    QDir::setCurrent(dir);
    TestPage *page = form1()->TabSheet5;
    for (auto _ : state) {
        page->nowytestClick();
        // Without its timers: the test is dropped before any of them fires.
        state.PauseTiming();
        stopTestTimers(page);
        form1()->state().testtrwa = false;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void drawStraightforward(benchmark::State &state, const QString &dir)
{
    DrawRandom random(20130119);
    for (auto _ : state) {
        const auto numbers = drawTestNumbers(random, QStringLiteral("A"));
        const QStringList basic =
            QString::fromUtf8(rawBytes(dir + QStringLiteral("/0wx.dll"))).split(QLatin1Char('\n'));
        const QStringList special =
            QString::fromUtf8(rawBytes(dir + QStringLiteral("/0wa.dll"))).split(QLatin1Char('\n'));
        QStringList answers;
        for (int k = 1; k <= 32; ++k) {
            const QStringList fields = k <= 20 ? basic.at(numbers[k]).split(QLatin1Char(','))
                                               : special.at(numbers[k] - 1297).split(QLatin1Char(','));
            answers << fields.value(k <= 20 ? 1 : 4) << fields.value(k <= 20 ? 3 : 6);
        }
        benchmark::DoNotOptimize(answers);
    }
}

void drawRaw(benchmark::State &state, const QString &dir)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawBytes(dir + QStringLiteral("/0wx.dll")));
        benchmark::DoNotOptimize(rawBytes(dir + QStringLiteral("/0wa.dll")));
    }
}

// --- scoring a whole sheet ------------------------------------------------------------------

// A test drawn and every slot answered right, ready to be scored from slot 1.
void prepareSheet(const QString &dir)
{
    QDir::setCurrent(dir);
    TestPage *page = form1()->TabSheet5;
    page->nowytestClick();
    stopTestTimers(page);
    RunState &run = form1()->state();
    run.testtrwa = false;
}

void scoringOurs(benchmark::State &state, const QString &dir)
{
    prepareSheet(dir);
    TestPage *page = form1()->TabSheet5;
    RunState &run = form1()->state();
    const QString basic = dir + QStringLiteral("/0wx.dll");
    const QString special = dir + QStringLiteral("/0wa.dll");
    for (auto _ : state) {
        state.PauseTiming();
        run.testtrwa = true;
        run.globalint = 1;
        run.punktow = 0;
        for (int k = 1; k <= 32; ++k)
            run.sheet.odp[k] = run.sheet.prawodp[k];
        state.ResumeTiming();
        for (int k = 1; k <= 32; ++k) {
            // The file of the question on screen, as showing it left it.
            run.filename = k <= 20 ? basic : special;
            page->Timer2Timer(); // slot 32 also ends the test: verdict, counter, history
        }
        state.PauseTiming();
        stopTestTimers(page);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void scoringStraightforward(benchmark::State &state, const QString &dir)
{
    prepareSheet(dir);
    TestSheet sheet = form1()->state().sheet;
    sheet.odp = sheet.prawodp; // every slot answered right, as in ours
    for (auto _ : state) {
        int points = 0;
        for (int k = 1; k <= 32; ++k) {
            const QStringList fields = k <= 20
                                           ? straightforwardLine(dir + QStringLiteral("/0wx.dll"), sheet.pnr[k])
                                           : straightforwardLine(dir + QStringLiteral("/0wa.dll"), sheet.pnr[k] - 1297);
            if (sheet.prawodp[k] == sheet.odp[k])
                points += fields.value(k <= 20 ? 3 : 6).toInt();
        }
        benchmark::DoNotOptimize(points);
    }
}

void scoringRaw(benchmark::State &state, const QString &dir)
{
    for (auto _ : state)
        for (int k = 1; k <= 32; ++k)
            benchmark::DoNotOptimize(
                rawBytes(dir + (k <= 20 ? QStringLiteral("/0wx.dll") : QStringLiteral("/0wa.dll"))));
}

// --- saving the report ----------------------------------------------------------------------

qint64 g_pdfSize = 0;

// An ended test with its report panel, from the sample bank.
void prepareEndedTest(const QString &dir)
{
    QDir::setCurrent(dir);
    TestPage *page = form1()->TabSheet5;
    page->nowytestClick();
    stopTestTimers(page);
    RunState &run = form1()->state();
    for (int k = 1; k <= 20; ++k)
        run.sheet.odp[k] = run.sheet.prawodp[k];
    run.punktow = 50;
    page->koniecClick();
    stopTestTimers(page);
}

// "Zapisz", timed from the moment the learner accepts the file name to the file written.
void reportOurs(benchmark::State &state, const QString &dir, const QString &target)
{
    prepareEndedTest(dir);
    QObject *report = form1()->findChild<QObject *>(QStringLiteral("RvProject1"));
    QElapsedTimer clock;
    for (auto _ : state) {
        bool answered = false;
        std::function<void()> answer = [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(1, answer);
                return;
            }
            dialog->selectFile(target);
            clock.start();
            answered = true;
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as OK calls it
        };
        QTimer::singleShot(0, answer);
        QMetaObject::invokeMethod(report, "AdvSmoothButton76Click", Qt::DirectConnection);
        if (!answered)
            state.SkipWithError("the save dialog was not answered");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    g_pdfSize = QFileInfo(target).size();
    state.counters["pdf_bytes"] = double(g_pdfSize);
}

// The same template filled with the same parameters, printed by QTextDocument straight to a PDF.
void reportStraightforward(benchmark::State &state, const QString &target)
{
    const QString html = QString::fromUtf8(rawBytes(reportTemplatePath()));
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        QTextDocument document;
        document.setHtml(fillReportTemplate(html, reportParameters(form1()->state(), QDateTime::currentDateTime())));
        QPdfWriter writer(target);
        document.print(&writer);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

// Writing as many bytes as our report has, the way the program writes every file.
void reportRaw(benchmark::State &state, const QString &target)
{
    const QByteArray bytes(qMax<qint64>(g_pdfSize, 1), 'x');
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        QSaveFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    Sandbox sandbox; // APPDATA and the current directory, so nothing touches the user's files
    const BenchInstallation sample = sampleInstallation(sandbox, false, false);
    writeBytes(sandbox.userFile(QStringLiteral("repeat-a.txt")), "");
    const QString templateNote = installReportTemplate(sample.dir);

    const QString sampleBank = sandbox.path(QStringLiteral("bank-sample"));
    copyBankFiles(sample.dir, sampleBank);
    const QString bank15k = sandbox.path(QStringLiteral("bank-15000"));
    const QString bank150k = sandbox.path(QStringLiteral("bank-150000"));
    writeGeneratedBank(bank15k, 15000);
    writeGeneratedBank(bank150k, 150000);

    // What scripts/bench prints above the table.
    std::printf("meta sample=%s\n", qPrintable(sample.description));
    std::printf("meta template=%s\n", qPrintable(templateNote));
    for (auto [name, dir] :
         {std::pair{"sample", sampleBank}, std::pair{"15000", bank15k}, std::pair{"150000", bank150k}})
        std::printf("meta bank.%s=0wx.dll %s; 0wa.dll %s\n", name, qPrintable(fileSummary(dir + "/0wx.dll")),
                    qPrintable(fileSummary(dir + "/0wa.dll")));
    std::fflush(stdout);

    QDir::setCurrent(sampleBank);
    createApplicationWindows();
    showMainWindow();
    QMetaObject::invokeMethod(form1(), "AdvSmoothButton24Click", Qt::DirectConnection);
    QCoreApplication::processEvents();

    // Wall-clock time throughout: reading and writing files is most of what is measured.
    auto settings = [](benchmark::internal::Benchmark *b) {
        return b->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    auto timeIn = [&](benchmark::internal::Benchmark *b) { return settings(b)->UseRealTime(); };
    auto timedByHand = [&](benchmark::internal::Benchmark *b) { return settings(b)->UseManualTime(); };
    for (auto [bank, dir] :
         {std::pair{"sample", sampleBank}, std::pair{"15000", bank15k}, std::pair{"150000", bank150k}}) {
        for (auto [kind, number] : {std::pair{"basic", 700}, std::pair{"specialist", 1400}}) {
            const std::string row = std::string("question.") + kind + "/" + bank;
            timeIn(benchmark::RegisterBenchmark((row + "/ours").c_str(), questionOurs, dir, number));
            timeIn(benchmark::RegisterBenchmark((row + "/reading").c_str(), questionReading, dir, number));
            timeIn(
                benchmark::RegisterBenchmark((row + "/straightforward").c_str(), questionStraightforward, dir, number));
            timeIn(benchmark::RegisterBenchmark((row + "/raw").c_str(), questionRaw, dir, number));
        }
    }
    timeIn(benchmark::RegisterBenchmark("position_write/sample/ours", positionWrite));
    timeIn(benchmark::RegisterBenchmark("draw/sample/ours", drawOurs, sampleBank));
    timeIn(benchmark::RegisterBenchmark("draw/sample/straightforward", drawStraightforward, sampleBank));
    timeIn(benchmark::RegisterBenchmark("draw/sample/raw", drawRaw, sampleBank));
    timeIn(benchmark::RegisterBenchmark("scoring/sample/ours", scoringOurs, sampleBank));
    timeIn(benchmark::RegisterBenchmark("scoring/sample/straightforward", scoringStraightforward, sampleBank));
    timeIn(benchmark::RegisterBenchmark("scoring/sample/raw", scoringRaw, sampleBank));
    const QString pdf = sandbox.path(QStringLiteral("raport.pdf"));
    const QString plainPdf = sandbox.path(QStringLiteral("raport-plain.pdf"));
    const QString rawPdf = sandbox.path(QStringLiteral("raport-raw.pdf"));
    timedByHand(benchmark::RegisterBenchmark("report_save/sample/ours", reportOurs, sampleBank, pdf));
    timedByHand(benchmark::RegisterBenchmark("report_save/sample/straightforward", reportStraightforward, plainPdf));
    timedByHand(benchmark::RegisterBenchmark("report_save/sample/raw", reportRaw, rawPdf));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyApplicationWindows();
    return 0;
}
