// The A/D/T drawing kit: pieces more than one group of scenes is built from – close-ups of the
// helmet and handlebars, night roads and beams, bends, wet roads, tyres and the town street.

#include "specialist/drawings_adt/adt_kit.h"

#include <QFont>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace specialdraw::detail {

void helmetCloseUp(QPainter &p, bool scratched)
{
    detailBackground(p);
    p.save();
    p.translate(240, 190);
    p.setPen(QPen(kOutline, 2));
    QRadialGradient shell(QPointF(-40, -60), 200);
    shell.setColorAt(0, QColor(250, 250, 252));
    shell.setColorAt(1, QColor(190, 195, 205));
    p.setBrush(shell);
    QPainterPath h;
    h.moveTo(-120, 40);
    h.cubicTo(-140, -80, -40, -150, 40, -140);
    h.cubicTo(120, -130, 150, -40, 130, 40);
    h.lineTo(120, 90);
    h.lineTo(-90, 100);
    h.closeSubpath();
    p.drawPath(h);
    p.setBrush(scratched ? QColor(90, 105, 125) : QColor(50, 65, 90));
    QPainterPath visor;
    visor.moveTo(-10, -70);
    visor.cubicTo(60, -80, 130, -60, 135, -10);
    visor.lineTo(130, 30);
    visor.cubicTo(80, 20, 20, 10, -10, 0);
    visor.closeSubpath();
    p.drawPath(visor);
    if (scratched) {
        p.setPen(QPen(QColor(230, 235, 240, 220), 1.3));
        for (int i = 0; i < 26; ++i) {
            const double x = 5 + std::fmod(i * 37.0, 120);
            const double y = -60 + std::fmod(i * 23.0, 75);
            p.drawLine(QPointF(x, y), QPointF(x + 14 + std::fmod(i * 7.0, 20), y + std::fmod(i * 5.0, 9) - 4));
        }
        p.setPen(QPen(kOutline, 2));
    }
    p.setBrush(QColor(70, 70, 78));
    p.drawEllipse(QPointF(-10, -35), 12, 12);
    p.setBrush(QColor(40, 40, 45));
    QPainterPath chin;
    chin.moveTo(60, 40);
    chin.cubicTo(100, 40, 130, 50, 125, 90);
    chin.lineTo(60, 98);
    chin.closeSubpath();
    p.drawPath(chin);
    // the chin strap and its buckle
    p.setPen(QPen(QColor(30, 30, 35), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath strap;
    strap.moveTo(-40, 96);
    strap.cubicTo(-20, 140, 30, 150, 60, 120);
    p.drawPath(strap);
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(190, 190, 195));
    p.drawRoundedRect(QRectF(4, 128, 22, 14), 3, 3);
    p.restore();
}

void handlebarTop(QPainter &p)
{
    detailBackground(p, QColor(200, 210, 220));
    p.save();
    // instruments in the middle
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(40, 40, 45));
    p.drawRoundedRect(QRectF(190, 40, 100, 70), 14, 14);
    p.setBrush(QColor(220, 225, 230));
    p.drawEllipse(QPointF(240, 78), 28, 28);
    p.setPen(QPen(kRed, 2));
    p.drawLine(QPointF(240, 78), QPointF(258, 62));
    // the bar
    p.setPen(QPen(QColor(50, 50, 55), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 180), QPointF(410, 180));
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(QRectF(20, 166, 70, 28), 10, 10);  // left grip
    p.drawRoundedRect(QRectF(390, 166, 70, 28), 10, 10); // right grip, the throttle
    // switch blocks
    p.setBrush(QColor(60, 60, 65));
    p.drawRoundedRect(QRectF(92, 158, 36, 44), 6, 6);
    p.drawRoundedRect(QRectF(352, 158, 36, 44), 6, 6);
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(362, 162, 16, 12), 3, 3); // engine stop switch
    p.setBrush(QColor(230, 150, 30));
    p.drawRoundedRect(QRectF(100, 186, 20, 10), 3, 3); // indicator switch
    // levers: clutch on the left, front brake on the right
    p.setBrush(QColor(170, 170, 178));
    QPainterPath left;
    left.moveTo(120, 206);
    left.quadTo(70, 250, 24, 236);
    left.lineTo(26, 226);
    left.quadTo(66, 234, 110, 200);
    left.closeSubpath();
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(360, 206);
    right.quadTo(410, 250, 456, 236);
    right.lineTo(454, 226);
    right.quadTo(414, 234, 370, 200);
    right.closeSubpath();
    p.drawPath(right);
    // the front brake fluid reservoir
    p.setBrush(QColor(230, 230, 235, 230));
    p.drawRoundedRect(QRectF(330, 120, 44, 30), 4, 4);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(334, 140), QPointF(370, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 170, 60, 160));
    p.drawRect(QRectF(332, 134, 40, 14));
    p.restore();
}

