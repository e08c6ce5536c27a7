/*
 * Chooses the interpreter for fixture scripts and runs one script from the source tree's
 * tests/tools/fixtures, passing the output directory as its only argument.
 */
#include "fixturescript.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

QString fixturePython()
{
    // A python3 earlier on PATH (a virtual environment, pyenv) may lack the Debian package's modules.
    const QString debianPython = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debianPython) ? debianPython : QStringLiteral("python3");
}

bool runFixtureScript(const QString &script, const QString &out)
{
    const QString python = fixturePython();
    QProcess process;
    // The script's error output goes straight to the test's own; its standard output is never
    // read.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(python, {qEnvironmentVariable("KWERDAL_SOURCE_DIR") + "/tests/tools/fixtures/" + script, out});
    // A timeout after 120000 ms, a crash or a nonzero exit only warns and returns false, so the
    // caller has to act on the result.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(python), qPrintable(script), qPrintable(process.errorString()));
        return false;
    }
    return true;
}
