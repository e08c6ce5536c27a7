#pragma once

#include "importer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// A catalogue workbook with its media, written by tests/tools/fixtures/official_catalogue.py in the layout
// the ministry publishes, and what the script says an import of it must give (its expected.json).
class CatalogueFixture
{
public:
    // Starts the script writing into `dir` with the script's own arguments; finish() waits for it.
    void start(const QString &dir, const QStringList &arguments = {});
    // Empty when the script wrote the fixture, else its error output.
    QString finish();

    QString dir() const { return m_dir; }
    QString workbook() const { return m_dir + QStringLiteral("/katalog.xlsx"); }
    QStringList media() const { return {m_dir + QStringLiteral("/media"), m_dir + QStringLiteral("/media.zip")}; }
    const QJsonObject &expected() const { return m_expected; }
    QJsonArray rows() const { return m_expected.value(QStringLiteral("rows")).toArray(); }
    // The valid rows of the category, as the expectations list them.
    QJsonArray rowsOf(const QString &category) const;

    // The options of an import of this fixture into `out`, with the repository's sample installation.
    ImportOptions options(const QString &out, const QString &category = QStringLiteral("A"),
                          const QString &language = QStringLiteral("pl")) const;

private:
    QString m_dir;
    QJsonObject m_expected;
    QProcess m_process;
};

// The import date every fixture import records.
QDate fixtureImportDate();
QString sampleInstallation();
