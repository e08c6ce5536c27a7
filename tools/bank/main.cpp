// kwerdal-bank: for people who prepare bank files.
//   kwerdal-bank split       each line of standard input, cut as the program cuts bank lines,
//                            printed as a JSON array of its fields
//   kwerdal-bank check DIR   the bank files in DIR, one line a problem; exit 1 when there is any
//   kwerdal-bank measure DIR how guessable the questions in DIR are, as a report

#include "bankcheck.h"
#include "kwerdalerror.h"
#include "measurereport.h"
#include "split.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: kwerdal-bank split < lines\n"
               "       kwerdal-bank check DIR\n"
               "       kwerdal-bank measure DIR\n",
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
    return usage();
}
