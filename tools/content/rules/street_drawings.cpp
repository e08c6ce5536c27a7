#include "rules/street_drawings.h"

#include <QPainter>

namespace rules {

void personAt(QPainter &p, const View &v, double x, double z, const QColor &coat, bool reflective, bool whiteCane)
{
    const QPointF foot = project(v, x, z);
    const double s = project(v, x + 1, z).x() - foot.x(); // pixels per metre there
    const double dark = v.night ? 3.2 : 1.0;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50).darker(int(100 * dark)));
    p.drawRect(QRectF(foot.x() - 0.18 * s, foot.y() - 0.85 * s, 0.14 * s, 0.85 * s));
    p.drawRect(QRectF(foot.x() + 0.04 * s, foot.y() - 0.85 * s, 0.14 * s, 0.85 * s));
    p.setBrush(coat.darker(int(100 * dark)));
    p.drawRoundedRect(QRectF(foot.x() - 0.24 * s, foot.y() - 1.5 * s, 0.48 * s, 0.7 * s), 0.08 * s, 0.08 * s);
    p.drawRect(QRectF(foot.x() - 0.32 * s, foot.y() - 1.45 * s, 0.1 * s, 0.55 * s));
    p.drawRect(QRectF(foot.x() + 0.22 * s, foot.y() - 1.45 * s, 0.1 * s, 0.55 * s));
    p.setBrush(QColor(230, 195, 165).darker(int(100 * dark)));
    p.drawEllipse(QPointF(foot.x(), foot.y() - 1.63 * s), 0.13 * s, 0.15 * s);
    if (reflective) {
        p.setBrush(QColor(235, 255, 160));
        for (const QRectF &band : {QRectF(foot.x() - 0.24 * s, foot.y() - 1.2 * s, 0.48 * s, 0.07 * s),
                                   QRectF(foot.x() - 0.19 * s, foot.y() - 0.35 * s, 0.15 * s, 0.06 * s),
                                   QRectF(foot.x() + 0.04 * s, foot.y() - 0.35 * s, 0.15 * s, 0.06 * s)}) {
            if (v.night) {
                QRadialGradient g(band.center(), 0.35 * s);
                g.setColorAt(0, QColor(240, 255, 170, 160));
                g.setColorAt(1, QColor(240, 255, 170, 0));
                p.setBrush(g);
                p.drawEllipse(band.center(), 0.35 * s, 0.2 * s);
                p.setBrush(QColor(235, 255, 160));
            }
            p.drawRect(band);
        }
    }
    if (whiteCane) {
        p.setPen(QPen(QColor(250, 250, 250), qMax(1.5, 0.03 * s)));
        p.drawLine(QPointF(foot.x() + 0.3 * s, foot.y() - 0.95 * s), QPointF(foot.x() + 0.55 * s, foot.y()));
        p.setPen(QPen(QColor(210, 30, 30), qMax(1.5, 0.03 * s)));
        p.drawLine(QPointF(foot.x() + 0.51 * s, foot.y() - 0.15 * s), QPointF(foot.x() + 0.55 * s, foot.y()));
    }
    p.restore();
}

void drawCrest(QPainter &p, View v)
{
    v.crestAt = 45;
    drawView(p, v);
}

