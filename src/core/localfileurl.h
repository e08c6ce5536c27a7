#pragma once

#include <QString>
#include <QUrl>

// The address of a local file, for the web views, the film player and the report's pictures.
// Paths here are joined from folders that may be the root, so one may begin with "//"; as an
// address that would name a network share (host "obrazki_trelka" for "//obrazki_trelka/…")
// instead of a file on this machine, so the path is cleaned before it becomes an address.
QUrl localFileUrl(const QString &path);

// The same for a file given relative to a folder.
QUrl localFileUrl(const QString &folder, const QString &relative);

// Whether an address stays on this machine: a file here, or content a page already holds (data:,
// blob:). A file address that names a host is a network share, and so is remote.
bool isLocalAddress(const QUrl &url);
