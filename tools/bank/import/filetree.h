#pragma once

#include <QSet>
#include <QString>

// Files put into a new installation: hard links where the file system allows (the sample's pictures and
// films are large and never written in place), copies elsewhere.
namespace FileTree {

// Links or copies `source` to `target`, which must not exist; false when neither works.
bool linkOrCopy(const QString &source, const QString &target);

// Every file below `from` into `to` (made as needed), except the paths relative to `from` in `skip`.
// Throws ImportError naming the file that could not be placed.
void linkOrCopyTree(const QString &from, const QString &to, const QSet<QString> &skip);

// Puts the finished folder `ready` where `target` is: one atomic exchange where the system has it, so a
// crash leaves either the old installation or the new one; the old one is then removed.
void replaceFolder(const QString &ready, const QString &target);

} // namespace FileTree
