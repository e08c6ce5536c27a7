#pragma once

#include <QStringList>

// The faces we ship inside the program: Gelasio, regular and bold.
QStringList shippedCaptionFonts();

// Our captions ask for "Georgia", which Linux systems rarely have; the fallback they would get has
// other widths and breaks lines and buttons that were laid out for Georgia. This registers the
// given font files with the application and makes "Georgia" resolve to their family wherever the
// system has no Georgia of its own. A file that cannot be loaded is left out with a warning, and
// captions fall back as before. Call once the application object exists, before any window.
void installCaptionFonts(const QStringList &files = shippedCaptionFonts());
