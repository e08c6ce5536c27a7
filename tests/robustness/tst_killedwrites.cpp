// The program killed while it writes the repeat list or the statistics file, over and over: after
// every kill each file must hold one whole version, the one before or a newer one, never a part
// of one and never nothing.

#include "sandbox.h"
#include "writtenversions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace {

constexpr int kKills = 200;
// The kills stop here even if fewer were made, so a slow machine cannot hold the run.
constexpr qint64 kTimeBudgetMs = 150000;
constexpr int kFewestKills = 60;

bool waitForReady(QProcess &writer)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        if (writer.canReadLine())
            return writer.readLine().trimmed() == "ready";
        if (writer.state() != QProcess::Running)
            return false;
        writer.waitForReadyRead(100);
    }
    return false;
}

} // namespace

class TestKilledWrites : public QObject
{
    Q_OBJECT
private slots:
    void everyFileWholeAfterEachKill();
};

void TestKilledWrites::everyFileWholeAfterEachKill()
{
    Sandbox sandbox;
    const QString listPath = sandbox.userFile("repeat-a.txt");
    const QString statsPath = sandbox.userFile("statsa.ini");
    writeBytes(listPath, repeatListBytes(1));
    writeBytes(statsPath, statsBytes(1));

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill delays drawn with seed %u", seed);
    QRandomGenerator random(seed);

    int listVersion = 1;
    int statsVersion = 1;
    int kills = 0;
    int killsAfterAWrite = 0;
    QElapsedTimer budget;
    budget.start();
    while (kills < kKills && budget.elapsed() < kTimeBudgetMs) {
        QProcess writer;
        writer.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        writer.start(QStringLiteral(KWERDAL_KILLED_WRITER), {});
        QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
        QVERIFY2(waitForReady(writer), "the writer did not start writing");
        QThread::usleep(random.bounded(20001)); // 0–20 ms of writing
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        ++kills;

        const QByteArray list = readBytes(listPath);
        const int v = repeatListVersionOf(list);
        QVERIFY2(v >= listVersion && list == repeatListBytes(v),
                 qPrintable(QStringLiteral("kill %1: the repeat list is not a whole version (last seen %2): \"%3\"")
                                .arg(kills)
                                .arg(listVersion)
                                .arg(QString::fromLatin1(list.left(200).toPercentEncoding()))));
        const QByteArray stats = readBytes(statsPath);
        const int c = statsVersionOf(stats);
        QVERIFY2(c >= statsVersion && stats == statsBytes(c),
                 qPrintable(QStringLiteral("kill %1: the statistics file is not a whole version (last seen %2): \"%3\"")
                                .arg(kills)
                                .arg(statsVersion)
                                .arg(QString::fromLatin1(stats.left(200).toPercentEncoding()))));
        if (v > listVersion || c > statsVersion)
            ++killsAfterAWrite;
        listVersion = v;
        statsVersion = c;
    }
    qInfo("%d kills in %lld ms, %d of them after the writer had written; the list reached version %d, "
          "the counter %d",
          kills, budget.elapsed(), killsAfterAWrite, listVersion, statsVersion);
    QVERIFY2(kills >= kFewestKills, "too few kills in the time allowed to say anything");
    // The kills must land while the writer is busy writing, not before it has begun (a loaded
    // machine may start it late, so a quarter will do).
    QVERIFY2(killsAfterAWrite * 4 > kills, "nearly every kill came before anything was written");

    // Whatever a kill left half-made lies beside the files, not in them; name it if there is any.
    const QStringList leftovers = QDir(sandbox.userFolder())
                                      .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)
                                      .filter(QRegularExpression(QStringLiteral("^(?!repeat-a\\.txt$|statsa\\.ini$)")));
    if (!leftovers.isEmpty())
        qInfo("files left beside the user's files: %s", qPrintable(leftovers.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestKilledWrites)
#include "tst_killedwrites.moc"
