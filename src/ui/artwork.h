#pragma once

#include <QString>

// The pictures of the windows themselves (backgrounds, logo, splash, menu icons) lie in the
// installation's media folder, beside the question pictures' folder. A missing one is simply
// not drawn.
QString artworkPath(const QString &name);
