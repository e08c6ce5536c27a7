/*
 * Reads the status file of every numbered entry under /proc, keeping each process's parent, VmRSS
 * and VmHWM, then splits the results into this process's own figures and sums over every process
 * whose chain of parents leads back to this one. Entries that are not numbers or cannot be opened
 * are skipped.
 */
#include "processmemory.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <unistd.h>

namespace {

struct Status
{
    int parent = 0;
    qint64 residentKb = 0;
    qint64 peakKb = 0;
};

// Takes the first word after trimming, so " 1234 kB" gives 1234; text that is no number gives 0.
qint64 kilobytes(const QByteArray &value)
{
    return value.trimmed().split(' ').value(0).toLongLong();
}

} // namespace

ProcessMemory processMemory()
{
    QMap<int, Status> processes;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile file(QStringLiteral("/proc/%1/status").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Status status;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("PPid:"))
                status.parent = line.mid(5).trimmed().toInt();
            else if (line.startsWith("VmRSS:"))
                status.residentKb = kilobytes(line.mid(6));
            else if (line.startsWith("VmHWM:"))
                status.peakKb = kilobytes(line.mid(6));
        }
        processes.insert(pid, status);
    }
    ProcessMemory memory;
    const int self = int(getpid());
    for (auto it = processes.cbegin(); it != processes.cend(); ++it) {
        if (it.key() == self) {
            memory.ownResidentKb = it->residentKb;
            memory.ownPeakKb = it->peakKb;
            continue;
        }
        // Climbs parent by parent until it reaches this process, or a pid of 1 or below. A pid
        // missing from the map gives a default Status whose parent is 0, which ends the climb.
        int ancestor = it->parent;
        while (ancestor > 1 && ancestor != self)
            ancestor = processes.value(ancestor).parent;
        if (ancestor == self) {
            ++memory.helpers;
            memory.helpersResidentKb += it->residentKb;
            memory.helpersPeakKb += it->peakKb;
        }
    }
    return memory;
}
