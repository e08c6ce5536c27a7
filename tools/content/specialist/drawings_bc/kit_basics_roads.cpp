// The B/C drawing kit: lettering, arrows and labels, the sky, the road ahead seen from the
// driver's seat, and vehicles from above.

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

void text(QPainter &p, const QRectF &r, const QString &s, qreal px, const QColor &c, int flags, bool bold)
{
    kit::text(p, r, s, px, c, flags | Qt::TextWordWrap, bold);
}

void tag(QPainter &p, const QPointF &centre, const QString &s, qreal px, const QColor &bg, const QColor &fg)
{
    p.save();
    p.setFont(sansPixels(px, true));
    const QFontMetricsF fm(p.font());
    const qreal w = fm.horizontalAdvance(s) + px;
    const qreal h = fm.height() + px * 0.35;
    const QRectF r(centre.x() - w / 2, centre.y() - h / 2, w, h);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(bg);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(fg);
    p.drawText(r, Qt::AlignCenter, s);
    p.restore();
}

void arrow(QPainter &p, const QPointF &a, const QPointF &b, const QColor &c, qreal w, qreal head)
{
    p.save();
    const qreal ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    const QPointF dir(std::cos(ang), std::sin(ang));
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b - dir * head * 0.7);
    QPolygonF tip;
    tip << b << b - QPointF(std::cos(ang - 0.42), std::sin(ang - 0.42)) * head
        << b - QPointF(std::cos(ang + 0.42), std::sin(ang + 0.42)) * head;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tip);
    p.restore();
}

void curvedArrow(QPainter &p, const QPointF &a, const QPointF &ctrl, const QPointF &b, const QColor &c, qreal w,
                 qreal head)
{
    p.save();
    const qreal ang = std::atan2(b.y() - ctrl.y(), b.x() - ctrl.x());
    const QPointF dir(std::cos(ang), std::sin(ang));
    QPainterPath path(a);
    path.quadTo(ctrl, b - dir * head * 0.6);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPolygonF tip;
    tip << b << b - QPointF(std::cos(ang - 0.42), std::sin(ang - 0.42)) * head
        << b - QPointF(std::cos(ang + 0.42), std::sin(ang + 0.42)) * head;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tip);
    p.restore();
}

void dimension(QPainter &p, const QPointF &a, const QPointF &b, const QString &label, const QColor &c)
{
    arrow(p, (a + b) / 2, a, c, 2, 10);
    arrow(p, (a + b) / 2, b, c, 2, 10);
    if (!label.isEmpty())
        tag(p, (a + b) / 2, label, 13);
}

void sky(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    kit::verticalGradient(p, r, top, bottom);
}

void cloud(QPainter &p, const QPointF &c, qreal s)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c, 34 * s, 12 * s);
    p.drawEllipse(c + QPointF(-18 * s, -6 * s), 18 * s, 12 * s);
    p.drawEllipse(c + QPointF(12 * s, -9 * s), 20 * s, 14 * s);
    p.restore();
}

void wheel(QPainter &p, const QPointF &c, qreal r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(150, 154, 160));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setBrush(QColor(90, 94, 100));
    p.drawEllipse(c, r * 0.18, r * 0.18);
    p.restore();
}

QPolygonF strip(const View &v, qreal x1, qreal x2, qreal z1, qreal z2, qreal h)
{
    return QPolygonF() << v.at(x1, z1, h) << v.at(x2, z1, h) << v.at(x2, z2, h) << v.at(x1, z2, h);
}

void fillStrip(QPainter &p, const View &v, qreal x1, qreal x2, const QColor &c, qreal z1, qreal z2)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(strip(v, x1, x2, z1, z2));
}

void solidLine(QPainter &p, const View &v, qreal x, const QColor &c, qreal w)
{
    fillStrip(p, v, x - w / 2, x + w / 2, c);
}

