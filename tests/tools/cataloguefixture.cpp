/*
 * Runs a Python fixture script that writes a catalogue workbook and its media into a directory,
 * then loads the expected.json the script leaves there. start() launches the script without
 * waiting and finish() blocks on it, so finish() must follow start(). expected(), rows() and
 * rowsOf() stay empty until finish() has loaded the file.
 */
#include "cataloguefixture.h"

#include "fixturescript.h"

#include <QFile>
#include <QJsonDocument>

void CatalogueFixture::start(const QString &dir, const QStringList &arguments)
{
    m_dir = dir;
    const QString script =
        qEnvironmentVariable("KWERDAL_SOURCE_DIR") + QStringLiteral("/tests/tools/fixtures/official_catalogue.py");
    // Merged channels let finish() report the script's error output through readAll().
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(fixturePython(), QStringList{script, dir} + arguments);
}

QString CatalogueFixture::finish()
{
    // Waits up to 120000 ms; a timeout, a crash or a nonzero exit each return the script's output
    // followed by the process error string.
    if (!m_process.waitForFinished(120000) || m_process.exitStatus() != QProcess::NormalExit ||
        m_process.exitCode() != 0)
        return QStringLiteral("the fixture script failed: ") + QString::fromUtf8(m_process.readAll()) +
               m_process.errorString();
    QFile file(m_dir + QStringLiteral("/expected.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no expected.json in ") + m_dir;
    // A file that does not parse, or holds no object, yields an empty object, which is reported
    // below as not parsing.
    m_expected = QJsonDocument::fromJson(file.readAll()).object();
    return m_expected.isEmpty() ? QStringLiteral("expected.json does not parse") : QString();
}

QJsonArray CatalogueFixture::rowsOf(const QString &category) const
{
    QJsonArray out;
    // Keeps the rows whose "categories" array holds the category string exactly.
    for (const QJsonValue &row : rows())
        if (row.toObject().value(QStringLiteral("categories")).toArray().contains(category))
            out.append(row);
    return out;
}

ImportOptions CatalogueFixture::options(const QString &out, const QString &category, const QString &language) const
{
    ImportOptions options;
    options.workbook = workbook();
    options.out = out;
    options.media = media();
    options.category = category;
    options.language = language;
    options.sample = sampleInstallation();
    options.date = fixtureImportDate();
    return options;
}

QDate fixtureImportDate()
{
    return QDate(2026, 7, 15);
}

QString sampleInstallation()
{
    return qEnvironmentVariable("KWERDAL_SOURCE_DIR") + QStringLiteral("/content");
}
