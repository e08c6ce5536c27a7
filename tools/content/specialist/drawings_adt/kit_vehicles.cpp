// The A/D/T drawing kit: vehicles from above and from the side, tractors with their trailers, and
// the table of scenes.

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

void placed(QPainter &p, QPointF pos, double angle, const std::function<void()> &body)
{
    p.save();
    p.translate(pos);
    p.rotate(angle);
    body();
    p.restore();
}

void topCar(QPainter &p, QPointF pos, double angle, QColor c, double len, bool leftIndicator, bool rightIndicator,
            bool doorOpen)
{
    placed(p, pos, angle, [&] {
        const double w = len * 0.46;
        p.setPen(QPen(kOutline, 1));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(-w / 2, -len / 2, w, len), w * 0.3, w * 0.3);
        p.setBrush(QColor(60, 80, 100));
        QPolygonF front;
        front << QPointF(-w * 0.38, -len * 0.2) << QPointF(w * 0.38, -len * 0.2) << QPointF(w * 0.3, -len * 0.05)
              << QPointF(-w * 0.3, -len * 0.05);
        p.drawPolygon(front);
        p.drawRect(QRectF(-w * 0.32, len * 0.25, w * 0.64, len * 0.09));
        p.setBrush(c.lighter(115));
        p.drawRect(QRectF(-w * 0.3, -len * 0.05, w * 0.6, len * 0.3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        p.drawEllipse(QPointF(-w * 0.32, -len * 0.48), 3, 2);
        p.drawEllipse(QPointF(w * 0.32, -len * 0.48), 3, 2);
        for (int side : {-1, 1}) {
            const bool on = (side < 0 && leftIndicator) || (side > 0 && rightIndicator);
            if (!on)
                continue;
            QRadialGradient glow(QPointF(side * w * 0.45, -len * 0.45), 12);
            glow.setColorAt(0, QColor(255, 170, 0, 255));
            glow.setColorAt(1, QColor(255, 170, 0, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(side * w * 0.45, -len * 0.45), 12, 12);
            glow.setCenter(QPointF(side * w * 0.45, len * 0.45));
            glow.setFocalPoint(QPointF(side * w * 0.45, len * 0.45));
            p.setBrush(glow);
            p.drawEllipse(QPointF(side * w * 0.45, len * 0.45), 12, 12);
        }
        if (doorOpen) {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(c.darker(110));
            QPolygonF door;
            door << QPointF(-w / 2, -len * 0.12) << QPointF(-w / 2 - len * 0.22, len * 0.02)
                 << QPointF(-w / 2 - len * 0.2, len * 0.06) << QPointF(-w / 2, -len * 0.04);
            p.drawPolygon(door);
        }
    });
}

void topMoto(QPainter &p, QPointF pos, double angle, QColor c, double len)
{
    placed(p, pos, angle, [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 28));
        p.drawRoundedRect(QRectF(-2.5, -len / 2, 5, len), 2, 2);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(-len * 0.13, -len * 0.3, len * 0.26, len * 0.55), 4, 4);
        limb(p, QPointF(-len * 0.3, -len * 0.3), QPointF(len * 0.3, -len * 0.3), QColor(40, 40, 45), 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(45, 45, 55));
        p.drawEllipse(QPointF(0, -len * 0.02), len * 0.2, len * 0.14);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(235, 235, 240));
        p.drawEllipse(QPointF(0, -len * 0.06), len * 0.12, len * 0.12);
    });
}