void dashedLine(QPainter &p, const View &v, qreal x, const QColor &c, qreal dash, qreal gap, qreal w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (qreal z = kNear + 1; z < 260; z += dash + gap)
        p.drawPolygon(strip(v, x - w / 2, x + w / 2, z, z + dash));
}

void tree(QPainter &p, const View &v, qreal x, qreal z, qreal height, const QColor &leaves)
{
    const qreal s = v.scale(z);
    const QPointF base = v.at(x, z);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(98, 72, 50));
    p.drawRect(QRectF(base.x() - 0.15 * s, base.y() - 2.5 * s, 0.3 * s, 2.5 * s));
    p.setBrush(leaves);
    p.drawEllipse(QPointF(base.x(), base.y() - (height - 2.2) * s), 1.9 * s, 2.6 * s);
    p.setBrush(leaves.lighter(115));
    p.drawEllipse(QPointF(base.x() - 0.6 * s, base.y() - (height - 1.6) * s), 1.1 * s, 1.4 * s);
    p.restore();
}

void building(QPainter &p, const View &v, qreal x, qreal z1, qreal z2, qreal height, const QColor &c)
{
    p.save();
    QPolygonF wall;
    wall << v.at(x, z1) << v.at(x, z2) << v.at(x, z2, height) << v.at(x, z1, height);
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPolygon(wall);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(74, 98, 124, 210));
    for (qreal h = 1.2; h + 1.4 < height; h += 3) {
        for (qreal z = z1 + 1.2; z + 1.6 < z2; z += 3.2) {
            QPolygonF win;
            win << v.at(x, z, h) << v.at(x, z + 1.4, h) << v.at(x, z + 1.4, h + 1.5) << v.at(x, z, h + 1.5);
            p.drawPolygon(win);
        }
    }
    p.restore();
}

void guardRail(QPainter &p, const View &v, qreal x)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 200, 206));
    QPolygonF band;
    band << v.at(x, kNear, 0.55) << v.at(x, kFar, 0.55) << v.at(x, kFar, 0.8) << v.at(x, kNear, 0.8);
    p.drawPolygon(band);
    p.setPen(QPen(QColor(120, 124, 130), 1));
    for (qreal z = kNear + 0.5; z < 200; z += 4)
        p.drawLine(v.at(x, z, 0), v.at(x, z, 0.6));
    p.restore();
}