void nightRoad(QPainter &p, Persp &v)
{
    sky(p, v.horizon, QColor(10, 15, 35), QColor(30, 40, 70));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 210));
    p.drawEllipse(QPointF(400, 40), 12, 12);
    p.setBrush(Qt::white);
    for (int i = 0; i < 25; ++i)
        p.drawEllipse(
            QPointF(std::fmod(i * 97.3 + i * i * 13.1, kW), std::fmod(i * 53.7 + i * i * 7.9, v.horizon - 20)), 1, 1);
    p.restore();
    ground(p, v.horizon, QColor(20, 35, 20), QColor(15, 25, 15));
    countryRoad(p, v, 3.5, QColor(40, 42, 46));
}

void beam(QPainter &p, QPolygonF area, QColor c)
{
    p.save();
    p.setPen(Qt::NoPen);
    const QRectF r = area.boundingRect();
    QLinearGradient g(0, r.bottom(), 0, r.top());
    g.setColorAt(0, c);
    c.setAlpha(0);
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawPolygon(area);
    p.restore();
}

void perspPatch(QPainter &p, const Persp &v, double u, double d, double wu, double wd, QColor c)
{
    fillStrip(p, v, u - wu / 2, u + wu / 2, d, d + wd, c);
}

void speckles(QPainter &p, const Persp &v, double u1, double u2, double d1, double d2, QColor c, int n, double size)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < n; ++i) {
        const double u = u1 + std::fmod(i * 0.6180339 * 7.3, 1.0) * (u2 - u1);
        const double d = d1 * std::pow(d2 / d1, std::fmod(i * 0.41421356 * 3.1, 1.0));
        const QPointF at = v.at(u, d);
        const double r = size * v.d0 / d + 0.6;
        p.drawEllipse(at, r * 1.4, r * 0.7);
    }
    p.restore();
}

void topBend(QPainter &p, bool right)
{
    grassBackground(p);
    p.save();
    if (!right) {
        p.translate(kW, 0);
        p.scale(-1, 1);
    }
    QPainterPath centre;
    centre.moveTo(150, kH + 20);
    centre.lineTo(150, 220);
    centre.arcTo(QRectF(150, 60, 320, 320), 180, -90);
    centre.lineTo(kW + 20, 60);
    p.setPen(QPen(kAsphalt, 92, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(centre);
    dashedPath(p, centre, kMarking, 3, 18, 16);
    QPainterPath inner;
    inner.moveTo(196, kH + 20);
    inner.lineTo(196, 220);
    inner.arcTo(QRectF(196, 106, 228, 228), 180, -90);
    inner.lineTo(kW + 20, 106);
    p.setPen(QPen(kMarking, 2));
    p.drawPath(inner);
    QPainterPath outer;
    outer.moveTo(104, kH + 20);
    outer.lineTo(104, 220);
    outer.arcTo(QRectF(104, 14, 412, 412), 180, -90);
    outer.lineTo(kW + 20, 14);
    p.drawPath(outer);
    tree(p, QPointF(330, 260), 90);
    tree(p, QPointF(280, 300), 70);
    p.restore();
    topMoto(p, QPointF(right ? 173 : kW - 127, 320), 0);
    topCar(p, QPointF(right ? 380 : 100, right ? 37 : 83), right ? 270 : 90, QColor(60, 110, 190));
}

void wetOverlay(QPainter &p)
{
    p.save();
    p.setPen(QPen(QColor(200, 215, 235, 150), 1.2));
    for (int i = 0; i < 90; ++i) {
        const double x = std::fmod(i * 53.7, kW);
        const double y = std::fmod(i * 31.3, kH);
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 14));
    }
    p.restore();
}