void topBus(QPainter &p, QPointF pos, double angle, QColor c, double len, bool rightIndicator, bool leftIndicator)
{
    placed(p, pos, angle, [&] {
        const double w = 44;
        p.setPen(QPen(kOutline, 1));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(-w / 2, -len / 2, w, len), 6, 6);
        p.setBrush(c.lighter(120));
        p.drawRect(QRectF(-w * 0.35, -len * 0.4, w * 0.7, len * 0.8));
        p.setBrush(QColor(180, 180, 185));
        p.drawRect(QRectF(-w * 0.2, -len * 0.25, w * 0.4, len * 0.08));
        p.drawRect(QRectF(-w * 0.2, len * 0.15, w * 0.4, len * 0.08));
        p.setBrush(QColor(60, 80, 100));
        p.drawRect(QRectF(-w * 0.45, -len * 0.5 + 2, w * 0.9, 5));
        p.setPen(Qt::NoPen);
        for (int side : {-1, 1}) {
            const bool on = (side > 0 && rightIndicator) || (side < 0 && leftIndicator);
            if (!on)
                continue;
            for (double y : {-len * 0.47, len * 0.47}) {
                QRadialGradient glow(QPointF(side * w * 0.48, y), 14);
                glow.setColorAt(0, QColor(255, 170, 0, 255));
                glow.setColorAt(1, QColor(255, 170, 0, 0));
                p.setBrush(glow);
                p.drawEllipse(QPointF(side * w * 0.48, y), 14, 14);
            }
        }
    });
}

void topTruck(QPainter &p, QPointF pos, double angle, QColor cab, double len)
{
    placed(p, pos, angle, [&] {
        const double w = 46;
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(225, 225, 230));
        p.drawRect(QRectF(-w / 2, -len / 2 + 38, w, len - 38));
        p.setBrush(cab);
        p.drawRoundedRect(QRectF(-w / 2, -len / 2, w, 34), 5, 5);
        p.setBrush(QColor(60, 80, 100));
        p.drawRect(QRectF(-w * 0.42, -len / 2 + 2, w * 0.84, 6));
    });
}

void tractorTopShape(QPainter &p, QColor body)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(QRectF(-26, 4, 12, 30), 3, 3);
    p.drawRoundedRect(QRectF(14, 4, 12, 30), 3, 3);
    p.drawRoundedRect(QRectF(-20, -38, 8, 16), 2, 2);
    p.drawRoundedRect(QRectF(12, -38, 8, 16), 2, 2);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-10, -44, 20, 44), 4, 4);
    p.setBrush(body.darker(115));
    p.drawRoundedRect(QRectF(-16, -2, 32, 34), 3, 3);
    p.setBrush(QColor(70, 70, 75));
    p.drawRect(QRectF(-3, 34, 6, 8));
}

void topTractor(QPainter &p, QPointF pos, double angle, QColor body, int trailers, bool leftIndicator)
{
    placed(p, pos, angle, [&] {
        tractorTopShape(p, body);
        double y = 42;
        for (int i = 0; i < trailers; ++i) {
            limb(p, QPointF(0, y), QPointF(0, y + 16), QColor(60, 60, 65), 3);
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(150, 40, 35));
            p.drawRect(QRectF(-22, y + 16, 44, 90));
            p.setBrush(QColor(190, 150, 80));
            p.drawRect(QRectF(-18, y + 20, 36, 82));
            y += 108;
        }
        if (leftIndicator) {
            p.setPen(Qt::NoPen);
            for (double yy : {-40.0, y - 4}) {
                QRadialGradient glow(QPointF(-18, yy), 14);
                glow.setColorAt(0, QColor(255, 170, 0, 255));
                glow.setColorAt(1, QColor(255, 170, 0, 0));
                p.setBrush(glow);
                p.drawEllipse(QPointF(-18, yy), 14, 14);
            }
        }
    });
}

void topBike(QPainter &p, QPointF pos, double angle)
{
    placed(p, pos, angle, [&] {
        limb(p, QPointF(0, -16), QPointF(0, 16), QColor(30, 30, 30), 3);
        limb(p, QPointF(-9, -11), QPointF(9, -11), QColor(30, 30, 30), 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 130, 60));
        p.drawEllipse(QPointF(0, 0), 9, 6);
        p.setBrush(QColor(235, 195, 160));
        p.drawEllipse(QPointF(0, -2), 4.5, 4.5);
    });
}

void topPerson(QPainter &p, QPointF pos, double angle, QColor c)
{
    placed(p, pos, angle, [&] {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(c);
        p.drawEllipse(QPointF(0, 0), 9, 5.5);
        p.setBrush(QColor(90, 60, 40));
        p.drawEllipse(QPointF(0, 0), 4.5, 4.5);
    });
}