void roadScene(QPainter &p, const View &v, Place place, const Weather &w)
{
    const QRectF skyRect(0, 0, 480, v.horizon + 1);
    if (w.night)
        sky(p, skyRect, QColor(12, 18, 40), QColor(40, 52, 84));
    else if (w.snow || w.fog)
        sky(p, skyRect, QColor(188, 196, 206), QColor(222, 226, 232));
    else
        sky(p, skyRect);
    if (!w.night && !w.fog) {
        cloud(p, QPointF(90, 48), 1.0);
        cloud(p, QPointF(360, 70), 0.8);
    }
    QColor grass = w.snow ? QColor(236, 240, 246) : kGrass;
    QColor grassFar = w.snow ? QColor(226, 230, 238) : kGrassFar;
    QColor asphalt = w.snow ? QColor(126, 132, 142) : kAsphalt;
    if (w.night) {
        grass = QColor(22, 36, 24);
        grassFar = QColor(30, 40, 44);
        asphalt = QColor(36, 38, 44);
    }
    QLinearGradient ground(0, v.horizon, 0, 360);
    ground.setColorAt(0, grassFar);
    ground.setColorAt(1, grass);
    p.fillRect(QRectF(0, v.horizon, 480, 360 - v.horizon), ground);

    const QColor marking = w.night ? QColor(170, 170, 160) : kMarking;
    const QColor kerb(188, 188, 184);
    switch (place) {
    case Place::Country:
    case Place::Lane: {
        fillStrip(p, v, -6.0, 2.5, QColor(150, 136, 110)); // gravel verge
        fillStrip(p, v, -5.25, 1.75, asphalt);
        if (place == Place::Country) {
            solidLine(p, v, -5.1, marking);
            solidLine(p, v, 1.6, marking);
            dashedLine(p, v, -1.75, marking);
        }
        if (!w.night) {
            for (int i = 0; i < 7; ++i) {
                tree(p, v, 6.5 + (i % 2) * 2, 14 + i * 16);
                tree(p, v, -11 - (i % 3), 20 + i * 19, 8, QColor(70, 128, 70));
            }
        }
        break;
    }
    case Place::Town:
    case Place::Residential: {
        fillStrip(p, v, -9.5, 6.0, QColor(170, 170, 166)); // pavements
        fillStrip(p, v, -5.25, 1.75, asphalt);
        solidLine(p, v, -5.3, kerb, 0.2);
        solidLine(p, v, 1.8, kerb, 0.2);
        if (place == Place::Town)
            dashedLine(p, v, -1.75, marking, 3, 6);
        const QColor houses[] = {QColor(220, 196, 160), QColor(190, 208, 214), QColor(226, 214, 190),
                                 QColor(200, 180, 176)};
        for (int i = 0; i < 8; ++i) {
            const qreal z = 8 + i * 14;
            building(p, v, 6.0, z, z + 12, place == Place::Town ? 9 + (i % 3) * 3 : 6, houses[i % 4]);
            building(p, v, -9.5, z + 4, z + 16, place == Place::Town ? 10 + (i % 2) * 4 : 6, houses[(i + 2) % 4]);
        }
        break;
    }
    case Place::Motorway: {
        fillStrip(p, v, -30, -8.5, asphalt.lighter(104)); // the other carriageway
        fillStrip(p, v, -8.5, -6.2, grass.darker(105));
        fillStrip(p, v, -6.2, 8.6, asphalt);
        solidLine(p, v, -5.5, marking, 0.2);
        solidLine(p, v, 5.4, marking, 0.25);
        dashedLine(p, v, -1.75, marking, 6, 12);
        dashedLine(p, v, 1.75, marking, 6, 12);
        guardRail(p, v, -6.3);
        guardRail(p, v, 9.2);
        break;
    }
    case Place::Expressway:
    case Place::Dual: {
        fillStrip(p, v, -30, -9.0, asphalt.lighter(104));
        fillStrip(p, v, -9.0, -6.2, grass.darker(105));
        fillStrip(p, v, -6.2, place == Place::Expressway ? 4.6 : 2.3, asphalt);
        solidLine(p, v, -5.5, marking, 0.2);
        solidLine(p, v, 1.9, marking, 0.25);
        dashedLine(p, v, -1.75, marking, 6, 12);
        if (place == Place::Expressway) {
            guardRail(p, v, -6.4);
            guardRail(p, v, 5.2);
        } else {
            for (int i = 0; i < 6; ++i)
                tree(p, v, 8 + (i % 2) * 3, 16 + i * 18);
        }
        break;
    }
    }
    if (w.wet) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 220, 235, 70));
        for (int i = 0; i < 9; ++i)
            p.drawPolygon(strip(v, -4.6 + (i % 4) * 1.6, -4.0 + (i % 4) * 1.6, 6 + i * 5, 9 + i * 5));
    }
    if (w.snow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(244, 246, 250, 200));
        for (int i = 0; i < 10; ++i)
            p.drawPolygon(strip(v, -5.2 + (i % 5) * 1.4, -4.3 + (i % 5) * 1.4, 5 + i * 6, 7.5 + i * 6));
    }
}

void fog(QPainter &p, const View &v, int density)
{
    QLinearGradient g(0, v.horizon - 60, 0, 360);
    g.setColorAt(0, QColor(232, 234, 236, density));
    g.setColorAt(0.35, QColor(232, 234, 236, density - 10));
    g.setColorAt(1, QColor(232, 234, 236, density / 3));
    p.fillRect(QRectF(0, 0, 480, 360), g);
}

