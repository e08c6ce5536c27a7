// The B/C drawing kit: cars, lorries, trailers and people from the side.

#include "specialist/drawings_bc/bc_kit.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace bcdraw::detail {

void carSide(QPainter &p, const QPointF &g, qreal s, const QColor &body, int dir)
{
    Side v(p, g, s, dir);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(2.15, 0), 2.3, 0.1);
    QPainterPath shell;
    shell.moveTo(0.0, -0.32);
    shell.lineTo(-0.02, -0.92);
    shell.quadTo(0.1, -1.06, 0.55, -1.08);
    shell.lineTo(1.05, -1.12);
    shell.quadTo(1.35, -1.46, 1.7, -1.47);
    shell.lineTo(2.7, -1.47);
    shell.quadTo(2.95, -1.44, 3.2, -1.08);
    shell.lineTo(4.05, -0.96);
    shell.quadTo(4.32, -0.9, 4.33, -0.62);
    shell.lineTo(4.3, -0.34);
    shell.closeSubpath();
    p.setBrush(body);
    p.setPen(QPen(body.darker(150), 0.03));
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    QPainterPath win;
    win.moveTo(1.18, -1.1);
    win.quadTo(1.42, -1.4, 1.72, -1.41);
    win.lineTo(2.66, -1.41);
    win.quadTo(2.86, -1.38, 3.06, -1.1);
    win.closeSubpath();
    p.drawPath(win);
    p.setBrush(body);
    p.drawRect(QRectF(2.05, -1.42, 0.07, 0.33));
    p.setPen(QPen(body.darker(140), 0.025));
    p.drawLine(QPointF(2.1, -1.08), QPointF(2.1, -0.42));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 160));
    p.drawRect(QRectF(4.18, -0.86, 0.14, 0.14));
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(-0.03, -0.9, 0.1, 0.16));
    v.wheelAt(0.82, 0.32);
    v.wheelAt(3.42, 0.32);
}

void lorrySide(QPainter &p, const QPointF &g, qreal s, int dir, Body body, const QColor &cab)
{
    Side v(p, g, s, dir);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(4.5, 0), 4.8, 0.14);
    p.setBrush(QColor(46, 46, 50));
    p.drawRect(QRectF(0.2, -1.25, 8.6, 0.3));
    switch (body) {
    case Body::Box:
    case Body::Curtain:
        p.setBrush(body == Body::Box ? kBox : QColor(70, 130, 190));
        p.setPen(QPen(QColor(120, 120, 116), 0.04));
        p.drawRect(QRectF(0, -3.9, 6.7, 2.65));
        if (body == Body::Curtain)
            for (int i = 1; i < 8; ++i)
                p.drawLine(QPointF(i * 0.84, -3.85), QPointF(i * 0.84, -1.3));
        p.setPen(Qt::NoPen);
        break;
    case Body::Flatbed:
        p.setBrush(QColor(120, 110, 96));
        p.drawRect(QRectF(0, -1.45, 6.7, 0.22));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(6.55, -2.6, 0.15, 1.2));
        break;
    case Body::Tanker: {
        p.setBrush(QColor(210, 214, 220));
        p.setPen(QPen(QColor(120, 124, 130), 0.04));
        p.drawRoundedRect(QRectF(0.1, -3.3, 6.5, 2.1), 1.0, 1.0);
        p.setPen(Qt::NoPen);
        break;
    }
    }
    QPainterPath c;
    c.moveTo(6.9, -0.95);
    c.lineTo(6.9, -3.4);
    c.lineTo(8.55, -3.4);
    c.quadTo(8.9, -3.3, 8.95, -2.7);
    c.lineTo(9.0, -0.95);
    c.closeSubpath();
    p.setBrush(cab);
    p.setPen(QPen(cab.darker(150), 0.04));
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(QRectF(7.9, -3.15, 0.85, 0.95));
    p.setBrush(cab.darker(130));
    p.drawRect(QRectF(7.05, -2.2, 0.06, 1.1));
    p.setBrush(QColor(255, 236, 160));
    p.drawRect(QRectF(8.86, -1.45, 0.14, 0.2));
    p.setBrush(kInk);
    p.drawRect(QRectF(8.95, -3.0, 0.12, 0.55));
    v.wheelAt(1.7, 0.5);
    v.wheelAt(2.85, 0.5);
    v.wheelAt(7.95, 0.5);
}

