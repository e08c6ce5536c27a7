// The user data folder that will not take a write, met by the whole program at process level:
// a folder of another user (the tests run as root, so the program runs as nobody; without root, a
// folder with mode 0555) and a full disk (a file size limit set with prlimit). Every failed write
// must show the standard error dialog naming the file, the program must go on, and nothing the
// learner had stored may change.

#include "fixtureinstallation.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <pwd.h>
#include <unistd.h>

namespace {

// Larger than the file size limit below, so that rewriting either of them cannot fit.
QByteArray storedStats()
{
    return "[last]\r\npytanie=12\r\n[nauka]\r\npoprawne=3\r\nniepoprawne=4\r\n[egzamin]\r\nzdane=1\r\nniezdane=2\r\n"
           "[stats]\r\nwyniki=10100\r\n; " +
           QByteArray(6000, 'x') + "\r\n";
}

QByteArray storedRepeatList()
{
    QByteArray list = "12\r\n";
    for (int n = 0; n < 1500; ++n)
        list += "1300\r\n";
    return list;
}

constexpr QFile::Permissions kOpenToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// The first folder on the way to path that other users may not pass through; empty when none.
QString closedFolderOnTheWay(const QString &path)
{
    for (QDir dir(path);; dir.cdUp()) {
        if (!QFileInfo(dir.path()).permission(QFile::ExeOther))
            return dir.path();
        if (dir.isRoot())
            return QString();
    }
}

// A copy of the program that another user can start. The build may lie in a folder closed to
// others (a clone in a fresh mktemp -d has mode 0700), where runuser is refused "Permission
// denied" before the program runs; the copy lies in a folder of its own beside the sandbox. Our
// libraries are linked statically, so the program needs nothing else from the build.
QString copyForAnotherUser(const QString &program, const QTemporaryDir &folder)
{
    const QString copy = folder.filePath(QFileInfo(program).fileName());
    if (!QFile::copy(program, copy) || !QFile::setPermissions(copy, kOpenToAll) ||
        !QFile::setPermissions(folder.path(), kOpenToAll))
        return QString();
    return copy;
}

constexpr int kFileSizeLimit = 4096;
constexpr int kCriticalIcon = 3; // QMessageBox::Critical, the icon of the error dialog

struct Step
{
    QJsonObject report;
    QStringList dialogTexts() const
    {
        QStringList texts;
        for (const QJsonValue &dialog : report.value("dialogs").toArray())
            texts << dialog.toObject().value("text").toString();
        return texts;
    }
};

} // namespace

class TestUnwritable : public QObject
{
    Q_OBJECT
private slots:
    void everyWriteRefused_data();
    void everyWriteRefused();
};

void TestUnwritable::everyWriteRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("folder of another user") << "folder";
    QTest::newRow("full disk") << "disk";
}