void closeTyre(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(30, 30, 32));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(60, 60, 62), 3));
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * M_PI / 36;
        p.drawLine(c + QPointF(std::cos(a) * r * 0.9, std::sin(a) * r * 0.9),
                   c + QPointF(std::cos(a + 0.08) * r * 0.99, std::sin(a + 0.08) * r * 0.99));
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(170, 170, 178));
    p.drawEllipse(c, r * 0.68, r * 0.68);
    p.setBrush(QColor(90, 90, 95));
    p.drawEllipse(c, r * 0.58, r * 0.58);
    p.setPen(QPen(QColor(180, 180, 185), r * 0.06));
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawLine(c + QPointF(std::cos(a) * r * 0.12, std::sin(a) * r * 0.12),
                   c + QPointF(std::cos(a) * r * 0.58, std::sin(a) * r * 0.58));
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(200, 200, 205));
    p.drawEllipse(c, r * 0.12, r * 0.12);
    p.restore();
}

void busStopPost(QPainter &p, QPointF foot, double h)
{
    p.save();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(120, 120, 125));
    p.drawRect(QRectF(foot.x() - 3, foot.y() - h, 6, h));
    p.setBrush(QColor(250, 210, 20));
    p.drawRect(QRectF(foot.x() - 22, foot.y() - h - 30, 44, 34));
    p.setBrush(QColor(20, 120, 60));
    p.drawEllipse(QPointF(foot.x(), foot.y() - h - 13), 13, 13);
    p.setPen(QColor(250, 210, 20));
    p.setFont(font(15, true));
    p.drawText(QRectF(foot.x() - 13, foot.y() - h - 26, 26, 26), Qt::AlignCenter, QStringLiteral("A"));
    p.restore();
}

void townBackdrop(QPainter &p, double groundY)
{
    dayBackground(p, groundY - 80);
    block(p, QRectF(10, groundY - 200, 120, 140), QColor(225, 210, 180));
    block(p, QRectF(140, groundY - 170, 110, 110), QColor(200, 215, 230));
    block(p, QRectF(260, groundY - 210, 110, 150), QColor(235, 195, 175));
    block(p, QRectF(380, groundY - 180, 100, 120), QColor(210, 225, 195));
    p.fillRect(QRectF(0, groundY - 62, kW, 30), QColor(190, 190, 190));
}

void stopStreet(QPainter &p)
{
    townBackdrop(p, 290);
    p.fillRect(QRectF(0, 226, kW, 76), kAsphalt);
    p.fillRect(QRectF(0, 302, kW, 58), QColor(196, 196, 196));
    p.fillRect(QRectF(0, 300, kW, 5), QColor(150, 150, 150));
}

void wheelchairUser(QPainter &p, QPointF ground)
{
    p.save();
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(ground.x(), ground.y() - 20), 20, 20);
    p.drawLine(QPointF(ground.x() - 10, ground.y() - 44), QPointF(ground.x() - 14, ground.y() - 76));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 100, 180));
    p.drawRoundedRect(QRectF(ground.x() - 12, ground.y() - 80, 24, 40), 6, 6);
    p.setBrush(QColor(50, 55, 80));
    p.drawRoundedRect(QRectF(ground.x() - 4, ground.y() - 46, 28, 10), 4, 4);
    p.setBrush(QColor(235, 195, 160));
    p.drawEllipse(QPointF(ground.x(), ground.y() - 90), 9, 10);
    p.restore();
}

} // namespace specialdraw::detail