void drawRailwayAhead(QPainter &p, const View &v, double z, double barrierDown, int lamp, bool barriers, bool stop)
{
    p.save();
    const double left = laneCentre(v, -1) - 1.75;
    const double right = laneCentre(v, 0) + 1.75;
    auto quad = [&](double x0, double x1, double z0, double z1, const QColor &c) {
        QPolygonF q;
        q << project(v, x0, z0) << project(v, x1, z0) << project(v, x1, z1) << project(v, x0, z1);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(q);
    };
    quad(-60, left, z, z + 4, QColor(150, 135, 115));
    quad(right, 60, z, z + 4, QColor(150, 135, 115));
    quad(left, right, z, z + 4, QColor(150, 150, 146));
    for (double rail : {z + 1.2, z + 2.7})
        quad(-60, 60, rail, rail + 0.12, QColor(60, 60, 66));
    auto post = [&](double x, double zz, bool nearSide) {
        const double s = project(v, x + 1, zz).x() - project(v, x, zz).x();
        if (stop) {
            p.setPen(QPen(QColor(120, 120, 125), qMax(1.0, 0.07 * s)));
            p.drawLine(project(v, x, zz), project(v, x, zz, 3.1));
            drawSignAt(p, v, x, zz, QStringLiteral("B-20"), 0.8);
            const QPointF cross = project(v, x, zz, 3.5);
            drawSign(p, QRectF(cross.x() - 0.55 * s, cross.y() - 0.55 * s, 1.1 * s, 1.1 * s), QStringLiteral("G-3"));
        } else {
            // The crossing lamps hang under the St Andrew's cross.
            p.setPen(QPen(QColor(110, 110, 115), qMax(1.2, 0.1 * s)));
            p.drawLine(project(v, x, zz), project(v, x, zz, 3.3));
            const QPointF lamps = project(v, x, zz, 2.2);
            drawCrossingLamps(p, QRectF(lamps.x() - 0.45 * s, lamps.y() - 0.2 * s, 0.9 * s, 0.4 * s), lamp);
            const QPointF cross = project(v, x, zz, 3.1);
            drawSign(p, QRectF(cross.x() - 0.55 * s, cross.y() - 0.55 * s, 1.1 * s, 1.1 * s), QStringLiteral("G-3"));
        }
        if (barriers) {
            const double pivotX = x - (nearSide ? 0.4 : -0.4);
            const double length = (right - left) / 2 + 0.3;
            const double angle = barrierDown * 3.14159265 / 2;
            const double dir = nearSide ? -1 : 1;
            const QPointF a = project(v, pivotX, zz, 1.0);
            const QPointF b = project(v, pivotX + dir * length * std::sin(angle), zz, 1.0 + length * std::cos(angle));
            p.setPen(QPen(QColor(240, 240, 240), qMax(2.0, 0.12 * s), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a, b);
            QPen red(QColor(210, 20, 20), qMax(2.0, 0.12 * s), Qt::CustomDashLine, Qt::FlatCap);
            red.setDashPattern({2, 2});
            p.setPen(red);
            p.drawLine(a, b);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 80, 85));
            p.drawRect(QRectF(a.x() - 0.15 * s, a.y() - 0.1 * s, 0.3 * s, 1.1 * s));
        }
    };
    post(left - 1.0, z + 6, false);
    post(right + 1.0, z - 1.5, true);
    p.restore();
}

void drawSideStreetDown(QPainter &p, double x, double top, double width)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pavementColour());
    p.drawRect(QRectF(x - width / 2 - 14, top, width + 28, 400));
    p.setBrush(asphaltColour());
    p.drawRect(QRectF(x - width / 2, top - 2, width, 400));
    QPen dash(markingColour(), 2.5, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({5.6, 4});
    p.setPen(dash);
    p.drawLine(QPointF(x, top + 8), QPointF(x, 370));
    p.restore();
}

void drawSideStreetUp(QPainter &p, double x, double bottom, double width)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pavementColour());
    p.drawRect(QRectF(x - width / 2 - 14, -10, width + 28, bottom + 10));
    p.setBrush(asphaltColour());
    p.drawRect(QRectF(x - width / 2, -10, width, bottom + 12));
    QPen dash(markingColour(), 2.5, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({5.6, 4});
    p.setPen(dash);
    p.drawLine(QPointF(x, -10), QPointF(x, bottom - 8));
    p.restore();
}

QPainterPath line(const QPointF &a, const QPointF &b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath curve(const QPointF &a, const QPointF &control, const QPointF &b)
{
    QPainterPath path(a);
    path.quadTo(control, b);
    return path;
}

QPainterPath overtakingPath(double fromX, double y, double otherY, double toX)
{
    QPainterPath path(QPointF(fromX, y));
    path.cubicTo(QPointF(fromX + 40, y), QPointF(fromX + 40, otherY), QPointF(fromX + 80, otherY));
    path.lineTo(toX - 80, otherY);
    path.cubicTo(QPointF(toX - 40, otherY), QPointF(toX - 40, y), QPointF(toX, y));
    return path;
}

} // namespace rules
