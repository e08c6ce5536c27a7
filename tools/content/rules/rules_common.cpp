#include "rules/rules_common.h"

#include <QPainter>

namespace rules {

Media picture(MediaRegistry &media, const QString &name, std::function<void(QPainter &)> draw)
{
    return media.picture(QStringLiteral("przepisy_%1.jpg").arg(name), [draw](QPainter &p, const QSize &) { draw(p); });
}

VehicleLook look(const QColor &body)
{
    VehicleLook l;
    l.body = body;
    return l;
}

VehicleLook you()
{
    return look(youColour());
}

} // namespace rules