void topRoadV(QPainter &p, double x1, double x2, int lanes, bool solidCentre, int splitAt)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kAsphalt);
    p.drawRect(QRectF(x1, -10, x2 - x1, kH + 20));
    const double lw = (x2 - x1) / lanes;
    for (int i = 1; i < lanes; ++i) {
        const double x = x1 + i * lw;
        QPainterPath l;
        l.moveTo(x, -10);
        l.lineTo(x, kH + 10);
        if (solidCentre && i == (splitAt < 0 ? lanes / 2 : splitAt)) {
            p.setPen(QPen(kMarking, 3));
            p.drawPath(l);
            p.setPen(Qt::NoPen);
        } else {
            dashedPath(p, l, kMarking, 3, 20, 20);
        }
    }
    p.setPen(QPen(kMarking, 2));
    p.drawLine(QPointF(x1 + 3, -10), QPointF(x1 + 3, kH + 10));
    p.drawLine(QPointF(x2 - 3, -10), QPointF(x2 - 3, kH + 10));
    p.restore();
}

void topRoadH(QPainter &p, double y1, double y2, int lanes)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kAsphalt);
    p.drawRect(QRectF(-10, y1, kW + 20, y2 - y1));
    const double lw = (y2 - y1) / lanes;
    for (int i = 1; i < lanes; ++i) {
        QPainterPath l;
        l.moveTo(-10, y1 + i * lw);
        l.lineTo(kW + 10, y1 + i * lw);
        dashedPath(p, l, kMarking, 3, 20, 20);
    }
    p.restore();
}

void zebra(QPainter &p, QRectF r, bool vertical)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kMarking);
    if (vertical) {
        for (double x = r.left() + 4; x < r.right() - 4; x += 14)
            p.drawRect(QRectF(x, r.top(), 8, r.height()));
    } else {
        for (double y = r.top() + 4; y < r.bottom() - 4; y += 14)
            p.drawRect(QRectF(r.left(), y, r.width(), 8));
    }
    p.restore();
}

void grassBackground(QPainter &p, QColor c)
{
    p.fillRect(QRectF(0, 0, kW, kH), c);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(108));
    for (int i = 0; i < 40; ++i) {
        const double x = std::fmod(i * 137.0, kW);
        const double y = std::fmod(i * 91.0, kH);
        p.drawEllipse(QPointF(x, y), 6, 3);
    }
    p.restore();
}

void carSide(QPainter &p, QPointF rearContact, double s, QColor c, bool facingRight, bool lights)
{
    p.save();
    p.translate(rearContact);
    p.scale(facingRight ? s : -s, s);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(c);
    QPainterPath body;
    body.moveTo(-28, -20);
    body.lineTo(-30, -50);
    body.quadTo(-26, -58, -18, -60);
    body.lineTo(10, -92);
    body.quadTo(40, -96, 74, -92);
    body.lineTo(106, -62);
    body.quadTo(140, -56, 146, -46);
    body.lineTo(148, -20);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(150, 185, 215));
    QPainterPath glass;
    glass.moveTo(-8, -62);
    glass.lineTo(14, -87);
    glass.lineTo(40, -89);
    glass.lineTo(40, -62);
    glass.closeSubpath();
    glass.moveTo(46, -62);
    glass.lineTo(46, -89);
    glass.lineTo(72, -87);
    glass.lineTo(98, -62);
    glass.closeSubpath();
    p.drawPath(glass);
    if (lights) {
        p.setBrush(QColor(255, 250, 200));
        p.drawRoundedRect(QRectF(136, -52, 10, 8), 2, 2);
    }
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(-30, -52, 5, 10));
    wheelSide(p, QPointF(0, -18), 18, false);
    wheelSide(p, QPointF(118, -18), 18, false);
    p.restore();
}

