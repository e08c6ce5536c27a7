#pragma once

#include <QString>

class Sandbox;

// The installations the benchmarks run over, all under one sandbox (its root is also the user
// data parent, APPDATA).
struct BenchInstallation
{
    QString dir;         // the current directory of the program
    QString description; // what it is, for the table
};

// The sample installation: the folder named by KWERDAL_BENCH_SAMPLE (the content folder) when it
// holds a question bank; otherwise the tests' fixture installation, which has the same number of
// questions, written into the sandbox. `withReferencePage` adds a page of road signs to the
// fixture, which has none of its own; `withFilm` gives it its film.
BenchInstallation sampleInstallation(const Sandbox &sandbox, bool withFilm, bool withReferencePage);

// The sample installation (with its film and a reference page) made the current directory, with the
// user data folder as an installer leaves it: five empty repeat lists and the report template.
// Returns the installation's folder.
QString enterSampleInstallation(const Sandbox &sandbox);

// The bank files of an installation alone, copied to `to`: showing a question there costs all it
// costs except decoding a picture or a film, which are not there.
void copyBankFiles(const QString &from, const QString &to);

// A bank whose basic and category A files both have `lines` lines, in `dir`.
void writeGeneratedBank(const QString &dir, int lines);

// The report template into the user data folder: the sample installation's own when it has one,
// otherwise one of the same shape (a header, the 32 slots in two tables, the result).
QString installReportTemplate(const QString &sampleDir);

// The size of a file in bytes and its lines, for the table.
QString fileSummary(const QString &path);