void carRear(QPainter &p, const View &v, qreal x, qreal z, const QColor &body, bool brake, bool night)
{
    const qreal s = v.scale(z);
    const QPointF g = v.at(x, z);
    p.save();
    p.translate(g);
    p.scale(s, s); // metres from here on, y up is negative
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(0, 0), 1.05, 0.12);
    p.setBrush(kTyre);
    p.drawRect(QRectF(-0.88, -0.34, 0.26, 0.34));
    p.drawRect(QRectF(0.62, -0.34, 0.26, 0.34));
    QPainterPath lower;
    lower.addRoundedRect(QRectF(-0.9, -0.95, 1.8, 0.72), 0.12, 0.12);
    p.setBrush(night ? body.darker(250) : body);
    p.drawPath(lower);
    QPolygonF cabin;
    cabin << QPointF(-0.8, -0.92) << QPointF(0.8, -0.92) << QPointF(0.62, -1.45) << QPointF(-0.62, -1.45);
    p.setBrush(night ? body.darker(260) : body.darker(108));
    p.drawPolygon(cabin);
    QPolygonF glass;
    glass << QPointF(-0.68, -0.98) << QPointF(0.68, -0.98) << QPointF(0.55, -1.38) << QPointF(-0.55, -1.38);
    p.setBrush(night ? QColor(20, 24, 32) : kGlass);
    p.drawPolygon(glass);
    const QColor lamp = brake ? QColor(255, 40, 30) : (night ? QColor(220, 30, 30) : QColor(170, 28, 28));
    p.setBrush(lamp);
    p.drawRect(QRectF(-0.86, -0.86, 0.34, 0.14));
    p.drawRect(QRectF(0.52, -0.86, 0.34, 0.14));
    if (brake || night) {
        QRadialGradient glow(QPointF(0, -0.8), 1.3);
        glow.setColorAt(0, QColor(255, 60, 40, brake ? 120 : 70));
        glow.setColorAt(1, QColor(255, 60, 40, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, -0.8), 1.6, 0.7);
    }
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(-0.26, -0.56, 0.52, 0.12));
    p.restore();
}

void lorryRear(QPainter &p, const View &v, qreal x, qreal z, bool night, const QColor &box)
{
    const qreal s = v.scale(z);
    const QPointF g = v.at(x, z);
    p.save();
    p.translate(g);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(0, 0), 1.45, 0.14);
    p.setBrush(kTyre);
    p.drawRect(QRectF(-1.2, -1.0, 0.6, 1.0));
    p.drawRect(QRectF(0.6, -1.0, 0.6, 1.0));
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(-1.1, -1.15, 2.2, 0.35));
    p.setBrush(night ? box.darker(300) : box);
    p.setPen(QPen(night ? QColor(20, 20, 20) : QColor(150, 150, 146), 0.03));
    p.drawRect(QRectF(-1.27, -3.95, 2.54, 2.8));
    p.drawLine(QPointF(0, -3.9), QPointF(0, -1.2));
    p.setPen(Qt::NoPen);
    // red and yellow stripes of the rear marking plates
    for (int i = 0; i < 2; ++i) {
        const qreal x0 = i == 0 ? -1.15 : 0.35;
        p.setBrush(kYellow);
        p.drawRect(QRectF(x0, -1.12, 0.8, 0.2));
        p.setBrush(kRed);
        for (int k = 0; k < 4; ++k) {
            QPolygonF d;
            d << QPointF(x0 + k * 0.2, -0.92) << QPointF(x0 + k * 0.2 + 0.1, -0.92)
              << QPointF(x0 + k * 0.2 + 0.2, -1.12) << QPointF(x0 + k * 0.2 + 0.1, -1.12);
            p.drawPolygon(d);
        }
    }
    p.setBrush(night ? QColor(230, 30, 30) : QColor(180, 30, 30));
    p.drawRect(QRectF(-1.25, -0.88, 0.35, 0.16));
    p.drawRect(QRectF(0.9, -0.88, 0.35, 0.16));
    if (night) {
        QRadialGradient glow(QPointF(0, -0.8), 1.6);
        glow.setColorAt(0, QColor(255, 60, 40, 60));
        glow.setColorAt(1, QColor(255, 60, 40, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, -0.8), 2.0, 0.8);
    }
    p.restore();
}