void busSide(QPainter &p, QPointF front, double s, const BusLook &b)
{
    p.save();
    p.translate(front);
    p.scale(s, s);
    const double L = b.length;
    const double H = b.coach ? 120 : 104;
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(b.body);
    p.drawRoundedRect(QRectF(-L, -H - 10, L, H), 8, 8);
    p.setBrush(QColor(60, 60, 65));
    p.drawRect(QRectF(-L, -16, L, 6));
    // windows
    p.setBrush(QColor(120, 160, 195));
    const double winTop = -H + 4;
    const double winH = b.coach ? 46 : 50;
    p.drawRoundedRect(QRectF(-28, winTop - 6, 24, winH + 30), 4, 4); // windscreen edge
    for (double x = -L + 14; x < -70; x += 46)
        p.drawRect(QRectF(x, winTop, 40, winH));
    // destination display
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(-100, -H - 6, 70, 10));
    p.setPen(QColor(255, 170, 0));
    p.setFont(font(8, true));
    p.drawText(QRectF(-100, -H - 6, 70, 10), Qt::AlignCenter,
               b.coach ? QStringLiteral("WYCIECZKA") : QStringLiteral("12  DWORZEC"));
    // doors
    auto door = [&](double x, bool open) {
        p.setPen(QPen(kOutline, 1.2));
        if (open) {
            p.setBrush(QColor(40, 40, 45));
            p.drawRect(QRectF(x, winTop - 2, 34, H - 8 - 4));
            p.setBrush(QColor(140, 175, 205, 200));
            p.drawRect(QRectF(x - 4, winTop, 8, H - 14));
            p.drawRect(QRectF(x + 30, winTop, 8, H - 14));
        } else {
            p.setBrush(QColor(140, 175, 205));
            p.drawRect(QRectF(x, winTop - 2, 34, H - 8 - 4));
            p.drawLine(QPointF(x + 17, winTop - 2), QPointF(x + 17, -14));
        }
    };
    if (!b.coach)
        door(-72, b.frontDoorOpen);
    else
        door(-66, b.frontDoorOpen);
    if (!b.coach)
        door(-L * 0.55, b.middleDoorOpen);
    if (b.articulated) {
        p.setBrush(QColor(50, 50, 55));
        p.drawRect(QRectF(-L * 0.42, -H - 6, 16, H - 6));
        for (double y = -H; y < -14; y += 8)
            p.drawLine(QPointF(-L * 0.42, y), QPointF(-L * 0.42 + 16, y));
    }
    if (b.passengersInside || b.standingPassengers) {
        for (double x = -L + 30; x < -90; x += 46) {
            if (x > -L * 0.55 - 10 && x < -L * 0.55 + 40)
                continue;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 50, 45));
            const double headY = b.standingPassengers && int(x) % 3 == 0 ? winTop + 12 : winTop + 28;
            p.drawEllipse(QPointF(x, headY), 6, 7);
            p.drawRoundedRect(QRectF(x - 9, headY + 7, 18, 22), 5, 5);
        }
    }
    // lights and wheels
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(255, 250, 200));
    p.drawRoundedRect(QRectF(-8, -34, 8, 10), 2, 2);
    p.setBrush(b.hazard ? QColor(255, 170, 0) : QColor(210, 140, 40));
    p.drawRect(QRectF(-6, -44, 6, 6));
    p.drawRect(QRectF(-L, -44, 6, 6));
    if (b.hazard) {
        p.setPen(Qt::NoPen);
        for (double x : {-3.0, -L + 3}) {
            QRadialGradient glow(QPointF(x, -41), 20);
            glow.setColorAt(0, QColor(255, 170, 0, 255));
            glow.setColorAt(1, QColor(255, 170, 0, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, -41), 20, 20);
        }
    }
    if (b.childrenPlates) {
        childrenPlate(p, QRectF(-3, -H + 30, 3, 30));
        childrenPlate(p, QRectF(-L, -H + 30, 3, 30));
    }
    wheelSide(p, QPointF(-50, -14), 20, false);
    wheelSide(p, QPointF(-L + 60, -14), 20, false);
    if (b.articulated)
        wheelSide(p, QPointF(-L * 0.5 + 10, -14), 20, false);
    if (b.smoke) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            const double r = 14 + i * 5;
            p.setBrush(QColor(90, 90, 95, 150 - i * 12));
            p.drawEllipse(QPointF(-L + 20 - i * 6, -H - 10 - i * 18), r, r * 0.8);
        }
    }
    p.restore();
}

