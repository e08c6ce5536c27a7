/*
 * Builds the installations the benchmarks run over, inside a sandbox. sampleInstallation uses the
 * folder named by KWERDAL_BENCH_SAMPLE when it holds 0wx.dll, and otherwise writes the fixture
 * installation into the sandbox root. copyBankFiles and writeGeneratedBank make folders that hold
 * bank files alone. installReportTemplate puts a report template at reportTemplatePath().
 * enterSampleInstallation chains these steps and then changes the process's current directory, so
 * relative paths opened afterwards resolve inside the installation.
 */
#include "benchinstallation.h"

#include "core/userdata.h"
#include "fixtureinstallation.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Bank files that copyBankFiles looks for; any that the source lacks is skipped without error.
const char *const kBankFiles[] = {"0wx.dll", "0wa.dll", "02x.dll", "02xc.dll", "bazad.txt", "bazat.txt"};

QString sampleFolder()
{
    // An unset or empty variable, or a folder without 0wx.dll, yields an empty string, which
    // sampleInstallation takes as "no sample".
    const QString named = qEnvironmentVariable("KWERDAL_BENCH_SAMPLE");
    if (!named.isEmpty() && QFileInfo(named + QStringLiteral("/0wx.dll")).isFile())
        return QFileInfo(named).absoluteFilePath();
    return {};
}

QByteArray referencePage()
{
    QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Znaki ostrzegawcze</title>"
                      "<style>body{font-family:sans-serif} td{border:1px solid #999;padding:4px}</style></head>"
                      "<body><h1>Znaki ostrzegawcze</h1><table>";
    // Forty rows, A-1 to A-40, all with the same text.
    for (int n = 1; n <= 40; ++n)
        html += "<tr><td>A-" + QByteArray::number(n) +
                "</td><td>Znak ostrzega o miejscu, w którym kierujący powinien zachować szczególną "
                "ostrożność.</td></tr>";
    return html + "</table></body></html>";
}

// One of the same shape as the sample's: a header, the 32 slots in two tables, the result.
QByteArray standInTemplate()
{
    QByteArray html = "<html><head><meta charset=\"utf-8\"><style>td{font-size:11pt} th{font-size:9pt}</style>"
                      "</head><body><p><b>Raport z testu</b></p><p>Kategoria {{kategoria}}, {{czas}}</p>";
    // Slots 1–20 go in the first table and 21–32 in the second; slot 7, for example, gets
    // {{pnr7}}, {{prawodp7}} and {{odp7}}.
    for (auto [first, last] : {std::pair{1, 20}, std::pair{21, 32}}) {
        html += "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\">"
                "<tr><th>Nr</th><th>Pytanie</th><th>Prawidłowa</th><th>Udzielona</th></tr>";
        for (int k = first; k <= last; ++k) {
            const QByteArray n = QByteArray::number(k);
            html += "<tr><td>" + n + "</td><td>{{pnr" + n + "}}</td><td>{{prawodp" + n + "}}</td><td>{{odp" + n +
                    "}}</td></tr>";
        }
        html += "</table>";
    }
    return html + "<p>Punktów: {{punktow}}</p><p>Wynik: <b>{{wynik}}</b></p></body></html>";
}

} // namespace

BenchInstallation sampleInstallation(const Sandbox &sandbox, bool withFilm, bool withReferencePage)
{
    const QString sample = sampleFolder();
    if (!sample.isEmpty())
        return {sample, QStringLiteral("sample installation (%1)").arg(QDir(sample).dirName())};
    // The fixture is written only when there is no sample; withReferencePage has no effect on a
    // sample folder.
    writeFixtureInstallation(sandbox, withFilm);
    if (withReferencePage)
        writeBytes(sandbox.path(QStringLiteral("obrazki_trelka/ostrzegawcze.htm")), referencePage());
    return {sandbox.root(), QStringLiteral("the tests' fixture installation (the sample installation is not there)")};
}

void copyBankFiles(const QString &from, const QString &to)
{
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(to);
    for (const char *name : kBankFiles) {
        const QString source = from + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo(source).isFile())
            writeBytes(to + QLatin1Char('/') + QLatin1String(name), readBytes(source));
    }
}

void writeGeneratedBank(const QString &dir, int lines)
{
    QDir().mkpath(dir);
    // Only the basic file starts with a UTF-8 byte order mark; the specialist file does not.
    QByteArray basic = "\xEF\xBB\xBF"
                       "naglowek\r\n";
    QByteArray specialist = "naglowek\r\n";
    // Starting at 1 and stopping below `lines`, together with the header, gives exactly `lines`
    // lines per file: 15000 yields the header plus 14999 questions. For n = 4 the basic line gets
    // N (n is even) and a last field of 1 + 4 % 3 = 2, so that field cycles through 1..3.
    for (int n = 1; n < lines; ++n) {
        const QByteArray number = QByteArray::number(n);
        basic += "\"Czy w sytuacji przedstawionej na obrazku masz obowiązek ustąpić pierwszeństwa pojazdowi "
                 "nadjeżdżającemu z prawej strony? (" +
                 number + ")\"," + (n % 2 ? "T" : "N") + ",\"p" + number + ".jpg\"," + QByteArray::number(1 + n % 3) +
                 "\r\n";
        specialist += "\"Jaką najwyższą prędkość wolno ci rozwinąć motocyklem na tej drodze poza obszarem "
                      "zabudowanym? (" +
                      number +
                      ")\",\"50 km/h, bo tak stanowi znak ustawiony przed skrzyżowaniem.\","
                      "\"90 km/h, jeśli żaden znak nie stanowi inaczej.\","
                      "\"110 km/h, gdy droga ma dwa pasy ruchu w każdym kierunku.\",B,\"s" +
                      number + ".jpg\"," + QByteArray::number(1 + n % 3) + "\r\n";
    }
    writeBytes(dir + QStringLiteral("/0wx.dll"), basic);
    writeBytes(dir + QStringLiteral("/0wa.dll"), specialist);
}

QString installReportTemplate(const QString &sampleDir)
{
    const QString own = sampleDir + QStringLiteral("/userdata/testy.rav");
    const bool hasOwn = QFileInfo(own).isFile();
    writeBytes(reportTemplatePath(), hasOwn ? readBytes(own) : standInTemplate());
    return hasOwn ? QStringLiteral("the sample installation's template")
                  : QStringLiteral("a stand-in template of the same shape (the sample's is not there)");
}

QString fileSummary(const QString &path)
{
    const QByteArray bytes = readBytes(path);
    // Lines are counted as '\n' bytes, so a last line with no newline is not counted; sizes round
    // to the nearest KB, so 1536 bytes gives (1536 + 512) / 1024 = 2.
    return QStringLiteral("%1 lines, %2 KB").arg(bytes.count('\n')).arg((bytes.size() + 512) / 1024);
}

QString enterSampleInstallation(const Sandbox &sandbox)
{
    const BenchInstallation installation = sampleInstallation(sandbox, true, true);
    // Five empty repeat lists, for the letters a, b, c, d and t.
    for (const char *letter : {"a", "b", "c", "d", "t"})
        writeBytes(sandbox.userFile(QStringLiteral("repeat-%1.txt").arg(QLatin1String(letter))), "");
    installReportTemplate(installation.dir);
    // This is process-wide, so every later relative path resolves against the installation.
    QDir::setCurrent(installation.dir);
    return installation.dir;
}