void headlights(QPainter &p, const View &v, qreal x, qreal z, bool dazzling)
{
    const qreal s = v.scale(z);
    for (qreal dx : {-0.65, 0.65}) {
        const QPointF c = v.at(x + dx, z, 0.7);
        QRadialGradient glow(c, (dazzling ? 5.0 : 2.0) * s);
        glow.setColorAt(0, QColor(255, 255, 235, 255));
        glow.setColorAt(0.12, QColor(255, 250, 210, 220));
        glow.setColorAt(1, QColor(255, 250, 210, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, (dazzling ? 5.0 : 2.0) * s, (dazzling ? 5.0 : 2.0) * s);
    }
}

void ownBeams(QPainter &p, const View &v, bool high)
{
    QPolygonF beam;
    const qreal reach = high ? 120 : 45;
    beam << v.at(-1.6, kNear) << v.at(1.6, kNear) << v.at(high ? 4 : 2.5, reach) << v.at(high ? -4 : -2.0, reach);
    QLinearGradient g(0, v.at(0, reach).y(), 0, 360);
    g.setColorAt(0, QColor(255, 246, 200, 10));
    g.setColorAt(1, QColor(255, 246, 200, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(beam);
}

void bonnet(QPainter &p, const QColor &c)
{
    QPainterPath path;
    path.moveTo(0, 360);
    path.lineTo(0, 338);
    path.quadTo(240, 318, 480, 338);
    path.lineTo(480, 360);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void carTop(QPainter &p, const QPointF &c, qreal angle, const QColor &body, qreal s)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRoundedRect(QRectF(-2.1, -0.8, 4.4, 1.8), 0.5, 0.5);
    p.setBrush(kTyre);
    for (qreal wx : {-1.35, 1.35})
        for (qreal wy : {-0.98, 0.74})
            p.drawRoundedRect(QRectF(wx - 0.34, wy, 0.68, 0.24), 0.08, 0.08);
    p.setBrush(body);
    p.setPen(QPen(body.darker(150), 0.05));
    p.drawRoundedRect(QRectF(-2.2, -0.9, 4.4, 1.8), 0.55, 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF() << QPointF(1.0, -0.74) << QPointF(1.0, 0.74) << QPointF(0.45, 0.66)
                              << QPointF(0.45, -0.66));
    p.drawPolygon(QPolygonF() << QPointF(-1.55, -0.66) << QPointF(-1.55, 0.66) << QPointF(-1.15, 0.62)
                              << QPointF(-1.15, -0.62));
    p.setBrush(body.lighter(115));
    p.drawRoundedRect(QRectF(-1.15, -0.64, 1.6, 1.28), 0.2, 0.2);
    p.setBrush(QColor(255, 240, 170));
    p.drawRoundedRect(QRectF(2.0, -0.75, 0.16, 0.38), 0.05, 0.05);
    p.drawRoundedRect(QRectF(2.0, 0.37, 0.16, 0.38), 0.05, 0.05);
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(-2.2, -0.78, 0.12, 0.32));
    p.drawRect(QRectF(-2.2, 0.46, 0.12, 0.32));
    p.restore();
}

void lorryTop(QPainter &p, const QPointF &c, qreal angle, qreal s, const QColor &cab)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRect(QRectF(-4.9, -1.15, 10.0, 2.55));
    p.setBrush(kTyre);
    for (qreal wx : {-2.6, -3.9, 3.7})
        for (qreal wy : {-1.38, 1.1})
            p.drawRect(QRectF(wx - 0.5, wy, 1.0, 0.28));
    p.setBrush(kBox);
    p.setPen(QPen(QColor(140, 140, 136), 0.06));
    p.drawRect(QRectF(-5.0, -1.27, 7.6, 2.54));
    p.setBrush(cab);
    p.setPen(QPen(cab.darker(150), 0.06));
    p.drawRoundedRect(QRectF(2.8, -1.25, 2.2, 2.5), 0.25, 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(cab.lighter(125));
    p.drawRect(QRectF(3.0, -1.0, 1.4, 2.0));
    p.setBrush(kInk);
    p.drawRect(QRectF(4.2, -1.55, 0.12, 0.32)); // mirrors
    p.drawRect(QRectF(4.2, 1.23, 0.12, 0.32));
    p.restore();
}

void articTop(QPainter &p, const QPointF &kingpin, qreal tractorAngle, qreal trailerAngle, qreal s, const QColor &cab,
              const QColor &box)
{
    p.save();
    p.translate(kingpin);
    p.scale(s, s);
    p.save();
    p.rotate(trailerAngle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRect(QRectF(-12.3, -1.15, 13.6, 2.55));
    p.setBrush(kTyre);
    for (qreal wx : {-8.2, -9.5, -10.8})
        for (qreal wy : {-1.38, 1.1})
            p.drawRect(QRectF(wx - 0.5, wy, 1.0, 0.28));
    p.setBrush(box);
    p.setPen(QPen(QColor(140, 140, 136), 0.06));
    p.drawRect(QRectF(-12.4, -1.27, 13.6, 2.54));
    p.restore();
    p.rotate(tractorAngle);
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    for (qreal wx : {-0.2, 3.8})
        for (qreal wy : {-1.38, 1.1})
            p.drawRect(QRectF(wx - 0.5, wy, 1.0, 0.28));
    p.setBrush(cab);
    p.setPen(QPen(cab.darker(150), 0.06));
    p.drawRoundedRect(QRectF(2.7, -1.25, 2.3, 2.5), 0.25, 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(cab.lighter(125));
    p.drawRect(QRectF(2.9, -1.0, 1.5, 2.0));
    p.setBrush(kInk);
    p.drawRect(QRectF(4.2, -1.55, 0.12, 0.32));
    p.drawRect(QRectF(4.2, 1.23, 0.12, 0.32));
    p.restore();
}

void bikeTop(QPainter &p, const QPointF &c, qreal angle, qreal s, const QColor &shirt)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(s, s);
    p.setPen(QPen(kInk, 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.85, 0), QPointF(0.85, 0));
    p.drawLine(QPointF(0.55, -0.3), QPointF(0.55, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawEllipse(QPointF(0.0, 0), 0.28, 0.38);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(0.1, 0), 0.14, 0.14);
    p.restore();
}

void personTop(QPainter &p, const QPointF &c, qreal s, const QColor &coat)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(coat);
    p.drawEllipse(c, 0.32 * s, 0.22 * s);
    p.setBrush(QColor(80, 60, 40));
    p.drawEllipse(c, 0.13 * s, 0.13 * s);
    p.restore();
}

void roadTop(QPainter &p, qreal y0, int lanes, qreal lanePx, bool centreDashed, bool grassAround)
{
    if (grassAround)
        p.fillRect(QRectF(0, 0, 480, 360), kGrass);
    p.fillRect(QRectF(0, y0, 480, lanes * lanePx), kAsphalt);
    p.setPen(QPen(kMarking, 3));
    p.drawLine(QPointF(0, y0 + 4), QPointF(480, y0 + 4));
    p.drawLine(QPointF(0, y0 + lanes * lanePx - 4), QPointF(480, y0 + lanes * lanePx - 4));
    QPen dash(kMarking, 3);
    dash.setDashPattern({8, 8});
    p.setPen(dash);
    for (int i = 1; i < lanes; ++i)
        if (centreDashed)
            p.drawLine(QPointF(0, y0 + i * lanePx), QPointF(480, y0 + i * lanePx));
}

} // namespace bcdraw::detail