void busFront(QPainter &p, QPointF bottom, double s, bool plates, bool hazard, const QString &display)
{
    p.save();
    p.translate(bottom);
    p.scale(s, s);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(235, 190, 30));
    p.drawRoundedRect(QRectF(-80, -190, 160, 176), 10, 10);
    p.setBrush(QColor(120, 160, 195));
    p.drawRoundedRect(QRectF(-70, -170, 140, 82), 6, 6);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(-60, -186, 120, 14));
    p.setPen(QColor(255, 170, 0));
    p.setFont(font(10, true));
    p.drawText(QRectF(-60, -186, 120, 14), Qt::AlignCenter, display);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(255, 250, 205));
    p.drawRoundedRect(QRectF(-72, -52, 26, 14), 3, 3);
    p.drawRoundedRect(QRectF(46, -52, 26, 14), 3, 3);
    for (int side : {-1, 1}) {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(hazard ? QColor(255, 170, 0) : QColor(200, 130, 40));
        p.drawRect(QRectF(side < 0 ? -74 : 62, -70, 12, 10));
        if (hazard) {
            p.setPen(Qt::NoPen);
            QRadialGradient glow(QPointF(side * 68, -65), 26);
            glow.setColorAt(0, QColor(255, 170, 0, 255));
            glow.setColorAt(1, QColor(255, 170, 0, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(side * 68, -65), 26, 26);
        }
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(60, 60, 65));
    p.drawRect(QRectF(-80, -24, 160, 12));
    p.setBrush(QColor(25, 25, 28));
    p.drawRect(QRectF(-70, -12, 22, 12));
    p.drawRect(QRectF(48, -12, 22, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-24, -44, 48, 12));
    if (plates)
        childrenPlate(p, QRectF(-22, -86, 44, 40));
    p.restore();
}

void trailerSide(QPainter &p, QPointF hitch, const TractorLook &t, bool last, double &endX)
{
    // trailer to the left of the hitch, 200 long
    const double x0 = hitch.x() - 30;
    const double x1 = x0 - 200;
    limb(p, hitch, QPointF(x0, -58), QColor(60, 60, 65), 4);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(150, 40, 35));
    p.drawRect(QRectF(x1, -70, 200, 14));
    p.setBrush(QColor(170, 60, 50));
    p.drawRect(QRectF(x1, -104, 200, 34));
    p.setPen(QPen(QColor(120, 30, 30), 1));
    for (double x = x1 + 40; x < x0; x += 40)
        p.drawLine(QPointF(x, -104), QPointF(x, -70));
    wheelSide(p, QPointF(x1 + 50, -24), 24, false);
    wheelSide(p, QPointF(x1 + 150, -24), 24, false);
    switch (t.load) {
    case TractorLook::Bales:
        p.setPen(QPen(QColor(150, 120, 40), 1));
        p.setBrush(QColor(225, 195, 90));
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 5; ++i) {
                // without straps the upper row has already started to slide
                const double slide = !t.strapped && row == 1 ? 14 + i * 3 : 0;
                p.save();
                p.translate(x1 + 4 + i * 39 + 19 - slide, -104 - 30 - row * 30 + 15);
                p.rotate(!t.strapped && row == 1 && i == 0 ? -14 : 0);
                p.drawRect(QRectF(-19, -15, 38, 29));
                p.restore();
            }
        if (t.strapped) {
            p.setPen(QPen(QColor(230, 120, 20), 3));
            p.drawLine(QPointF(x1 + 50, -166), QPointF(x1 + 50, -104));
            p.drawLine(QPointF(x1 + 150, -166), QPointF(x1 + 150, -104));
        }
        break;
    case TractorLook::Sand:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 170, 110));
        p.drawChord(QRectF(x1 + 6, -140, 188, 80), 0, 180 * 16);
        break;
    case TractorLook::People:
    case TractorLook::Children:
        for (int i = 0; i < t.people; ++i) {
            const double x = x1 + 25 + i * (170.0 / qMax(1, t.people));
            const bool child = t.load == TractorLook::Children;
            standingPerson(p, QPointF(x, child ? -84 : -80), child ? 40 : 62,
                           QColor::fromHsv((i * 67) % 360, 150, 200));
        }
        if (t.load == TractorLook::Children) {
            // seats and a roof on a trailer fitted for carrying people
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(90, 90, 95));
            p.drawRect(QRectF(x1, -160, 200, 6));
            p.drawRect(QRectF(x1 + 2, -154, 5, 50));
            p.drawRect(QRectF(x0 - 7, -154, 5, 50));
        }
        break;
    case TractorLook::Empty:
        break;
    }
    if (last) {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(220, 30, 30));
        p.drawRect(QRectF(x1 - 4, -76, 6, 10));
        if (t.plateOnTrailer) {
            // the plate seen edge-on from the side is thin; show it turned a little
            p.save();
            p.translate(x1 - 12, -120);
            p.scale(0.45, 1);
            slowVehiclePlate(p, QPointF(0, 0), 40);
            p.restore();
        }
    }
    endX = x1;
}

