/*
 * Places files into a new installation folder and then swaps that folder into place.
 * linkOrCopyTree walks every file below a source tree, hidden ones included, passes over the
 * relative paths it is told to skip, makes the parent folders and hands each file to linkOrCopy,
 * which tries a hard link before a plain copy. replaceFolder then puts the finished folder where
 * the target is: by a plain rename when the target is absent, otherwise by an exchange, or by
 * moving the old folder aside.
 */
#include "filetree.h"

#include "importerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace FileTree {

bool linkOrCopy(const QString &source, const QString &target)
{
    // A hard link shares its bytes with the source and costs no space; it fails across file
    // systems or where links are not supported, and the copy is then tried instead.
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    return QFile::copy(source, target);
}

void linkOrCopyTree(const QString &from, const QString &to, const QSet<QString> &skip)
{
    const QDir root(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = root.relativeFilePath(source);
        // Entries of `skip` are relative to `from` with '/' between folders, as relativeFilePath
        // gives them, e.g. "obrazki_trelka/splash.png".
        if (skip.contains(relative))
            continue;
        const QString target = to + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !linkOrCopy(source, target))
            throw ImportError{QStringLiteral("cannot put %1 into the new installation").arg(source)};
    }
}

void replaceFolder(const QString &ready, const QString &target)
{
    const QByteArray from = QFile::encodeName(ready);
    const QByteArray to = QFile::encodeName(target);
    if (!QFileInfo::exists(target)) {
        if (std::rename(from.constData(), to.constData()) != 0)
            throw ImportError{QStringLiteral("cannot move the new installation to %1: %2")
                                  .arg(target, QString::fromLocal8Bit(std::strerror(errno)))};
        return;
    }
    // After a successful exchange both folders exist throughout: `target` names the new
    // installation and `ready` the old one.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0) {
        // A file system without the exchange: the old folder steps aside first and comes back on failure.
        const QByteArray aside = to + ".old";
        if (QFileInfo::exists(QFile::decodeName(aside)))
            QDir(QFile::decodeName(aside)).removeRecursively();
        if (std::rename(to.constData(), aside.constData()) != 0)
            throw ImportError{
                QStringLiteral("cannot replace %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)))};
        if (std::rename(from.constData(), to.constData()) != 0) {
            // errno is kept before the rename back, which may overwrite it, so the message names
            // why the new folder could not move in.
            const int error = errno;
            std::rename(aside.constData(), to.constData());
            throw ImportError{
                QStringLiteral("cannot replace %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(error)))};
        }
        QDir(QFile::decodeName(aside)).removeRecursively();
        return;
    }
    // `ready` now holds the old installation.
    QDir(ready).removeRecursively();
}

} // namespace FileTree
