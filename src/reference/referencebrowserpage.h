#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The address of a reference page, a file of the media folder of the installation in the given
// folder; a local file's address from whatever folder, the root and odd names included.
QUrl referencePageUrl(const QString &installation, const QString &file);

// A page holding one reference browser that opens local pages only (TabSheet3, TabSheet8, TabSheet10).
QWidget *createBrowserPage(const char *pageName, const char *browserName);