void TestUnwritable::everyWriteRefused()
{
    QFETCH(QString, how);
    const bool root = geteuid() == 0;

    Sandbox sandbox;
    // The installation must be readable by the other user too.
    QVERIFY(QFile::setPermissions(sandbox.root(), kOpenToAll));
    writeFixtureInstallation(sandbox);
    writeBytes(sandbox.userFile("statsa.ini"), storedStats());
    writeBytes(sandbox.userFile("repeat-a.txt"), storedRepeatList());
    const QStringList storedFiles =
        QDir(sandbox.userFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString program = QStringLiteral(KWERDAL_UNWRITABLE_SESSION);
    QStringList arguments;
    QTemporaryDir home; // the other user's own home, which it may write
    QVERIFY(home.isValid());
    QTemporaryDir programFolder;
    QVERIFY(programFolder.isValid());
    if (how == QLatin1String("folder")) {
        if (root) {
            // Permission bits do not stop root; another user is stopped by them.
            const passwd *nobody = getpwnam("nobody");
            QVERIFY2(nobody, "there is no user nobody to run the program as");
            QCOMPARE(chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid), 0);
            program = copyForAnotherUser(program, programFolder);
            QVERIFY2(!program.isEmpty(), "cannot copy the program for another user");
            const QString closed = closedFolderOnTheWay(programFolder.path());
            QVERIFY2(closed.isEmpty(), qPrintable(closed + " is closed to other users"));
            arguments = {"-u", "nobody", "--", program};
            program = QStringLiteral("runuser");
            environment.insert("HOME", home.path());
            environment.remove("XDG_RUNTIME_DIR");
        } else {
            QVERIFY(QFile::setPermissions(sandbox.userFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                                    QFile::ExeGroup | QFile::ReadOther |
                                                                    QFile::ExeOther));
        }
    } else {
        arguments = {QStringLiteral("--fsize=%1").arg(kFileSizeLimit), "--", program};
        program = QStringLiteral("prlimit");
    }

    QProcess session;
    session.setProcessEnvironment(environment);
    session.setWorkingDirectory(sandbox.root());
    session.setProcessChannelMode(QProcess::SeparateChannels);
    session.start(program, arguments);
    QVERIFY2(session.waitForStarted(10000), qPrintable(program + ": " + session.errorString()));
    // Inside the test function's two minutes; runuser hands SIGTERM on to the program, so a hung
    // program does not outlive the test.
    const bool finished = session.waitForFinished(90000);
    if (!finished) {
        session.terminate();
        if (!session.waitForFinished(10000))
            session.kill();
    }
    const QByteArray out = session.readAllStandardOutput();
    const QByteArray err = session.readAllStandardError();
    QFile::setPermissions(sandbox.userFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(finished, "the program did not finish");

    QMap<QString, Step> steps;
    QString lastBegun;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("begin "))
            lastBegun = QString::fromUtf8(line.mid(6));
        else if (line.startsWith('{')) {
            const QJsonObject report = QJsonDocument::fromJson(line).object();
            steps[report.value("step").toString()] = Step{report};
        }
    }
    const QString ending =
        session.exitStatus() == QProcess::CrashExit
            ? QStringLiteral("killed by %1").arg(QString::fromLocal8Bit(strsignal(session.exitCode())))
            : QStringLiteral("exit code %1").arg(session.exitCode());
    QVERIFY2(session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0,
             qPrintable(QStringLiteral("the program ended during \"%1\", %2\n%3")
                            .arg(lastBegun, ending, QString::fromLocal8Bit(err.right(1500)))));
    QVERIFY2(out.contains("\nalive\n"), "the program stopped handling events");

    // Nothing stored was lost or changed, and nothing was added beside it.
    for (const auto &[name, stored] :
         {std::pair{"statsa.ini", storedStats()}, std::pair{"repeat-a.txt", storedRepeatList()}}) {
        const QByteArray now = readBytes(sandbox.userFile(name));
        QVERIFY2(now == stored, qPrintable(QStringLiteral("%1 changed: %2 bytes stored, %3 bytes now%4")
                                               .arg(name)
                                               .arg(stored.size())
                                               .arg(now.size())
                                               .arg(stored.startsWith(now) ? ", the rest cut off" : "")));
    }
    QCOMPARE(QDir(sandbox.userFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), storedFiles);

    const QString statsRefused = "Unable to write to " + sandbox.userFile("statsa.ini") + ".";
    const QString listRefused = "Unable to write to " + sandbox.userFile("repeat-a.txt") + ".";
    const QString leaveWithoutList =
        QStringLiteral("Nie można zapisać listy pytań do powtórki. Zamknąć program bez zapisania listy?");
    const struct
    {
        const char *step;
        QStringList dialogs;
    } expected[] = {
        {"category", {statsRefused}}, // the learning position
        {"draw", {}},
        {"question", {}},
        {"end", {statsRefused}}, // the test counted
        {"learning", {}},
        {"check", {statsRefused}},                  // the answer counted
        {"close", {listRefused, leaveWithoutList}}, // the list saved on the way out; the learner stays
        {"statistics", {}},
    };
    for (const auto &e : expected) {
        QVERIFY2(steps.contains(e.step), e.step);
        const QJsonObject &report = steps[e.step].report;
        QVERIFY2(!report.contains("missing"), qPrintable(report.value("missing").toString()));
        QCOMPARE(steps[e.step].dialogTexts(), e.dialogs);
        for (const QJsonValue &dialog : report.value("dialogs").toArray()) {
            // Every error dialog, and the question whether to leave without the list.
            const bool question = dialog.toObject().value("text").toString() == leaveWithoutList;
            QCOMPARE(dialog.toObject().value("title").toString(),
                     question ? QStringLiteral("Kwerdal") : QStringLiteral("Kwerdal 2012"));
            QCOMPARE(dialog.toObject().value("icon").toInt(), question ? 0 : kCriticalIcon);
        }
    }
    // The program went on: the list was loaded and kept, a test was drawn and shown and ended, the
    // window stayed open after the failed close (the question was not answered Yes), and the
    // statistics page opened after that.
    QCOMPARE(steps["category"].report.value("repeat").toArray().size(), 1501);
    QVERIFY(steps["draw"].report.value("testtrwa").toBool());
    QVERIFY(steps["question"].report.value("question").toString().startsWith("Pytanie podstawowe "));
    QVERIFY(!steps["end"].report.value("testtrwa").toBool());
    QCOMPARE(steps["check"].report.value("repeat").toArray().size(), 1501);
    QVERIFY(steps["close"].report.value("visible").toBool());
    QCOMPARE(steps["statistics"].report.value("page").toString(), QStringLiteral("TabSheet6"));
}

QTEST_GUILESS_MAIN(TestUnwritable)
#include "tst_unwritable.moc"
