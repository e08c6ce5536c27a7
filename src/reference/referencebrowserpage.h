#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The address of a reference page, a file of the media folder of the installation in the given
// folder; a local file's address from whatever folder, the root and odd names included.
QUrl referencePageUrl(const QString &installation, const QString &file);

// A page holding the place of one reference browser (TabSheet3, TabSheet8, TabSheet10): a widget
// named browserName that the browser fills once a page is first opened in it, so that no web engine
// starts before a page must be drawn.
QWidget *createBrowserPage(const char *pageName, const char *browserName);

// The browser of the page, which opens local pages only; made in its place on the first call, which
// loads the web engine if no page has been drawn yet.
QWidget *referenceBrowser(QWidget *page, const char *browserName);