void tractorSide(QPainter &p, QPointF contact, double s, const TractorLook &t)
{
    p.save();
    p.translate(contact);
    p.scale(s, s);
    const QPointF hitch(-52, -40);
    double end = 0;
    QPointF h = hitch;
    for (int i = 0; i < t.trailers; ++i) {
        trailerSide(p, h, t, i == t.trailers - 1, end);
        h = QPointF(end - 8, -40);
    }
    if (t.plough) {
        p.save();
        p.translate(-60, t.ploughLowered ? -10 : -70);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(60, 90, 160));
        p.drawRect(QRectF(-120, -16, 120, 12));
        for (int i = 0; i < 3; ++i) {
            QPolygonF share;
            share << QPointF(-20 - i * 40, -4) << QPointF(-12 - i * 40, 24) << QPointF(-40 - i * 40, 30)
                  << QPointF(-34 - i * 40, -4);
            p.setBrush(QColor(80, 80, 85));
            p.drawPolygon(share);
        }
        p.restore();
        limb(p, QPointF(-30, -60), QPointF(-64, t.ploughLowered ? -20 : -80), QColor(60, 60, 65), 5);
    }
    // body
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(60, 60, 65));
    p.drawRect(QRectF(-50, -50, 30, 12));
    p.setBrush(t.body);
    QPainterPath hood;
    hood.moveTo(30, -60);
    hood.lineTo(30, -104);
    hood.lineTo(150, -98);
    hood.quadTo(162, -96, 162, -84);
    hood.lineTo(160, -56);
    hood.closeSubpath();
    p.drawPath(hood);
    p.setBrush(QColor(50, 50, 55));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(146, -94 + i * 9, 12, 4));
    // exhaust
    limb(p, QPointF(104, -100), QPointF(104, -150), QColor(70, 70, 75), 5);
    // cab
    p.setBrush(t.body.darker(125));
    p.drawRect(QRectF(-34, -200, 76, 8));
    p.setBrush(QColor(150, 190, 215, 200));
    p.drawRect(QRectF(-30, -192, 68, 90));
    p.setPen(QPen(t.body.darker(140), 4));
    p.drawLine(QPointF(-30, -192), QPointF(-30, -102));
    p.drawLine(QPointF(38, -192), QPointF(38, -102));
    p.setPen(QPen(kOutline, 1));
    // driver inside
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(-8, -160, 22, 40), 6, 6);
    p.setBrush(QColor(235, 195, 160));
    p.drawEllipse(QPointF(4, -168), 9, 10);
    // fender and wheels
    wheelSide(p, QPointF(0, -44), 44, false);
    p.setPen(QPen(QColor(20, 20, 20), 3));
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        p.drawLine(QPointF(std::cos(a) * 38, -44 + std::sin(a) * 38),
                   QPointF(std::cos(a) * 44, -44 + std::sin(a) * 44));
    }
    wheelSide(p, QPointF(126, -24), 24, false);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(t.body);
    p.drawChord(QRectF(-54, -100, 108, 100), 20 * 16, 140 * 16);
    if (t.mud) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(100, 75, 45, 230));
        for (int i = 0; i < 12; ++i) {
            const double a = i * 2 * M_PI / 12 + 0.3;
            p.drawEllipse(QPointF(std::cos(a) * 36, -44 + std::sin(a) * 36), 9, 7);
            p.drawEllipse(QPointF(126 + std::cos(a) * 19, -24 + std::sin(a) * 19), 5, 4);
        }
    }
    // lights
    p.setPen(QPen(kOutline, 1));
    p.setBrush(t.dippedBeam ? QColor(255, 250, 200) : QColor(210, 210, 210));
    p.drawRoundedRect(QRectF(154, -80, 8, 10), 2, 2);
    if (t.dippedBeam) {
        p.setPen(Qt::NoPen);
        QRadialGradient glow(QPointF(166, -75), 26);
        glow.setColorAt(0, QColor(255, 250, 200, 220));
        glow.setColorAt(1, QColor(255, 250, 200, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(170, -75), 26, 16);
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(255, 160, 0));
    p.drawRect(QRectF(36, -206, 10, 6));
    if (t.frontWeights) {
        p.setBrush(QColor(70, 70, 75));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(162 + i * 7, -74, 6, 34));
    }
    if (t.frontLoader) {
        const double by = t.loaderRaised ? -210 : -84;
        limb(p, QPointF(40, -120), QPointF(190, by + 10), QColor(230, 180, 20), 8);
        p.setBrush(QColor(90, 90, 95));
        QPolygonF bucket;
        bucket << QPointF(184, by - 20) << QPointF(236, by - 14) << QPointF(232, by + 28) << QPointF(188, by + 24);
        p.drawPolygon(bucket);
        if (t.loaderRaised) {
            p.setBrush(QColor(120, 90, 60));
            p.drawChord(QRectF(184, by - 40, 52, 40), 0, 180 * 16);
        }
    }
    if (t.fenderPassenger) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 60, 60));
        p.drawRoundedRect(QRectF(-20, -150, 24, 44), 6, 6);
        p.setBrush(QColor(235, 195, 160));
        p.drawEllipse(QPointF(-8, -160), 9, 10);
        limb(p, QPointF(-8, -108), QPointF(20, -96), QColor(50, 55, 80), 9);
        limb(p, QPointF(20, -96), QPointF(22, -70), QColor(50, 55, 80), 8);
    }
    if (t.plateOnTractor) {
        p.save();
        p.translate(-44, -150);
        p.scale(0.45, 1);
        slowVehiclePlate(p, QPointF(0, 0), 40);
        p.restore();
    }
    p.restore();
}