void tractorSide(QPainter &p, const QPointF &g, qreal s, int dir, const QColor &cab, bool coupled)
{
    Side v(p, g, s, dir);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(3.0, 0), 3.2, 0.14);
    p.setBrush(QColor(46, 46, 50));
    p.drawRect(QRectF(0.0, -1.15, 5.9, 0.3));
    if (!coupled) {
        p.setBrush(QColor(70, 70, 76));
        p.drawRect(QRectF(1.3, -1.35, 1.4, 0.2));
    }
    QPainterPath c;
    c.moveTo(3.9, -0.95);
    c.lineTo(3.9, -3.5);
    c.lineTo(5.55, -3.5);
    c.quadTo(5.9, -3.4, 5.95, -2.8);
    c.lineTo(6.0, -0.95);
    c.closeSubpath();
    p.setBrush(cab);
    p.setPen(QPen(cab.darker(150), 0.04));
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(QRectF(4.9, -3.25, 0.85, 0.95));
    p.setBrush(QColor(255, 236, 160));
    p.drawRect(QRectF(5.86, -1.5, 0.14, 0.2));
    p.setBrush(kInk);
    p.drawRect(QRectF(5.95, -3.1, 0.12, 0.55));
    v.wheelAt(1.5, 0.5);
    v.wheelAt(4.9, 0.5);
}

void semitrailerSide(QPainter &p, const QPointF &g, qreal s, int dir, Body body, bool onLegs)
{
    Side v(p, g, s, dir);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(6.8, 0), 7.0, 0.14);
    p.setBrush(QColor(46, 46, 50));
    p.drawRect(QRectF(0.0, -1.4, 13.6, 0.22));
    if (body == Body::Tanker) {
        p.setBrush(QColor(210, 214, 220));
        p.setPen(QPen(QColor(120, 124, 130), 0.04));
        p.drawRoundedRect(QRectF(0.2, -3.5, 13.0, 2.15), 1.05, 1.05);
        p.setPen(Qt::NoPen);
    } else if (body == Body::Flatbed) {
        p.setBrush(QColor(120, 110, 96));
        p.drawRect(QRectF(0, -1.55, 13.6, 0.2));
    } else {
        p.setBrush(body == Body::Box ? kBox : QColor(70, 130, 190));
        p.setPen(QPen(QColor(120, 120, 116), 0.04));
        p.drawRect(QRectF(0, -4.0, 13.6, 2.6));
        if (body == Body::Curtain)
            for (int i = 1; i < 14; ++i)
                p.drawLine(QPointF(i * 0.97, -3.95), QPointF(i * 0.97, -1.45));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(QColor(80, 80, 86));
    p.drawRect(QRectF(9.6, -1.25, 0.14, onLegs ? 1.25 : 0.55));
    if (onLegs)
        p.drawRect(QRectF(9.45, -0.1, 0.45, 0.1));
    p.drawRect(QRectF(12.35, -1.22, 0.12, 0.12)); // kingpin
    v.wheelAt(1.6, 0.5);
    v.wheelAt(2.9, 0.5);
    v.wheelAt(4.2, 0.5);
}

