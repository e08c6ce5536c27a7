#include "ui/mainlayout.h"

#include <cmath>

namespace {

// Round half to even, as the window layout has always done it.
int nearest(double x)
{
    const double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return int(2.0 * std::round(x / 2.0));
    return int(r);
}

} // namespace

MainPanelPlacement placeMainPanel(int width, int height)
{
    MainPanelPlacement p;
    p.ceilLeft = nearest(width / 2.0 - kMainPanelWidth / 2.0);
    p.ceilTop = nearest(height / 2.0 - kMainPanelHeight / 2.0);
    p.left = p.ceilLeft;
    p.top = p.ceilTop - 35;
    p.minimizeButton = QPoint(p.left + 1050, p.top - 20);
    p.closeButton = QPoint(p.left + 1070, p.top - 20);
    p.diagnostics = {
        QStringLiteral("form1.width=%1").arg(width), QStringLiteral("ceilleft=%1").arg(p.ceilLeft),
        QStringLiteral("panel.left=%1").arg(p.left), QStringLiteral("form1.Heigh=%1").arg(height),
        QStringLiteral("ceiltop=%1").arg(p.ceilTop), QStringLiteral("panel.top=%1").arg(p.top),
    };
    return p;
}