void tractorRear(QPainter &p, QPointF bottom, double s, bool trailer, bool plate, bool lightsOn)
{
    p.save();
    p.translate(bottom);
    p.scale(s, s);
    p.setPen(QPen(kOutline, 1));
    if (trailer) {
        p.setBrush(QColor(170, 60, 50));
        p.drawRect(QRectF(-110, -150, 220, 100));
        p.setBrush(QColor(225, 195, 90));
        p.drawRect(QRectF(-104, -200, 208, 50));
        p.setBrush(QColor(25, 25, 28));
        p.drawRoundedRect(QRectF(-110, -48, 36, 48), 6, 6);
        p.drawRoundedRect(QRectF(74, -48, 36, 48), 6, 6);
        p.setBrush(QColor(150, 40, 35));
        p.drawRect(QRectF(-112, -62, 224, 14));
        for (int side : {-1, 1}) {
            // triangular red reflector, then the lamps
            QPolygonF tri;
            const double cx = side * 88;
            tri << QPointF(cx, -86) << QPointF(cx + 10, -70) << QPointF(cx - 10, -70);
            p.setBrush(QColor(210, 20, 25));
            p.drawPolygon(tri);
            p.setBrush(lightsOn ? QColor(255, 50, 50) : QColor(170, 25, 25));
            p.drawRect(QRectF(cx - 12, -104, 24, 12));
            p.setBrush(QColor(230, 140, 30));
            p.drawRect(QRectF(cx - 12 + side * 26, -104, 12, 12));
        }
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-26, -98, 52, 16));
        p.setBrush(QColor(30, 60, 150));
        p.drawRect(QRectF(-26, -98, 7, 16));
        if (plate)
            slowVehiclePlate(p, QPointF(0, -122), 44);
    } else {
        p.setBrush(QColor(25, 25, 28));
        p.drawRoundedRect(QRectF(-120, -110, 52, 110), 10, 10);
        p.drawRoundedRect(QRectF(68, -110, 52, 110), 10, 10);
        p.setBrush(QColor(40, 140, 60));
        p.drawChord(QRectF(-128, -130, 68, 80), 0, 180 * 16);
        p.drawChord(QRectF(60, -130, 68, 80), 0, 180 * 16);
        p.setBrush(QColor(150, 190, 215, 220));
        p.drawRect(QRectF(-60, -240, 120, 120));
        p.setBrush(QColor(30, 110, 50));
        p.drawRect(QRectF(-66, -250, 132, 10));
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(QRectF(-20, -200, 40, 50), 8, 8);
        p.setBrush(QColor(235, 195, 160));
        p.drawEllipse(QPointF(0, -210), 11, 12);
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(-60, -120, 120, 50));
        p.setBrush(QColor(60, 60, 65));
        p.drawRect(QRectF(-20, -70, 40, 20));
        p.setBrush(lightsOn ? QColor(255, 50, 50) : QColor(170, 25, 25));
        p.drawRect(QRectF(-56, -112, 14, 10));
        p.drawRect(QRectF(42, -112, 14, 10));
        if (plate)
            slowVehiclePlate(p, QPointF(0, -150), 40);
    }
    p.restore();
}