void drawbarTrailerSide(QPainter &p, const QPointF &g, qreal s, int dir)
{
    Side v(p, g, s, dir);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(3.4, 0), 3.6, 0.14);
    p.setBrush(QColor(46, 46, 50));
    p.drawRect(QRectF(0.2, -1.35, 6.5, 0.22));
    p.drawRect(QRectF(6.5, -0.95, 1.4, 0.12));
    p.setBrush(kBox);
    p.setPen(QPen(QColor(120, 120, 116), 0.04));
    p.drawRect(QRectF(0, -3.9, 6.8, 2.55));
    p.setPen(Qt::NoPen);
    v.wheelAt(1.5, 0.5);
    v.wheelAt(5.3, 0.5);
}

void boxTrailerSide(QPainter &p, const QPointF &g, qreal s, int dir)
{
    Side v(p, g, s, dir);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(1.2, 0), 1.4, 0.08);
    p.setBrush(QColor(60, 62, 66));
    p.drawRect(QRectF(2.0, -0.52, 1.1, 0.08));
    p.setBrush(QColor(150, 156, 162));
    p.setPen(QPen(QColor(90, 94, 100), 0.03));
    p.drawRect(QRectF(0.0, -1.0, 2.05, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(-0.02, -0.62, 0.08, 0.1));
    v.wheelAt(1.0, 0.28);
}

void caravanSide(QPainter &p, const QPointF &g, qreal s, int dir)
{
    Side v(p, g, s, dir);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(2.6, 0), 2.8, 0.1);
    p.setBrush(QColor(60, 62, 66));
    p.drawRect(QRectF(4.6, -0.52, 1.3, 0.09));
    QPainterPath b;
    b.moveTo(0, -0.45);
    b.lineTo(0, -2.4);
    b.quadTo(0.05, -2.55, 0.3, -2.55);
    b.lineTo(4.3, -2.55);
    b.quadTo(4.8, -2.5, 4.85, -1.6);
    b.lineTo(4.85, -0.45);
    b.closeSubpath();
    p.setBrush(QColor(246, 246, 242));
    p.setPen(QPen(QColor(150, 150, 146), 0.03));
    p.drawPath(b);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 200));
    p.drawRect(QRectF(0, -1.05, 4.85, 0.12));
    p.setBrush(kGlass);
    p.drawRoundedRect(QRectF(0.5, -2.05, 1.1, 0.6), 0.1, 0.1);
    p.drawRoundedRect(QRectF(3.2, -2.05, 1.0, 0.6), 0.1, 0.1);
    p.setBrush(QColor(220, 220, 214));
    p.setPen(QPen(QColor(150, 150, 146), 0.03));
    p.drawRect(QRectF(1.95, -2.2, 0.7, 1.65));
    p.setPen(Qt::NoPen);
    v.wheelAt(2.6, 0.3);
}

void personSide(QPainter &p, const QPointF &feet, qreal s, const QColor &coat)
{
    p.save();
    p.translate(feet);
    p.scale(s, s);
    p.setPen(QPen(QColor(50, 50, 60), 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0.05, -0.85));
    p.drawLine(QPointF(0.15, 0), QPointF(0.1, -0.85));
    p.setPen(QPen(coat, 0.32, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.08, -0.9), QPointF(0.08, -1.42));
    p.setPen(QPen(coat.darker(120), 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.1, -1.4), QPointF(0.2, -0.95));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(0.08, -1.64), 0.13, 0.15);
    p.restore();
}

void warningTriangle(QPainter &p, const QPointF &base, qreal h)
{
    p.save();
    QPolygonF t;
    t << QPointF(base.x(), base.y() - h) << QPointF(base.x() + h * 0.58, base.y())
      << QPointF(base.x() - h * 0.58, base.y());
    p.setPen(QPen(QColor(120, 20, 20), qMax(1.0, h / 30)));
    p.setBrush(QColor(226, 36, 30));
    p.drawPolygon(t);
    QPolygonF inner;
    inner << QPointF(base.x(), base.y() - h * 0.62) << QPointF(base.x() + h * 0.3, base.y() - h * 0.14)
          << QPointF(base.x() - h * 0.3, base.y() - h * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(inner);
    p.restore();
}

} // namespace bcdraw::detail