QMap<QString, SceneFn> &scenes()
{
    static QMap<QString, SceneFn> all;
    return all;
}

void countrySides(QPainter &p, const Persp &v, double from)
{
    for (double d = 90; d >= from; d /= 1.3) {
        const QPointF l = v.at(-7, d), r = v.at(7.5, d * 1.1);
        tree(p, l, 600 * v.d0 / d + 4);
        tree(p, r, 560 * v.d0 / d + 4, QColor(70, 140, 65));
    }
}

void townSides(QPainter &p, const Persp &v)
{
    const QColor walls[] = {QColor(230, 210, 170), QColor(200, 210, 225), QColor(235, 190, 170), QColor(210, 225, 190)};
    int i = 0;
    for (double d = 60; d > 3; d /= 1.3, ++i) {
        const QPointF l = v.at(-8, d), r = v.at(8, d);
        const double w = 330 * v.d0 / d, h = 260 * v.d0 / d;
        block(p, QRectF(l.x() - w, l.y() - h, w, h), walls[i % 4]);
        block(p, QRectF(r.x(), r.y() - h * 0.9, w, h * 0.9), walls[(i + 2) % 4]);
    }
}

void riderView(QPainter &p, const Persp &v, double lean, bool rider)
{
    if (rider) {
        MotoRearLook m;
        m.lean = lean;
        motoRear(p, QPointF(v.vx + 10, kH + 10), 0.8, m);
    }
}

void dayBackground(QPainter &p, double horizon)
{
    sky(p, horizon);
    cloud(p, QPointF(90, 50), 22);
    cloud(p, QPointF(360, 70), 18);
    ground(p, horizon);
}

void scene(const QString &key, SceneFn fn)
{
    scenes().insert(key, std::move(fn));
}

void detailBackground(QPainter &p, QColor c)
{
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0, c.lighter(106));
    g.setColorAt(1, c.darker(106));
    p.fillRect(QRectF(0, 0, kW, kH), g);
}

} // namespace specialdraw::detail
