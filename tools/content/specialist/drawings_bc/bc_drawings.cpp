#include "specialist/drawings_bc/bc_drawings.h"
#include "kit/paint.h"

#include "kit/scenes.h"
#include "signs/signs_catalogue.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace bcdraw {
namespace {

// One palette for every picture of both categories, so that a learner moving from question to
// question sees one world: a blue sky, grey asphalt, the same cars and lorries.
const QColor kSkyTop(146, 192, 232);
const QColor kSkyBottom(222, 236, 246);
const QColor kGrass(112, 162, 88);
const QColor kGrassFar(156, 190, 126);
const QColor kAsphalt(96, 99, 106);
const QColor kAsphaltFar(150, 152, 158);
const QColor kMarking(246, 246, 240);
const QColor kRed(200, 46, 40);
const QColor kBlue(44, 94, 170);
const QColor kYellow(238, 188, 40);
const QColor kGreen(52, 140, 80);
const QColor kSilver(176, 182, 190);
const QColor kOrange(242, 128, 28);
const QColor kInk(34, 40, 48);
const QColor kGlass(70, 96, 122);
const QColor kTyre(30, 30, 32);
const QColor kCab(40, 92, 162);
const QColor kBox(236, 236, 230);

using kit::sansPixels;

// Every caption of these pictures wraps at the edge of its box.
void text(QPainter &p, const QRectF &r, const QString &s, qreal px, const QColor &c, int flags = Qt::AlignCenter,
          bool bold = false)
{
    kit::text(p, r, s, px, c, flags | Qt::TextWordWrap, bold);
}

// A small white label with a thin frame, for numbers and names that a picture must show.
void tag(QPainter &p, const QPointF &centre, const QString &s, qreal px = 14, const QColor &bg = Qt::white,
         const QColor &fg = kInk)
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

void arrow(QPainter &p, const QPointF &a, const QPointF &b, const QColor &c, qreal w = 4, qreal head = 14)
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

// An arrow along a quadratic curve from `a` through the pull of `ctrl` to `b`.
void curvedArrow(QPainter &p, const QPointF &a, const QPointF &ctrl, const QPointF &b, const QColor &c, qreal w = 4,
                 qreal head = 14)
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

// A measuring line with arrows at both ends and its value beside it.
void dimension(QPainter &p, const QPointF &a, const QPointF &b, const QString &label, const QColor &c = kInk)
{
    arrow(p, (a + b) / 2, a, c, 2, 10);
    arrow(p, (a + b) / 2, b, c, 2, 10);
    if (!label.isEmpty())
        tag(p, (a + b) / 2, label, 13);
}

void sky(QPainter &p, const QRectF &r, const QColor &top = kSkyTop, const QColor &bottom = kSkyBottom)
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

// ---------------------------------------------------------------------------------------------
// The road in perspective, seen from the driver's seat: metres across (x, to the right) and
// ahead (z) become pixels.

struct View
{
    qreal horizon = 150;
    qreal f = 900;
    qreal camH = 1.25;
    qreal camX = 0; // the camera's place across the road
    qreal cx = 240;
    QPointF at(qreal x, qreal z, qreal h = 0) const { return {cx + f * (x - camX) / z, horizon + f * (camH - h) / z}; }
    qreal scale(qreal z) const { return f / z; }
};

constexpr qreal kNear = 3.2;
constexpr qreal kFar = 600;

QPolygonF strip(const View &v, qreal x1, qreal x2, qreal z1, qreal z2, qreal h = 0)
{
    return QPolygonF() << v.at(x1, z1, h) << v.at(x2, z1, h) << v.at(x2, z2, h) << v.at(x1, z2, h);
}

void fillStrip(QPainter &p, const View &v, qreal x1, qreal x2, const QColor &c, qreal z1 = kNear, qreal z2 = kFar)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(strip(v, x1, x2, z1, z2));
}

void solidLine(QPainter &p, const View &v, qreal x, const QColor &c = kMarking, qreal w = 0.15)
{
    fillStrip(p, v, x - w / 2, x + w / 2, c);
}

void dashedLine(QPainter &p, const View &v, qreal x, const QColor &c = kMarking, qreal dash = 4, qreal gap = 8,
                qreal w = 0.13)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (qreal z = kNear + 1; z < 260; z += dash + gap)
        p.drawPolygon(strip(v, x - w / 2, x + w / 2, z, z + dash));
}

void tree(QPainter &p, const View &v, qreal x, qreal z, qreal height = 7, const QColor &leaves = QColor(62, 122, 66))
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

// A building's front wall along the road, between z1 and z2, `x` metres to the side.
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

enum class Place { Country, Town, Motorway, Expressway, Dual, Residential, Lane };

struct Weather
{
    bool fog = false;
    bool night = false;
    bool snow = false;
    bool wet = false;
};

// The whole road scene. The camera rides in the middle of its lane.
void roadScene(QPainter &p, const View &v, Place place, const Weather &w = {})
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

// Fog is drawn last, over everything: far things fade out first.
void fog(QPainter &p, const View &v, int density = 215)
{
    QLinearGradient g(0, v.horizon - 60, 0, 360);
    g.setColorAt(0, QColor(232, 234, 236, density));
    g.setColorAt(0.35, QColor(232, 234, 236, density - 10));
    g.setColorAt(1, QColor(232, 234, 236, density / 3));
    p.fillRect(QRectF(0, 0, 480, 360), g);
}

// A car seen from behind, standing on the road at (x, z).
void carRear(QPainter &p, const View &v, qreal x, qreal z, const QColor &body, bool brake = false, bool night = false)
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

// A lorry with a box body seen from behind.
void lorryRear(QPainter &p, const View &v, qreal x, qreal z, bool night = false, const QColor &box = kBox)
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

// An oncoming car at night: two headlights and their glare.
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

// Light that our own headlights throw on the road ahead.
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

// The top of our own bonnet and dashboard edge, so the scene is seen from the driver's seat.
void bonnet(QPainter &p, const QColor &c = QColor(60, 70, 84))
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

// ---------------------------------------------------------------------------------------------
// Seen from above: `s` pixels a metre, `angle` in degrees clockwise from "facing right".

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

// A rigid lorry from above, 10 m long, front to the right.
void lorryTop(QPainter &p, const QPointF &c, qreal angle, qreal s, const QColor &cab = kCab)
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

// A tractor unit with its semitrailer from above. The kingpin lies at `kingpin`; the tractor
// faces `tractorAngle`, the trailer `trailerAngle` (both measured like carTop's angle).
void articTop(QPainter &p, const QPointF &kingpin, qreal tractorAngle, qreal trailerAngle, qreal s,
              const QColor &cab = kCab, const QColor &box = kBox)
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

void bikeTop(QPainter &p, const QPointF &c, qreal angle, qreal s, const QColor &shirt = QColor(230, 120, 20))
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

void personTop(QPainter &p, const QPointF &c, qreal s, const QColor &coat = QColor(200, 60, 60))
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(coat);
    p.drawEllipse(c, 0.32 * s, 0.22 * s);
    p.setBrush(QColor(80, 60, 40));
    p.drawEllipse(c, 0.13 * s, 0.13 * s);
    p.restore();
}

// A straight road from above, running left to right between y0 and y0 + lanes * laneWidth.
void roadTop(QPainter &p, qreal y0, int lanes, qreal lanePx, bool centreDashed = true, bool grassAround = true)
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

// ---------------------------------------------------------------------------------------------
// Seen from the side. `g` is where the vehicle's rear meets the ground, `s` pixels a metre;
// `dir` 1 faces right, -1 faces left.

struct Side
{
    QPainter &p;
    Side(QPainter &painter, const QPointF &g, qreal s, int dir = 1)
        : p(painter)
    {
        p.save();
        p.translate(g);
        p.scale(s * dir, s);
        p.setPen(Qt::NoPen);
    }
    ~Side() { p.restore(); }
    void wheelAt(qreal x, qreal r)
    {
        p.setBrush(kTyre);
        p.drawEllipse(QPointF(x, -r), r, r);
        p.setBrush(QColor(150, 154, 160));
        p.drawEllipse(QPointF(x, -r), r * 0.55, r * 0.55);
        p.setBrush(QColor(90, 94, 100));
        p.drawEllipse(QPointF(x, -r), r * 0.16, r * 0.16);
    }
};

void carSide(QPainter &p, const QPointF &g, qreal s, const QColor &body, int dir = 1)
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

enum class Body { Box, Flatbed, Tanker, Curtain };

void lorrySide(QPainter &p, const QPointF &g, qreal s, int dir = 1, Body body = Body::Box, const QColor &cab = kCab)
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

// A tractor unit, 6 m long; its fifth wheel lies 2 m ahead of its rear.
void tractorSide(QPainter &p, const QPointF &g, qreal s, int dir = 1, const QColor &cab = kCab, bool coupled = true)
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

// A semitrailer 13.6 m long whose kingpin stands `kingpinFromFront` behind its front; `g` is
// the ground under its rear.
void semitrailerSide(QPainter &p, const QPointF &g, qreal s, int dir = 1, Body body = Body::Box, bool onLegs = false)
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

// A drawbar trailer of a road train, 7.8 m with its drawbar; `g` under its rear.
void drawbarTrailerSide(QPainter &p, const QPointF &g, qreal s, int dir = 1)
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

// A light box trailer for a car; `g` under its rear, drawbar pointing forward.
void boxTrailerSide(QPainter &p, const QPointF &g, qreal s, int dir = 1)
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

void caravanSide(QPainter &p, const QPointF &g, qreal s, int dir = 1)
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

// A person standing, seen from the side; `feet` on the ground, `s` pixels a metre.
void personSide(QPainter &p, const QPointF &feet, qreal s, const QColor &coat = QColor(200, 70, 50))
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

// A warning triangle standing on the ground at `base`, `h` pixels tall.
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

// ---------------------------------------------------------------------------------------------
// The dashboard: a dark panel with two dials and, in the middle, the one warning light a question
// asks about, drawn large.

enum class Tell {
    Abs,
    Esp,
    Oil,
    Temperature,
    Brake,
    Engine,
    Battery,
    Dipped,
    HighBeam,
    FrontFog,
    RearFog,
    AirCon,
    StartStop,
    TrailerAbs,
    Cruise,
    DiffLock,
    AirPressure,
    Airbag,
    SeatBelt,
    TyrePressure,
    Glow,
    Indicators,
};

void headlampShape(QPainter &p, const QRectF &r, bool raysLeft)
{
    // the lamp's rounded body on one side, its flat lens facing the rays
    QPainterPath lamp;
    const qreal w = r.width() * 0.42;
    const qreal h = r.height() * 0.62;
    const qreal top = r.center().y() - h / 2;
    if (raysLeft) {
        const qreal x = r.right() - w;
        lamp.moveTo(x, top);
        lamp.cubicTo(x + w * 1.3, top, x + w * 1.3, top + h, x, top + h);
        lamp.closeSubpath();
    } else {
        const qreal x = r.left() + w;
        lamp.moveTo(x, top);
        lamp.cubicTo(x - w * 1.3, top, x - w * 1.3, top + h, x, top + h);
        lamp.closeSubpath();
    }
    p.drawPath(lamp);
}

void telltale(QPainter &p, const QRectF &r, Tell kind)
{
    const qreal u = r.width() / 100.0;
    auto colour = [kind]() -> QColor {
        switch (kind) {
        case Tell::Oil:
        case Tell::Temperature:
        case Tell::Brake:
        case Tell::Battery:
        case Tell::AirPressure:
        case Tell::Airbag:
        case Tell::SeatBelt:
            return QColor(240, 50, 40);
        case Tell::Indicators:
            return QColor(60, 220, 90);
        case Tell::Dipped:
        case Tell::FrontFog:
        case Tell::Cruise:
        case Tell::StartStop:
        case Tell::AirCon:
            return QColor(60, 220, 90);
        case Tell::HighBeam:
            return QColor(60, 140, 255);
        default:
            return QColor(255, 170, 20);
        }
    };
    const QColor c = colour();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(c, 5 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF m = r.center();
    switch (kind) {
    case Tell::Abs:
    case Tell::Brake:
    case Tell::AirPressure: {
        p.drawEllipse(m, 30 * u, 30 * u);
        p.drawArc(QRectF(m.x() - 44 * u, m.y() - 40 * u, 88 * u, 80 * u), 120 * 16, 120 * 16);
        p.drawArc(QRectF(m.x() - 44 * u, m.y() - 40 * u, 88 * u, 80 * u), -60 * 16, 120 * 16);
        if (kind == Tell::Abs) {
            text(p, QRectF(m.x() - 30 * u, m.y() - 30 * u, 60 * u, 60 * u), QStringLiteral("ABS"), 20 * u, c,
                 Qt::AlignCenter, true);
        } else {
            p.drawLine(QPointF(m.x(), m.y() - 18 * u), QPointF(m.x(), m.y() + 6 * u));
            p.setBrush(c);
            p.drawEllipse(QPointF(m.x(), m.y() + 17 * u), 2.5 * u, 2.5 * u);
        }
        break;
    }
    case Tell::Esp: {
        QPainterPath car;
        car.moveTo(m.x() - 30 * u, m.y() - 2 * u);
        car.lineTo(m.x() - 30 * u, m.y() - 14 * u);
        car.lineTo(m.x() - 18 * u, m.y() - 30 * u);
        car.lineTo(m.x() + 18 * u, m.y() - 30 * u);
        car.lineTo(m.x() + 30 * u, m.y() - 14 * u);
        car.lineTo(m.x() + 30 * u, m.y() - 2 * u);
        car.closeSubpath();
        p.drawPath(car);
        for (int k : {-1, 1}) {
            QPainterPath s;
            const qreal x = m.x() + k * 18 * u;
            s.moveTo(x, m.y() + 6 * u);
            s.cubicTo(x - 10 * u, m.y() + 16 * u, x + 10 * u, m.y() + 24 * u, x, m.y() + 36 * u);
            p.drawPath(s);
        }
        break;
    }
    case Tell::Oil: {
        QPainterPath can;
        can.moveTo(m.x() - 34 * u, m.y() - 6 * u);
        can.lineTo(m.x() - 34 * u, m.y() + 14 * u);
        can.lineTo(m.x() + 14 * u, m.y() + 14 * u);
        can.lineTo(m.x() + 32 * u, m.y() - 8 * u);
        can.lineTo(m.x() + 6 * u, m.y() - 2 * u);
        can.lineTo(m.x() - 4 * u, m.y() - 12 * u);
        can.lineTo(m.x() - 24 * u, m.y() - 12 * u);
        can.closeSubpath();
        p.drawPath(can);
        p.drawLine(QPointF(m.x() - 16 * u, m.y() - 12 * u), QPointF(m.x() - 16 * u, m.y() - 20 * u));
        p.setBrush(c);
        p.drawEllipse(QPointF(m.x() + 38 * u, m.y() + 10 * u), 3.5 * u, 5 * u);
        break;
    }
    case Tell::Temperature: {
        p.drawLine(QPointF(m.x(), m.y() - 36 * u), QPointF(m.x(), m.y() + 6 * u));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(m.x(), m.y() - 30 * u + k * 11 * u),
                       QPointF(m.x() + 12 * u, m.y() - 30 * u + k * 11 * u));
        p.setBrush(c);
        p.drawEllipse(QPointF(m.x(), m.y() + 12 * u), 7 * u, 7 * u);
        p.setBrush(Qt::NoBrush);
        for (int row = 0; row < 2; ++row) {
            QPainterPath wave;
            const qreal y = m.y() + 26 * u + row * 10 * u;
            wave.moveTo(m.x() - 36 * u, y);
            for (int k = 0; k < 4; ++k)
                wave.quadTo(m.x() - 27 * u + k * 18 * u, y - 6 * u * (k % 2 ? -1 : 1), m.x() - 18 * u + k * 18 * u, y);
            p.drawPath(wave);
        }
        break;
    }
    case Tell::Engine: {
        QPolygonF e;
        e << QPointF(m.x() - 30 * u, m.y() - 14 * u) << QPointF(m.x() - 14 * u, m.y() - 14 * u)
          << QPointF(m.x() - 14 * u, m.y() - 22 * u) << QPointF(m.x() + 10 * u, m.y() - 22 * u)
          << QPointF(m.x() + 10 * u, m.y() - 14 * u) << QPointF(m.x() + 22 * u, m.y() - 14 * u)
          << QPointF(m.x() + 30 * u, m.y() - 22 * u) << QPointF(m.x() + 36 * u, m.y() - 22 * u)
          << QPointF(m.x() + 36 * u, m.y() + 18 * u) << QPointF(m.x() + 30 * u, m.y() + 18 * u)
          << QPointF(m.x() + 22 * u, m.y() + 10 * u) << QPointF(m.x() + 14 * u, m.y() + 22 * u)
          << QPointF(m.x() - 22 * u, m.y() + 22 * u) << QPointF(m.x() - 30 * u, m.y() + 12 * u);
        p.drawPolygon(e);
        p.drawLine(QPointF(m.x() - 30 * u, m.y()), QPointF(m.x() - 40 * u, m.y()));
        p.drawLine(QPointF(m.x() - 40 * u, m.y() - 10 * u), QPointF(m.x() - 40 * u, m.y() + 10 * u));
        break;
    }
    case Tell::Battery: {
        p.drawRect(QRectF(m.x() - 34 * u, m.y() - 20 * u, 68 * u, 42 * u));
        p.drawLine(QPointF(m.x() - 22 * u, m.y() - 26 * u), QPointF(m.x() - 12 * u, m.y() - 26 * u));
        p.drawLine(QPointF(m.x() + 12 * u, m.y() - 26 * u), QPointF(m.x() + 22 * u, m.y() - 26 * u));
        p.drawLine(QPointF(m.x() - 24 * u, m.y()), QPointF(m.x() - 10 * u, m.y()));
        p.drawLine(QPointF(m.x() + 10 * u, m.y()), QPointF(m.x() + 24 * u, m.y()));
        p.drawLine(QPointF(m.x() + 17 * u, m.y() - 7 * u), QPointF(m.x() + 17 * u, m.y() + 7 * u));
        break;
    }
    case Tell::Dipped:
    case Tell::HighBeam:
    case Tell::FrontFog: {
        const QRectF lampBox(m.x() - 6 * u, m.y() - 34 * u, 50 * u, 68 * u);
        p.setBrush(kind == Tell::HighBeam ? c : Qt::NoBrush);
        headlampShape(p, lampBox, true);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k) {
            const qreal y = m.y() - 18 * u + k * 12 * u;
            const qreal drop = kind == Tell::HighBeam ? 0 : 8 * u;
            p.drawLine(QPointF(m.x() + 10 * u, y), QPointF(m.x() - 30 * u, y + drop));
        }
        if (kind == Tell::FrontFog) {
            QPainterPath wave;
            wave.moveTo(m.x() - 12 * u, m.y() - 34 * u);
            wave.cubicTo(m.x() - 2 * u, m.y() - 14 * u, m.x() - 22 * u, m.y() + 10 * u, m.x() - 12 * u, m.y() + 34 * u);
            p.drawPath(wave);
        }
        break;
    }
    case Tell::RearFog: {
        const QRectF lampBox(m.x() - 44 * u, m.y() - 34 * u, 50 * u, 68 * u);
        headlampShape(p, lampBox, false);
        for (int k = 0; k < 3; ++k) {
            const qreal y = m.y() - 14 * u + k * 14 * u;
            p.drawLine(QPointF(m.x() - 10 * u, y), QPointF(m.x() + 36 * u, y));
        }
        QPainterPath wave;
        wave.moveTo(m.x() + 14 * u, m.y() - 34 * u);
        wave.cubicTo(m.x() + 24 * u, m.y() - 14 * u, m.x() + 4 * u, m.y() + 10 * u, m.x() + 14 * u, m.y() + 34 * u);
        p.drawPath(wave);
        break;
    }
    case Tell::AirCon: {
        for (int k = 0; k < 3; ++k) {
            const qreal a = k * M_PI / 3;
            p.drawLine(m + QPointF(std::cos(a), std::sin(a)) * 30 * u, m - QPointF(std::cos(a), std::sin(a)) * 30 * u);
        }
        text(p, QRectF(m.x() - 50 * u, m.y() + 30 * u, 100 * u, 20 * u), QStringLiteral("A/C"), 14 * u, c,
             Qt::AlignCenter, true);
        break;
    }
    case Tell::StartStop: {
        p.drawArc(QRectF(m.x() - 32 * u, m.y() - 32 * u, 64 * u, 64 * u), 120 * 16, 300 * 16);
        text(p, QRectF(m.x() - 30 * u, m.y() - 30 * u, 60 * u, 60 * u), QStringLiteral("A"), 34 * u, c, Qt::AlignCenter,
             true);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        const QPointF tip(m.x() - 16 * u, m.y() - 30 * u);
        p.drawPolygon(QPolygonF() << tip + QPointF(-8 * u, -8 * u) << tip + QPointF(8 * u, 0)
                                  << tip + QPointF(-6 * u, 10 * u));
        break;
    }
    case Tell::TrailerAbs: {
        p.drawRect(QRectF(m.x() - 36 * u, m.y() - 28 * u, 62 * u, 38 * u));
        p.drawLine(QPointF(m.x() + 26 * u, m.y() + 4 * u), QPointF(m.x() + 42 * u, m.y() + 4 * u));
        p.drawEllipse(QPointF(m.x() - 6 * u, m.y() + 18 * u), 8 * u, 8 * u);
        text(p, QRectF(m.x() - 36 * u, m.y() - 28 * u, 62 * u, 38 * u), QStringLiteral("ABS"), 16 * u, c,
             Qt::AlignCenter, true);
        break;
    }
    case Tell::Cruise: {
        p.drawArc(QRectF(m.x() - 34 * u, m.y() - 30 * u, 68 * u, 68 * u), 0, 180 * 16);
        for (int k = 0; k <= 4; ++k) {
            const qreal a = M_PI - k * M_PI / 4;
            p.drawLine(QPointF(m.x(), m.y() + 4 * u) + QPointF(std::cos(a), -std::sin(a)) * 28 * u,
                       QPointF(m.x(), m.y() + 4 * u) + QPointF(std::cos(a), -std::sin(a)) * 22 * u);
        }
        p.drawLine(QPointF(m.x(), m.y() + 4 * u), QPointF(m.x() + 14 * u, m.y() - 12 * u));
        arrow(p, QPointF(m.x() - 10 * u, m.y() + 26 * u), QPointF(m.x() + 26 * u, m.y() + 26 * u), c, 5 * u, 12 * u);
        break;
    }
    case Tell::DiffLock: {
        p.drawRect(QRectF(m.x() - 40 * u, m.y() - 24 * u, 12 * u, 48 * u));
        p.drawRect(QRectF(m.x() + 28 * u, m.y() - 24 * u, 12 * u, 48 * u));
        p.drawLine(QPointF(m.x() - 28 * u, m.y()), QPointF(m.x() + 28 * u, m.y()));
        p.drawEllipse(m, 10 * u, 10 * u);
        p.drawLine(QPointF(m.x() - 12 * u, m.y() - 24 * u), QPointF(m.x() + 12 * u, m.y() + 24 * u));
        p.drawLine(QPointF(m.x() + 12 * u, m.y() - 24 * u), QPointF(m.x() - 12 * u, m.y() + 24 * u));
        break;
    }
    case Tell::SeatBelt: {
        p.setBrush(c);
        p.drawEllipse(QPointF(m.x() - 4 * u, m.y() - 30 * u), 9 * u, 9 * u);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(m.x() - 8 * u, m.y() - 16 * u), QPointF(m.x() - 16 * u, m.y() + 18 * u));
        p.drawLine(QPointF(m.x() - 16 * u, m.y() + 18 * u), QPointF(m.x() + 10 * u, m.y() + 18 * u));
        p.drawLine(QPointF(m.x() + 10 * u, m.y() + 18 * u), QPointF(m.x() + 14 * u, m.y() + 38 * u));
        p.drawLine(QPointF(m.x() + 14 * u, m.y() - 20 * u), QPointF(m.x() - 14 * u, m.y() + 10 * u));
        p.setBrush(c);
        p.drawRect(QRectF(m.x() - 20 * u, m.y() + 6 * u, 10 * u, 8 * u));
        break;
    }
    case Tell::TyrePressure: {
        // a tyre's cross-section, open at the top, with its tread below and "!" inside
        p.drawArc(QRectF(m.x() - 40 * u, m.y() - 34 * u, 40 * u, 64 * u), 100 * 16, 150 * 16);
        p.drawArc(QRectF(m.x(), m.y() - 34 * u, 40 * u, 64 * u), -70 * 16, 150 * 16);
        p.drawLine(QPointF(m.x() - 26 * u, m.y() + 28 * u), QPointF(m.x() + 26 * u, m.y() + 28 * u));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(QPointF(m.x() + k * 10 * u, m.y() + 28 * u), QPointF(m.x() + k * 10 * u, m.y() + 36 * u));
        p.drawLine(QPointF(m.x(), m.y() - 18 * u), QPointF(m.x(), m.y() + 4 * u));
        p.setBrush(c);
        p.drawEllipse(QPointF(m.x(), m.y() + 14 * u), 2.5 * u, 2.5 * u);
        break;
    }
    case Tell::Glow: {
        QPainterPath coil;
        coil.moveTo(m.x() - 34 * u, m.y());
        for (int k = 0; k < 4; ++k)
            coil.cubicTo(m.x() - 30 * u + k * 16 * u, m.y() - 26 * u, m.x() - 18 * u + k * 16 * u, m.y() - 26 * u,
                         m.x() - 20 * u + k * 16 * u, m.y());
        coil.lineTo(m.x() + 36 * u, m.y());
        p.drawPath(coil);
        p.drawLine(QPointF(m.x() - 34 * u, m.y() + 16 * u), QPointF(m.x() + 36 * u, m.y() + 16 * u));
        break;
    }
    case Tell::Indicators: {
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF() << QPointF(m.x() - 44 * u, m.y()) << QPointF(m.x() - 18 * u, m.y() - 24 * u)
                                  << QPointF(m.x() - 18 * u, m.y() + 24 * u));
        p.drawPolygon(QPolygonF() << QPointF(m.x() + 44 * u, m.y()) << QPointF(m.x() + 18 * u, m.y() - 24 * u)
                                  << QPointF(m.x() + 18 * u, m.y() + 24 * u));
        break;
    }
    case Tell::Airbag: {
        p.setBrush(c);
        p.drawEllipse(QPointF(m.x() - 14 * u, m.y() - 26 * u), 7 * u, 7 * u);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(m.x() - 18 * u, m.y() - 14 * u), QPointF(m.x() - 24 * u, m.y() + 14 * u));
        p.drawLine(QPointF(m.x() - 24 * u, m.y() + 14 * u), QPointF(m.x() - 4 * u, m.y() + 14 * u));
        p.drawLine(QPointF(m.x() - 4 * u, m.y() + 14 * u), QPointF(m.x() - 2 * u, m.y() + 32 * u));
        p.drawEllipse(QPointF(m.x() + 16 * u, m.y() - 10 * u), 16 * u, 20 * u);
        text(p, QRectF(m.x() - 10 * u, m.y() + 22 * u, 56 * u, 20 * u), QStringLiteral("OFF"), 14 * u, c,
             Qt::AlignCenter, true);
        break;
    }
    }
    p.restore();
}

void dial(QPainter &p, const QPointF &c, qreal r, qreal value, int marks, const QString &label, qreal redFrom = 2)
{
    p.save();
    QRadialGradient face(c, r);
    face.setColorAt(0, QColor(36, 40, 48));
    face.setColorAt(1, QColor(18, 20, 26));
    p.setPen(QPen(QColor(150, 156, 166), 3));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    const qreal start = 225, span = 270;
    for (int k = 0; k <= marks; ++k) {
        const qreal a = qDegreesToRadians(start - span * k / marks);
        const QPointF dir(std::cos(a), -std::sin(a));
        const bool red = qreal(k) / marks >= redFrom;
        p.setPen(QPen(red ? QColor(230, 50, 40) : QColor(230, 232, 236), 2.5));
        p.drawLine(c + dir * r * 0.78, c + dir * r * 0.92);
    }
    const qreal a = qDegreesToRadians(start - span * value);
    p.setPen(QPen(QColor(255, 90, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * r * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 206));
    p.drawEllipse(c, r * 0.08, r * 0.08);
    text(p, QRectF(c.x() - r, c.y() + r * 0.25, 2 * r, r * 0.4), label, r * 0.16, QColor(210, 214, 220));
    p.restore();
}

void dashboardPanel(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 360);
    g.setColorAt(0, QColor(58, 62, 70));
    g.setColorAt(1, QColor(24, 26, 30));
    p.fillRect(QRectF(0, 0, 480, 360), g);
    p.setPen(QPen(QColor(90, 96, 106), 3));
    p.setBrush(QColor(12, 14, 18));
    p.drawRoundedRect(QRectF(16, 40, 448, 260), 60, 60);
}

// The dashboard with one light lit in its middle window.
void dashboardWith(QPainter &p, Tell kind)
{
    dashboardPanel(p);
    dial(p, QPointF(100, 170), 76, 0.30, 8, QStringLiteral("km/h"), 2);
    dial(p, QPointF(380, 170), 76, 0.18, 7, QStringLiteral("x1000 obr/min"), 0.78);
    p.setPen(QPen(QColor(70, 76, 86), 2));
    p.setBrush(QColor(6, 8, 10));
    p.drawRoundedRect(QRectF(180, 100, 120, 140), 16, 16);
    telltale(p, QRectF(188, 118, 104, 104), kind);
}

// ---------------------------------------------------------------------------------------------
// The tachograph and its pictograms.

enum class Activity { Driving, OtherWork, Availability, Rest };

void pictogram(QPainter &p, const QRectF &r, Activity a, const QColor &c)
{
    const qreal u = r.width() / 100.0;
    const QPointF m = r.center();
    p.save();
    p.setPen(QPen(c, 7 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (a) {
    case Activity::Driving:
        p.drawEllipse(m, 36 * u, 36 * u);
        p.setBrush(c);
        p.drawEllipse(m, 8 * u, 8 * u);
        p.drawLine(m, m + QPointF(-34 * u, 4 * u));
        p.drawLine(m, m + QPointF(34 * u, 4 * u));
        p.drawLine(m, m + QPointF(0, 36 * u));
        break;
    case Activity::OtherWork:
        for (int k : {-1, 1}) {
            p.save();
            p.translate(m);
            p.rotate(k * 45);
            p.drawLine(QPointF(0, -30 * u), QPointF(0, 36 * u));
            p.setBrush(c);
            p.drawRect(QRectF(-16 * u, -40 * u, 32 * u, 14 * u));
            p.restore();
        }
        break;
    case Activity::Availability:
        p.drawRect(QRectF(m.x() - 34 * u, m.y() - 34 * u, 68 * u, 68 * u));
        p.drawLine(QPointF(m.x() - 34 * u, m.y() + 34 * u), QPointF(m.x() + 34 * u, m.y() - 34 * u));
        break;
    case Activity::Rest:
        p.drawLine(QPointF(m.x() - 42 * u, m.y() - 22 * u), QPointF(m.x() - 42 * u, m.y() + 30 * u));
        p.drawLine(QPointF(m.x() - 42 * u, m.y() + 12 * u), QPointF(m.x() + 42 * u, m.y() + 12 * u));
        p.drawLine(QPointF(m.x() + 42 * u, m.y() - 2 * u), QPointF(m.x() + 42 * u, m.y() + 30 * u));
        p.setBrush(c);
        p.drawEllipse(QPointF(m.x() - 26 * u, m.y() - 6 * u), 9 * u, 9 * u);
        p.drawRoundedRect(QRectF(m.x() - 14 * u, m.y() - 10 * u, 54 * u, 14 * u), 4 * u, 4 * u);
        break;
    }
    p.restore();
}

// A digital tachograph in its slot in the dashboard: the display shows either the pictogram of
// an activity large, or a working screen.
void tachograph(QPainter &p, const Activity *big)
{
    QLinearGradient g(0, 0, 0, 360);
    g.setColorAt(0, QColor(70, 74, 82));
    g.setColorAt(1, QColor(40, 42, 48));
    p.fillRect(QRectF(0, 0, 480, 360), g);
    const QRectF face(30, 90, 420, 180);
    p.setPen(QPen(QColor(20, 20, 22), 3));
    p.setBrush(QColor(34, 36, 40));
    p.drawRoundedRect(face, 10, 10);
    const QRectF lcd(60, 112, 250, 96);
    p.setPen(QPen(QColor(10, 10, 10), 2));
    p.setBrush(QColor(196, 214, 226));
    p.drawRect(lcd);
    const QColor ink(20, 34, 50);
    if (big) {
        pictogram(p, QRectF(lcd.center().x() - 42, lcd.top() + 6, 84, 84), *big, ink);
    } else {
        pictogram(p, QRectF(lcd.left() + 10, lcd.top() + 10, 34, 34), Activity::Driving, ink);
        pictogram(p, QRectF(lcd.left() + 10, lcd.top() + 52, 34, 34), Activity::Availability, ink);
        text(p, QRectF(lcd.left() + 50, lcd.top() + 8, 190, 36), QStringLiteral("1  03h12   08:47UTC"), 17, ink,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        text(p, QRectF(lcd.left() + 50, lcd.top() + 50, 190, 36), QStringLiteral("2  00h00     78km/h"), 17, ink,
             Qt::AlignLeft | Qt::AlignVCenter, true);
    }
    // card slots and buttons
    for (int k = 0; k < 2; ++k) {
        const QRectF slot(330, 118 + k * 48, 96, 16);
        p.setPen(QPen(QColor(10, 10, 10), 2));
        p.setBrush(QColor(12, 12, 14));
        p.drawRoundedRect(slot, 4, 4);
        text(p, QRectF(330, 134 + k * 48, 96, 20), QString::number(k + 1), 13, QColor(200, 204, 210));
    }
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(12, 12, 14), 2));
        p.setBrush(QColor(88, 92, 100));
        p.drawRoundedRect(QRectF(64 + k * 62, 226, 48, 24), 6, 6);
    }
    p.setBrush(QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(341, 121, 40, 10)); // a card in slot 1
    p.setBrush(QColor(210, 170, 40));
    p.drawRect(QRectF(344, 123, 8, 6));
}

void chipCard(QPainter &p, const QRectF &r, const QColor &c, const QString &caption = {})
{
    p.save();
    p.setPen(QPen(QColor(80, 80, 86), 2));
    p.setBrush(c);
    p.drawRoundedRect(r, 10, 10);
    const qreal u = r.width() / 200;
    p.setPen(QPen(QColor(150, 120, 20), 1));
    p.setBrush(QColor(222, 186, 64));
    p.drawRoundedRect(QRectF(r.left() + 20 * u, r.top() + 44 * u, 34 * u, 28 * u), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(r.left() + 70 * u, r.top() + (44 + k * 14) * u, (100 - k * 20) * u, 6 * u));
    p.setBrush(QColor(40, 60, 150));
    p.drawEllipse(QPointF(r.right() - 26 * u, r.top() + 22 * u), 12 * u, 12 * u);
    if (!caption.isEmpty())
        text(p, QRectF(r.left() + 8, r.bottom() - 30 * u, r.width() - 16, 24 * u), caption, 11 * u, kInk);
    p.restore();
}

// A driving licence card with its category rows; `marked` rows are shown as held.
void licenceCard(QPainter &p, const QStringList &rows, const QStringList &marked, bool code95 = false)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(226, 232, 238));
    const QRectF card(40, 40, 400, 260);
    p.setPen(QPen(QColor(120, 130, 140), 2));
    QLinearGradient g(card.topLeft(), card.bottomRight());
    g.setColorAt(0, QColor(246, 222, 230));
    g.setColorAt(1, QColor(230, 236, 246));
    p.setBrush(g);
    p.drawRoundedRect(card, 16, 16);
    text(p, QRectF(60, 50, 360, 30), QStringLiteral("PRAWO JAZDY"), 20, QColor(30, 50, 110), Qt::AlignLeft, true);
    const qreal rowH = qMin(34.0, 200.0 / qMax(1, int(rows.size())));
    for (int i = 0; i < rows.size(); ++i) {
        const QRectF row(70, 92 + i * rowH, 340, rowH - 4);
        const bool held = marked.contains(rows.at(i));
        p.setPen(QPen(QColor(150, 150, 160), 1));
        p.setBrush(held ? QColor(255, 255, 255) : QColor(255, 255, 255, 110));
        p.drawRect(row);
        text(p, QRectF(row.left() + 8, row.top(), 80, row.height()), rows.at(i), rowH * 0.5,
             held ? kInk : QColor(140, 140, 150), Qt::AlignLeft | Qt::AlignVCenter, true);
        if (held) {
            text(p, QRectF(row.left() + 100, row.top(), 140, row.height()), QStringLiteral("dd.mm.rrrr"), rowH * 0.42,
                 QColor(90, 90, 100), Qt::AlignLeft | Qt::AlignVCenter);
            if (code95)
                text(p, QRectF(row.left() + 250, row.top(), 80, row.height()), QStringLiteral("95"), rowH * 0.5,
                     QColor(30, 50, 110), Qt::AlignLeft | Qt::AlignVCenter, true);
        }
    }
}

// A sheet of paper with a title and lines standing for its text.
void paperSheet(QPainter &p, const QRectF &r, const QString &title, qreal angle = 0, const QColor &tint = Qt::white)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(local.translated(4, 4));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(tint);
    p.drawRect(local);
    // the title shrinks until it fits the sheet
    qreal px = 15;
    while (px > 7) {
        const QFontMetricsF fm(sansPixels(px, true));
        if (fm.horizontalAdvance(title) <= local.width() - 16)
            break;
        px -= 1;
    }
    text(p, QRectF(local.left() + 8, local.top() + 8, local.width() - 16, 26), title, px, kInk, Qt::AlignCenter, true);
    p.setPen(QPen(QColor(170, 176, 186), 3));
    for (qreal y = local.top() + 46; y < local.bottom() - 12; y += 14)
        p.drawLine(QPointF(local.left() + 14, y), QPointF(local.right() - 14 - (qAbs(int(y)) % 3) * 14, y));
    p.restore();
}

// =============================================================================================
// Category B pictures.

QPainterPath bendPath()
{
    QPainterPath path(QPointF(330, 390));
    path.cubicTo(QPointF(330, 170), QPointF(260, 110), QPointF(-30, 100));
    return path;
}

void bendRoad(QPainter &p, bool wet = false)
{
    p.fillRect(QRectF(0, 0, 480, 360), wet ? kGrass.darker(110) : kGrass);
    const QPainterPath path = bendPath();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 136, 110), 118, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    p.setPen(QPen(wet ? kAsphalt.darker(115) : kAsphalt, 104, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    QPen dash(kMarking, 3, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({6, 6});
    p.setPen(dash);
    p.drawPath(path);
    for (int i = 0; i < 6; ++i)
        p.setBrush(QColor(62, 122, 66)), p.setPen(Qt::NoPen),
            p.drawEllipse(QPointF(430 + (i % 2) * 20, 40 + i * 55), 22, 22);
}

// Where a car in the right lane of the bend stands at `t` (0..1 along the road) and its heading.
QPointF laneAt(qreal t, qreal offset, qreal *heading)
{
    const QPainterPath path = bendPath();
    const QPointF c = path.pointAtPercent(t);
    const qreal a = path.angleAtPercent(t); // counter-clockwise, 0 facing right
    *heading = -a;
    const qreal r = qDegreesToRadians(-a + 90); // to the right of the travel direction
    return c + QPointF(std::cos(r), std::sin(r)) * offset;
}

void b_nadsterownosc(QPainter &p)
{
    bendRoad(p);
    qreal h;
    const QPointF c = laneAt(0.45, 26, &h);
    // the rear has stepped out: the car points further into the bend than the road goes
    carTop(p, c, h - 38, kRed, 12);
    const qreal rr = qDegreesToRadians(h - 38 + 180);
    const QPointF rear = c + QPointF(std::cos(rr), std::sin(rr)) * 28;
    curvedArrow(p, rear + QPointF(-6, 16), rear + QPointF(30, 34), rear + QPointF(58, 18), QColor(255, 210, 0), 5, 16);
    p.setPen(QPen(QColor(40, 40, 40, 120), 3, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawLine(rear + QPointF(-10, 42), rear + QPointF(-2, 10));
}

void b_podsterownosc(QPainter &p)
{
    bendRoad(p);
    qreal h;
    const QPointF c = laneAt(0.33, 22, &h);
    carTop(p, c, h - 12, kBlue, 12);
    const qreal r = qDegreesToRadians(h);
    const QPointF front = c + QPointF(std::cos(r), std::sin(r)) * 34;
    arrow(p, front, front + QPointF(std::cos(r), std::sin(r)) * 90 + QPointF(30, 0), QColor(255, 210, 0), 5, 16);
    QPen guide(QColor(255, 255, 255, 160), 3, Qt::DashLine);
    p.setPen(guide);
    p.setBrush(Qt::NoBrush);
    QPainterPath want;
    qreal dummy;
    want.moveTo(laneAt(0.36, 22, &dummy));
    for (qreal t = 0.38; t < 0.7; t += 0.02)
        want.lineTo(laneAt(t, 22, &dummy));
    p.drawPath(want);
}

void b_przed_zakretem(QPainter &p)
{
    bendRoad(p);
    qreal h;
    const QPointF c = laneAt(0.08, 26, &h);
    carTop(p, c, h, kGreen, 12);
    const qreal r = qDegreesToRadians(h);
    const QPointF tip = c + QPointF(std::cos(r), std::sin(r)) * 30;
    arrow(p, tip, tip + QPointF(std::cos(r), std::sin(r)) * 50, QColor(255, 255, 255), 4, 14);
}

// A side view of the road with sky, ground and asphalt; returns the y of the road surface.
qreal sideGround(QPainter &p, qreal y = 270)
{
    sky(p, QRectF(0, 0, 480, y));
    cloud(p, QPointF(120, 60), 1.0);
    cloud(p, QPointF(380, 40), 0.7);
    p.fillRect(QRectF(0, y - 30, 480, 30), kGrassFar);
    p.fillRect(QRectF(0, y, 480, 40), kAsphalt);
    p.fillRect(QRectF(0, y + 40, 480, 360 - y - 40), kGrass);
    QPen dash(kMarking, 3);
    dash.setDashPattern({6, 6});
    p.setPen(dash);
    p.drawLine(QPointF(0, y + 20), QPointF(480, y + 20));
    return y;
}

void b_droga_zatrzymania(QPainter &p)
{
    const qreal y = sideGround(p, 220);
    carSide(p, QPointF(20, y + 14), 30, kBlue);
    personSide(p, QPointF(440, y + 14), 40, QColor(220, 140, 30));
    const qreal x0 = 20 + 4.33 * 30;
    const qreal x1 = 220, x2 = 420;
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawRect(QRectF(x0, y + 70, x1 - x0, 22));
    p.setBrush(kRed);
    p.drawRect(QRectF(x1, y + 70, x2 - x1, 22));
    text(p, QRectF(x0, y + 96, x1 - x0, 20), QStringLiteral("reakcja"), 14, Qt::white, Qt::AlignCenter, true);
    text(p, QRectF(x1, y + 96, x2 - x1, 20), QStringLiteral("hamowanie"), 14, Qt::white, Qt::AlignCenter, true);
}

void b_odstep(QPainter &p)
{
    View v;
    roadScene(p, v, Place::Country);
    carRear(p, v, 0, 30, kRed);
    // a roadside post the car ahead has just passed: count two seconds from here
    const QPointF post = v.at(2.4, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(post.x() - 3, post.y() - 28, 6, 28));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(post.x() - 3, post.y() - 24, 6, 5));
    tag(p, QPointF(post.x() + 40, post.y() - 40), QStringLiteral("2 s"), 16);
    bonnet(p);
}

void b_hamowanie_pedaly(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(40, 42, 48));
    p.fillRect(QRectF(0, 250, 480, 110), QColor(26, 27, 30));
    auto pedal = [&p](qreal x, qreal w, bool pressed, const QString &name) {
        const qreal y = pressed ? 200 : 150;
        p.setPen(QPen(QColor(20, 20, 20), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + w / 2, 40), QPointF(x + w / 2, y));
        p.setPen(QPen(QColor(15, 15, 15), 2));
        p.setBrush(QColor(120, 124, 130));
        p.drawRoundedRect(QRectF(x, y, w, 60), 8, 8);
        text(p, QRectF(x - 20, 290, w + 40, 24), name, 15, QColor(230, 230, 230), Qt::AlignCenter, true);
        if (pressed)
            arrow(p, QPointF(x + w / 2, y - 90), QPointF(x + w / 2, y - 12), QColor(255, 200, 0), 6, 18);
    };
    pedal(70, 90, true, QStringLiteral("sprzęgło"));
    pedal(215, 80, true, QStringLiteral("hamulec"));
    pedal(350, 60, false, QStringLiteral("gaz"));
    tag(p, QPointF(255, 34), QStringLiteral("ABS"), 16, QColor(255, 170, 20), kInk);
}

void b_aquaplaning(QPainter &p)
{
    View v;
    Weather w;
    w.wet = true;
    roadScene(p, v, Place::Dual, w);
    p.fillRect(QRectF(0, 0, 480, v.horizon), QColor(120, 130, 140, 120));
    // a sheet of standing water across the lane
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 180, 210, 150));
    p.drawPolygon(strip(v, -4.8, 1.6, 8, 22));
    carRear(p, v, -1.2, 24, kSilver, true);
    const QPointF c = v.at(-1.2, 24);
    const qreal s = v.scale(24);
    p.setBrush(QColor(235, 240, 248, 170));
    for (int k : {-1, 1}) {
        p.drawEllipse(QPointF(c.x() + k * 0.9 * s, c.y() - 0.3 * s), 0.9 * s, 0.35 * s);
        p.drawEllipse(QPointF(c.x() + k * 1.4 * s, c.y() - 0.5 * s), 0.6 * s, 0.3 * s);
    }
    p.setPen(QPen(QColor(220, 230, 240, 140), 1.5));
    for (int i = 0; i < 40; ++i) {
        const qreal x = (i * 53) % 480, y = (i * 37) % 300;
        p.drawLine(QPointF(x, y), QPointF(x - 5, y + 16));
    }
    bonnet(p);
}

void b_gololedz(QPainter &p)
{
    View v;
    Weather w;
    w.snow = true;
    roadScene(p, v, Place::Country, w);
    // a glassy, polished surface
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 225, 245, 110));
    p.drawPolygon(strip(v, -5.2, 1.7, 5, 60));
    carRear(p, v, 0, 34, kRed, true);
    bonnet(p);
}

void b_zjazd(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 360));
    cloud(p, QPointF(380, 50), 0.9);
    QPainterPath hill;
    hill.moveTo(0, 120);
    hill.lineTo(480, 300);
    hill.lineTo(480, 360);
    hill.lineTo(0, 360);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGrass);
    p.drawPath(hill);
    p.setPen(QPen(kAsphalt, 16));
    p.drawLine(QPointF(0, 126), QPointF(480, 306));
    const qreal ang = qRadiansToDegrees(std::atan2(180.0, 480.0));
    p.save();
    p.translate(160, 176);
    p.rotate(ang);
    carSide(p, QPointF(0, 0), 26, kGreen);
    p.restore();
    // a steep-descent warning sign on its post
    p.setPen(QPen(QColor(90, 90, 90), 5));
    p.drawLine(QPointF(60, 150), QPointF(60, 60));
    QPolygonF t;
    t << QPointF(60, 6) << QPointF(104, 80) << QPointF(16, 80);
    p.setPen(QPen(kRed, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 214, 0));
    p.drawPolygon(t);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF() << QPointF(34, 72) << QPointF(86, 72) << QPointF(34, 48));
    text(p, QRectF(50, 40, 46, 24), QStringLiteral("10%"), 13, Qt::black, Qt::AlignCenter, true);
}

void b_fotel(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(214, 224, 234));
    p.fillRect(QRectF(0, 300, 480, 60), QColor(80, 84, 92));
    // seat
    p.setPen(QPen(QColor(30, 30, 36), 2));
    p.setBrush(QColor(70, 76, 90));
    p.drawRoundedRect(QRectF(90, 230, 150, 40), 14, 14);
    p.save();
    p.translate(110, 250);
    p.rotate(-74);
    p.drawRoundedRect(QRectF(0, -20, 170, 40), 14, 14);
    p.restore();
    p.drawRoundedRect(QRectF(118, 48, 40, 50), 10, 10); // headrest
    // driver
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(172, 78), 24, 28);
    p.setPen(QPen(QColor(60, 100, 160), 34, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(160, 120), QPointF(150, 225));
    p.setPen(QPen(QColor(40, 50, 70), 26, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(160, 235), QPointF(270, 230));
    p.drawLine(QPointF(270, 230), QPointF(330, 290));
    p.setPen(QPen(QColor(60, 100, 160), 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(165, 135), QPointF(250, 165));
    p.drawLine(QPointF(250, 165), QPointF(300, 140));
    // steering wheel and column
    p.setPen(QPen(QColor(30, 30, 34), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(306, 150), QPointF(400, 210));
    p.setPen(QPen(QColor(30, 30, 34), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(290, 100), QPointF(322, 196));
    // pedal
    p.drawLine(QPointF(350, 240), QPointF(344, 296));
    // the belt
    p.setPen(QPen(QColor(20, 20, 20), 7));
    p.drawLine(QPointF(150, 110), QPointF(190, 220));
}

void b_kierownica(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(56, 60, 68));
    View v;
    p.save();
    p.setClipRect(QRectF(0, 0, 480, 150));
    roadScene(p, v, Place::Country);
    p.restore();
    p.fillRect(QRectF(0, 150, 480, 210), QColor(40, 42, 48));
    const QPointF c(240, 250);
    p.setPen(QPen(QColor(22, 22, 26), 22));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 140, 120);
    p.setPen(QPen(QColor(22, 22, 26), 18));
    p.drawLine(c, c + QPointF(-130, 0));
    p.drawLine(c, c + QPointF(130, 0));
    p.drawLine(c, c + QPointF(0, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 36));
    p.drawEllipse(c, 40, 34);
    p.setBrush(QColor(236, 196, 160));
    p.drawRoundedRect(QRectF(c.x() - 160, c.y() - 26, 40, 52), 14, 14);
    p.drawRoundedRect(QRectF(c.x() + 120, c.y() - 26, 40, 52), 14, 14);
}

void motorwayScene(QPainter &p, bool withCars = true)
{
    View v;
    roadScene(p, v, Place::Motorway);
    if (withCars) {
        carRear(p, v, 3.5, 40, kSilver);
        carRear(p, v, -3.5, 70, kBlue);
        lorryRear(p, v, 3.5, 110);
        carRear(p, v, 0, 90, kRed);
    }
    bonnet(p);
}

void b_autostrada(QPainter &p)
{
    motorwayScene(p);
}

// A motorway from above with lanes running left to right; returns the y of the right edge.
void motorwayTop(QPainter &p, int lanes, qreal y0, qreal lane)
{
    p.fillRect(QRectF(0, 0, 480, 360), kGrass);
    p.fillRect(QRectF(0, y0 - 14, 480, 10), QColor(190, 194, 200)); // barrier
    p.fillRect(QRectF(0, y0, 480, lanes * lane + 30), kAsphalt);
    p.setPen(QPen(kMarking, 3));
    p.drawLine(QPointF(0, y0 + 4), QPointF(480, y0 + 4));
    p.drawLine(QPointF(0, y0 + lanes * lane), QPointF(480, y0 + lanes * lane));
    QPen dash(kMarking, 3);
    dash.setDashPattern({10, 10});
    p.setPen(dash);
    for (int i = 1; i < lanes; ++i)
        p.drawLine(QPointF(0, y0 + i * lane), QPointF(480, y0 + i * lane));
}

void b_autostrada_wjazd(QPainter &p)
{
    motorwayTop(p, 2, 60, 46);
    // the acceleration lane joins from below and runs beside the right lane
    QPainterPath ramp;
    ramp.moveTo(-10, 330);
    ramp.cubicTo(120, 300, 160, 178, 300, 178);
    ramp.lineTo(400, 178);
    p.setPen(QPen(kAsphalt, 44, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ramp);
    p.fillRect(QRectF(200, 152, 230, 48), kAsphalt);
    QPolygonF taper;
    taper << QPointF(430, 152) << QPointF(470, 152) << QPointF(430, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(kAsphalt);
    p.drawPolygon(taper);
    QPen dash(kMarking, 4);
    dash.setDashPattern({3, 3});
    p.setPen(dash);
    p.drawLine(QPointF(200, 152), QPointF(430, 152));
    carTop(p, QPointF(250, 176), 0, kGreen, 10);
    carTop(p, QPointF(120, 130), 0, kSilver, 10);
    lorryTop(p, QPointF(360, 128), 0, 10);
    carTop(p, QPointF(300, 84), 0, kRed, 10);
    arrow(p, QPointF(280, 176), QPointF(330, 176), Qt::white, 4, 12);
}

void b_autostrada_zjazd(QPainter &p)
{
    motorwayTop(p, 2, 60, 46);
    QPainterPath ramp;
    ramp.moveTo(60, 178);
    ramp.lineTo(140, 178);
    ramp.cubicTo(200, 178, 230, 260, 330, 380);
    p.setPen(QPen(kAsphalt, 40, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ramp);
    p.fillRect(QRectF(40, 152, 140, 46), kAsphalt);
    QPen dash(kMarking, 4);
    dash.setDashPattern({3, 3});
    p.setPen(dash);
    p.drawLine(QPointF(40, 152), QPointF(180, 152));
    // a blue exit sign by the road
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 80, 170));
    p.drawRoundedRect(QRectF(220, 250, 110, 44), 6, 6);
    arrow(p, QPointF(246, 284), QPointF(270, 262), Qt::white, 4, 10);
    text(p, QRectF(280, 250, 50, 44), QStringLiteral("1 km"), 12, Qt::white);
    carTop(p, QPointF(330, 130), 0, kGreen, 10);
    carTop(p, QPointF(150, 84), 0, kSilver, 10);
}

void b_korytarz(QPainter &p)
{
    motorwayTop(p, 3, 50, 52);
    // the corridor opens between the left lane and the middle one
    const qreal yl = 50 + 26 - 10, ym = 50 + 78 + 8, yr = 50 + 130 + 8;
    for (int i = 0; i < 4; ++i) {
        carTop(p, QPointF(60 + i * 110, yl), 0, i % 2 ? kSilver : kBlue, 9);
        carTop(p, QPointF(40 + i * 115, ym), 0, i % 2 ? kRed : kGreen, 9);
        if (i == 2)
            lorryTop(p, QPointF(40 + i * 115, yr), 0, 9);
        else
            carTop(p, QPointF(40 + i * 115, yr), 0, i % 2 ? kYellow : kSilver, 9);
    }
    // an ambulance coming along the corridor
    carTop(p, QPointF(40, 100), 0, QColor(250, 250, 250), 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 255));
    p.drawRect(QRectF(36, 96, 8, 8));
    arrow(p, QPointF(90, 101), QPointF(440, 101), QColor(255, 220, 0), 4, 14);
}

void b_pas_awaryjny(QPainter &p)
{
    View v;
    v.camX = 3.5;
    roadScene(p, v, Place::Motorway);
    carRear(p, v, 6.9, 34, kBlue);
    const QPointF c = v.at(6.9, 34);
    const qreal s = v.scale(34);
    for (int k : {-1, 1}) {
        QRadialGradient glow(QPointF(c.x() + k * 0.7 * s, c.y() - 0.8 * s), 0.8 * s);
        glow.setColorAt(0, QColor(255, 170, 0, 255));
        glow.setColorAt(1, QColor(255, 170, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(c.x() + k * 0.7 * s, c.y() - 0.8 * s), 0.8 * s, 0.8 * s);
    }
    const QPointF tri = v.at(6.9, 15);
    warningTriangle(p, tri, v.scale(15) * 0.7);
    for (int k = 0; k < 2; ++k) {
        const QPointF f = v.at(10.3 + k * 0.7, 36 + k * 2);
        personSide(p, f, v.scale(36 + k * 2));
    }
    bonnet(p);
}

void simpleRoad(QPainter &p, Place place)
{
    View v;
    roadScene(p, v, place);
    switch (place) {
    case Place::Town:
        carRear(p, v, 0, 36, kSilver);
        carRear(p, v, -3.5, 70, kBlue);
        break;
    case Place::Country:
        carRear(p, v, 0, 50, kRed);
        break;
    case Place::Expressway:
        carRear(p, v, -3.5, 40, kSilver);
        lorryRear(p, v, 0, 90);
        break;
    case Place::Dual:
        carRear(p, v, -3.5, 60, kBlue);
        break;
    default:
        break;
    }
    bonnet(p);
}

void b_suwak(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), kGrass);
    p.fillRect(QRectF(0, 110, 480, 120), kAsphalt);
    // the right lane ends: hatched area
    QPolygonF end;
    end << QPointF(300, 170) << QPointF(480, 170) << QPointF(480, 230) << QPointF(300, 230);
    p.fillRect(QRectF(330, 170, 150, 60), kGrass);
    QPolygonF taper;
    taper << QPointF(270, 230) << QPointF(330, 170) << QPointF(330, 230);
    p.setPen(Qt::NoPen);
    p.setBrush(kAsphalt);
    p.drawPolygon(taper);
    p.setPen(QPen(kMarking, 3));
    p.drawLine(QPointF(0, 114), QPointF(480, 114));
    p.drawLine(QPointF(0, 226), QPointF(270, 226));
    p.drawLine(QPointF(270, 226), QPointF(330, 172));
    p.drawLine(QPointF(330, 172), QPointF(480, 172));
    QPen dash(kMarking, 3);
    dash.setDashPattern({8, 8});
    p.setPen(dash);
    p.drawLine(QPointF(0, 170), QPointF(300, 170));
    for (int i = 0; i < 4; ++i) {
        carTop(p, QPointF(40 + i * 80, 142), 0, i % 2 ? kSilver : kBlue, 9);
        carTop(p, QPointF(10 + i * 80, 198), 0, i % 2 ? kRed : kGreen, 9);
    }
    carTop(p, QPointF(380, 142), 0, kYellow, 9);
    curvedArrow(p, QPointF(260, 200), QPointF(300, 196), QPointF(330, 150), Qt::white, 4, 12);
    // the lane-ends sign
    p.setPen(QPen(QColor(90, 90, 90), 4));
    p.drawLine(QPointF(200, 300), QPointF(200, 256));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 80, 170));
    p.drawRect(QRectF(170, 256, 60, 44));
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(QPointF(186, 296), QPointF(186, 262));
    p.drawLine(QPointF(214, 296), QPointF(214, 284));
    p.drawLine(QPointF(214, 284), QPointF(196, 270));
}

void sideScene(QPainter &p, qreal y = 280)
{
    sky(p, QRectF(0, 0, 480, y));
    cloud(p, QPointF(110, 60), 1.0);
    cloud(p, QPointF(390, 50), 0.8);
    p.fillRect(QRectF(0, y - 40, 480, 40), kGrassFar);
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 140, 80));
        p.drawEllipse(QPointF(30 + i * 90, y - 44), 30, 22);
    }
    p.fillRect(QRectF(0, y, 480, 30), kAsphalt);
    p.fillRect(QRectF(0, y + 30, 480, 360 - y - 30), kGrass);
}

void b_przyczepa_lekka(QPainter &p)
{
    sideScene(p);
    carSide(p, QPointF(230, 292), 44, kRed);
    boxTrailerSide(p, QPointF(87, 292), 44);
}

void b_przyczepa_kempingowa(QPainter &p)
{
    sideScene(p);
    carSide(p, QPointF(278, 292), 40, kSilver);
    caravanSide(p, QPointF(30, 292), 40);
}

void b_zespol(QPainter &p)
{
    sideScene(p, 250);
    carSide(p, QPointF(270, 262), 40, kBlue);
    caravanSide(p, QPointF(22, 262), 40);
    tag(p, QPointF(356, 170), QStringLiteral("samochód"), 14);
    tag(p, QPointF(120, 130), QStringLiteral("przyczepa"), 14);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(22, 312), QPointF(444, 312));
    p.drawLine(QPointF(22, 302), QPointF(22, 322));
    p.drawLine(QPointF(444, 302), QPointF(444, 322));
    tag(p, QPointF(233, 330), QStringLiteral("zespół pojazdów"), 14);
}

void b_wezykowanie(QPainter &p)
{
    roadTop(p, 90, 2, 100);
    const qreal s = 18;
    carTop(p, QPointF(360, 240), -5, kBlue, s);
    // the caravan swings behind its hitch
    const QPointF hitch(360 - 2.3 * s, 243);
    p.save();
    p.translate(hitch);
    p.rotate(16);
    p.setPen(QPen(QColor(60, 62, 66), 4));
    p.drawLine(QPointF(0, 0), QPointF(-1.2 * s, 0));
    p.setPen(QPen(QColor(150, 150, 146), 2));
    p.setBrush(QColor(246, 246, 242));
    p.drawRoundedRect(QRectF(-1.2 * s - 5.0 * s, -1.1 * s, 5.0 * s, 2.2 * s), 6, 6);
    p.restore();
    curvedArrow(p, QPointF(150, 180), QPointF(120, 230), QPointF(150, 280), QColor(255, 210, 0), 5, 14);
    curvedArrow(p, QPointF(90, 280), QPointF(60, 230), QPointF(90, 180), QColor(255, 210, 0), 5, 14);
}

void b_cofanie_przyczepa(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(170, 170, 166));
    p.fillRect(QRectF(0, 40, 480, 150), kAsphalt);
    // a gateway below the road, behind the car and its trailer
    p.fillRect(QRectF(40, 190, 120, 170), QColor(150, 140, 130));
    p.fillRect(QRectF(28, 190, 12, 170), QColor(120, 110, 100));
    p.fillRect(QRectF(160, 190, 12, 170), QColor(120, 110, 100));
    const qreal s = 18;
    carTop(p, QPointF(360, 116), 0, kGreen, s);
    // the trailer: its drawbar on the hook, its box already turning towards the gate
    const QPointF hitch(360 - 2.35 * s, 116);
    p.save();
    p.translate(hitch);
    p.rotate(-28 + 180);
    p.setPen(QPen(QColor(60, 62, 66), 4));
    p.drawLine(QPointF(0, 0), QPointF(1.1 * s, 0));
    p.setPen(QPen(QColor(90, 94, 100), 2));
    p.setBrush(QColor(150, 156, 162));
    p.drawRect(QRectF(1.1 * s, -0.8 * s, 2.2 * s, 1.6 * s));
    p.restore();
    curvedArrow(p, QPointF(250, 150), QPointF(150, 150), QPointF(110, 260), Qt::white, 5, 16);
}

void b_hak(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 208, 216));
    // car bumper
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(300, 40, 200, 180), 30, 30);
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(300, 190, 200, 30));
    // hitch bar and ball
    p.setBrush(QColor(60, 62, 66));
    p.drawRect(QRectF(200, 200, 110, 22));
    p.drawRect(QRectF(196, 160, 22, 50));
    p.setBrush(QColor(170, 176, 184));
    p.drawEllipse(QPointF(207, 148), 20, 20);
    // trailer coupling head about to drop on it
    p.setBrush(QColor(40, 44, 50));
    p.drawRoundedRect(QRectF(40, 100, 200, 40), 14, 14);
    p.setBrush(QColor(230, 40, 30));
    p.drawRoundedRect(QRectF(60, 80, 70, 22), 8, 8);
    // socket and plug, breakaway cable
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(380, 250), 26, 26);
    p.setPen(QPen(QColor(20, 20, 20), 6));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(380, 250);
    cable.cubicTo(300, 330, 150, 330, 120, 140);
    p.drawPath(cable);
    p.setPen(QPen(QColor(200, 40, 30), 3));
    QPainterPath safety;
    safety.moveTo(230, 205);
    safety.cubicTo(200, 300, 120, 260, 100, 140);
    p.drawPath(safety);
}

void b_holowanie(QPainter &p)
{
    roadTop(p, 100, 2, 90);
    const qreal s = 20;
    carTop(p, QPointF(385, 235), 0, kBlue, s);
    carTop(p, QPointF(110, 235), 0, kSilver, s);
    // the tow rope with its warning flag
    p.setPen(QPen(QColor(230, 200, 40), 4));
    p.drawLine(QPointF(385 - 2.2 * s, 235), QPointF(110 + 2.2 * s, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(244, 222, 16, 13));
    // the warning triangle on the towed car, rear left
    warningTriangle(p, QPointF(110 - 1.6 * s, 235 - 0.35 * s), 22);
}

// The car's cabin from above with its seats; `front` and `rear` say where a child seat stands.
void cabinTop(QPainter &p, bool childFront, bool childRear)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(170, 170, 166));
    const QRectF body(60, 70, 380, 220);
    p.setPen(QPen(QColor(30, 60, 110), 4));
    p.setBrush(QColor(206, 212, 220));
    p.drawRoundedRect(body, 50, 50);
    // dashboard at the front (right)
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 54, 60));
    p.drawRoundedRect(QRectF(350, 86, 40, 188), 10, 10);
    auto seat = [&p](const QPointF &c) {
        p.setBrush(QColor(80, 86, 100));
        p.drawRoundedRect(QRectF(c.x() - 30, c.y() - 32, 60, 64), 12, 12);
        p.setBrush(QColor(60, 66, 80));
        p.drawRoundedRect(QRectF(c.x() - 44, c.y() - 32, 16, 64), 6, 6);
    };
    seat(QPointF(300, 130));
    seat(QPointF(300, 230));
    p.setBrush(QColor(80, 86, 100));
    p.drawRoundedRect(QRectF(130, 96, 70, 168), 14, 14);
    p.setBrush(QColor(60, 66, 80));
    p.drawRoundedRect(QRectF(112, 96, 18, 168), 6, 6);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(QPointF(340, 130), 8, 26); // steering wheel
    auto child = [&p](const QPointF &c, bool facingBack) {
        p.setPen(QPen(QColor(30, 30, 30), 2));
        p.setBrush(QColor(240, 150, 40));
        p.drawRoundedRect(QRectF(c.x() - 28, c.y() - 26, 56, 52), 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 196, 160));
        p.drawEllipse(QPointF(c.x() + (facingBack ? 14 : -14), c.y()), 12, 12);
    };
    if (childFront) {
        child(QPointF(300, 230), true);
        telltale(p, QRectF(352, 210, 36, 36), Tell::Airbag);
    }
    if (childRear)
        child(QPointF(165, 230), false);
}

void b_fotelik_przod(QPainter &p)
{
    cabinTop(p, true, false);
}
void b_fotelik_tyl(QPainter &p)
{
    cabinTop(p, false, true);
}

void b_pasy(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 210, 222));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 76, 90));
    p.drawRoundedRect(QRectF(130, 30, 220, 330), 40, 40);
    p.drawRoundedRect(QRectF(200, 0, 80, 50), 14, 14);
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(240, 80), 40, 48);
    p.setBrush(QColor(70, 130, 190));
    p.drawRoundedRect(QRectF(150, 130, 180, 230), 40, 40);
    // shoulder part over the middle of the shoulder and chest, lap part low on the hips
    p.setPen(QPen(QColor(24, 24, 26), 20, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(190, 130), QPointF(300, 300));
    p.drawLine(QPointF(150, 310), QPointF(330, 310));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 176, 184));
    p.drawRoundedRect(QRectF(290, 296, 30, 28), 5, 5);
}

void b_upal(QPainter &p)
{
    sideScene(p);
    p.setPen(Qt::NoPen);
    QRadialGradient sun(QPointF(400, 60), 60);
    sun.setColorAt(0, QColor(255, 240, 120));
    sun.setColorAt(1, QColor(255, 240, 120, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(400, 60), 60, 60);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QPointF(400, 60), 26, 26);
    carSide(p, QPointF(130, 292), 50, kRed);
    // a thermometer near the red line
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 2));
    p.drawRoundedRect(QRectF(40, 60, 24, 150), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(48, 74, 8, 130));
    p.drawEllipse(QPointF(52, 206), 14, 14);
    // a child seat visible through the rear window
    p.setBrush(QColor(240, 150, 40));
    p.drawRoundedRect(QRectF(130 + 1.3 * 50, 292 - 1.38 * 50, 24, 18), 5, 5);
}

void b_drzwi(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(176, 176, 172));
    p.fillRect(QRectF(0, 20, 480, 250), kAsphalt);
    p.fillRect(QRectF(0, 266, 480, 8), QColor(200, 200, 196));
    QPen dash(kMarking, 3);
    dash.setDashPattern({10, 10});
    p.setPen(dash);
    p.drawLine(QPointF(0, 120), QPointF(480, 120));
    const qreal s = 22;
    carTop(p, QPointF(330, 228), 0, kBlue, s);
    // the driver's door swung open towards the lane
    p.save();
    p.translate(330 + 0.6 * s, 228 - 0.9 * s);
    p.rotate(-55);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(kBlue.darker(130));
    p.drawRect(QRectF(-1.1 * s, -0.14 * s, 1.1 * s, 0.28 * s));
    p.restore();
    bikeTop(p, QPointF(150, 170), 0, 24);
    arrow(p, QPointF(190, 170), QPointF(250, 170), Qt::white, 4, 12);
    carTop(p, QPointF(90, 228), 0, kSilver, s);
}

void b_box_dachowy(QPainter &p)
{
    sideScene(p);
    carSide(p, QPointF(120, 292), 56, kGreen);
    p.setPen(QPen(QColor(20, 20, 22), 3));
    p.setBrush(QColor(36, 38, 44));
    p.drawRoundedRect(QRectF(120 + 1.2 * 56, 292 - 1.47 * 56 - 34, 2.0 * 56, 30), 14, 14);
    p.setPen(QPen(QColor(30, 30, 30), 4));
    p.drawLine(QPointF(120 + 1.4 * 56, 292 - 1.47 * 56), QPointF(120 + 1.4 * 56, 292 - 1.47 * 56 - 6));
    p.drawLine(QPointF(120 + 2.9 * 56, 292 - 1.47 * 56), QPointF(120 + 2.9 * 56, 292 - 1.47 * 56 - 6));
}

void b_ladunek_wystaje(QPainter &p)
{
    sideScene(p);
    carSide(p, QPointF(190, 292), 50, kSilver);
    const qreal roof = 292 - 1.47 * 50 - 6;
    p.setPen(QPen(QColor(30, 30, 30), 4));
    p.drawLine(QPointF(190 + 1.4 * 50, roof + 6), QPointF(190 + 1.4 * 50, roof));
    p.drawLine(QPointF(190 + 2.8 * 50, roof + 6), QPointF(190 + 2.8 * 50, roof));
    p.setPen(QPen(QColor(160, 120, 70), 9));
    p.drawLine(QPointF(40, roof - 4), QPointF(190 + 3.2 * 50, roof - 4));
    p.drawLine(QPointF(48, roof - 13), QPointF(190 + 3.1 * 50, roof - 13));
    p.setPen(QPen(QColor(80, 80, 80), 2));
    p.drawLine(QPointF(44, roof - 8), QPointF(44, roof + 30));
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawRect(QRectF(20, roof + 2, 24, 24));
}

void b_bagaz(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 208, 216));
    // the car seen from behind with its tailgate open
    p.setPen(QPen(QColor(20, 40, 80), 3));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(60, 60, 360, 250), 40, 40);
    p.setBrush(QColor(40, 42, 48));
    p.drawRect(QRectF(90, 110, 300, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 86, 100));
    p.drawRect(QRectF(100, 120, 280, 36)); // rear seat backrest, far side
    // heavy things low against the backrest, a pet carrier beside them
    p.setBrush(QColor(150, 90, 50));
    p.drawRoundedRect(QRectF(110, 196, 130, 70), 8, 8);
    p.setBrush(QColor(60, 120, 80));
    p.drawRoundedRect(QRectF(118, 160, 110, 40), 8, 8);
    p.setBrush(QColor(210, 210, 204));
    p.drawRoundedRect(QRectF(260, 180, 110, 86), 10, 10);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(280 + k * 16, 196), QPointF(280 + k * 16, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(66, 150, 16, 50));
    p.drawRect(QRectF(398, 150, 16, 50));
    p.setBrush(QColor(36, 38, 44));
    p.drawRect(QRectF(60, 300, 360, 24));
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(200, 276, 80, 18));
}

void b_obrotomierz(QPainter &p)
{
    dashboardPanel(p);
    dial(p, QPointF(150, 170), 110, 0.32, 8, QStringLiteral("km/h"), 2);
    dial(p, QPointF(350, 170), 96, 0.30, 7, QStringLiteral("x1000 obr/min"), 0.78);
    // the gear-shift hint: change up now
    p.setPen(QPen(QColor(60, 220, 90), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    arrow(p, QPointF(240, 300), QPointF(240, 262), QColor(60, 220, 90), 6, 16);
    text(p, QRectF(254, 266, 40, 36), QStringLiteral("4"), 28, QColor(60, 220, 90), Qt::AlignLeft, true);
}

void trafficLight(QPainter &p, const QPointF &top, qreal s, int lit /*0 red, 1 amber, 2 green*/)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(top.x() - 2 * s, top.y() + 64 * s, 4 * s, 90 * s));
    p.setBrush(QColor(24, 24, 26));
    p.drawRoundedRect(QRectF(top.x() - 12 * s, top.y(), 24 * s, 66 * s), 4 * s, 4 * s);
    const QColor on[] = {QColor(255, 40, 30), QColor(255, 180, 0), QColor(40, 230, 90)};
    for (int k = 0; k < 3; ++k) {
        p.setBrush(k == lit ? on[k] : on[k].darker(420));
        p.drawEllipse(QPointF(top.x(), top.y() + 12 * s + k * 21 * s), 8 * s, 8 * s);
    }
    p.restore();
}

void b_swiatla_czerwone(QPainter &p)
{
    View v;
    roadScene(p, v, Place::Town);
    carRear(p, v, 0, 60, kSilver, true);
    trafficLight(p, v.at(2.4, 62, 0) + QPointF(0, -150), 1.6, 0);
    bonnet(p);
}

// A tyre seen from the front, filling the picture, with its tread pattern.
void tyreFront(QPainter &p, const QRectF &r, bool winter)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawRoundedRect(r, 30, 30);
    p.setBrush(QColor(60, 60, 64));
    p.setPen(QPen(QColor(12, 12, 12), 3));
    for (qreal y = r.top() + 12; y + 34 < r.bottom(); y += 28) {
        for (int col = 0; col < 4; ++col) {
            const qreal x = r.left() + 14 + col * (r.width() - 28) / 4;
            const qreal w = (r.width() - 28) / 4 - 8;
            if (winter) {
                p.drawLine(QPointF(x + 4, y + 4), QPointF(x + w - 4, y + 18));
                p.drawLine(QPointF(x + 4, y + 12), QPointF(x + w - 4, y + 24));
            }
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(x, y, w, 22), 4, 4);
        }
    }
    p.restore();
}

void b_opona_bieznik(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 208, 216));
    tyreFront(p, QRectF(60, 20, 220, 320), false);
    // the wear indicator in the groove and a depth gauge pushed into it
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 124));
    p.drawRect(QRectF(60 + 14 + 47, 150, 10, 22));
    p.setBrush(QColor(200, 200, 206));
    p.setPen(QPen(QColor(60, 60, 66), 2));
    p.drawRoundedRect(QRectF(300, 130, 150, 50), 8, 8);
    p.drawRect(QRectF(180, 148, 120, 14));
    text(p, QRectF(300, 130, 150, 50), QStringLiteral("1,6 mm"), 20, kInk, Qt::AlignCenter, true);
}

void b_opona_zimowa(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(228, 234, 242));
    // the sidewall with the mountain-and-snowflake mark
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(QPointF(240, 180), 170, 170);
    p.setBrush(QColor(170, 176, 184));
    p.drawEllipse(QPointF(240, 180), 95, 95);
    p.setBrush(QColor(120, 126, 134));
    p.drawEllipse(QPointF(240, 180), 30, 30);
    const QPointF m(240, 48);
    p.setPen(QPen(QColor(200, 204, 210), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF() << m + QPointF(-40, 30) << m + QPointF(-14, -14) << m + QPointF(0, 6)
                              << m + QPointF(16, -20) << m + QPointF(42, 30));
    for (int k = 0; k < 3; ++k) {
        const qreal a = k * M_PI / 3;
        const QPointF d(std::cos(a) * 10, std::sin(a) * 10);
        p.drawLine(m + QPointF(4, 14) + d, m + QPointF(4, 14) - d);
    }
    text(p, QRectF(120, 300, 240, 40), QStringLiteral("M+S"), 18, QColor(200, 204, 210), Qt::AlignCenter, true);
}

void b_opona_pecherz(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 208, 216));
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(QPointF(240, 190), 160, 160);
    p.setBrush(QColor(170, 176, 184));
    p.drawEllipse(QPointF(240, 190), 90, 90);
    // the bulge
    QRadialGradient bulge(QPointF(340, 110), 40);
    bulge.setColorAt(0, QColor(90, 90, 96));
    bulge.setColorAt(1, kTyre);
    p.setBrush(bulge);
    p.drawEllipse(QPointF(345, 108), 42, 30);
    p.setPen(QPen(kRed, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(345, 108), 60, 46);
}

void b_lancuchy(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(236, 240, 246));
    p.fillRect(QRectF(0, 290, 480, 70), QColor(250, 252, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(QPointF(240, 170), 130, 130);
    p.setBrush(QColor(170, 176, 184));
    p.drawEllipse(QPointF(240, 170), 70, 70);
    p.setPen(QPen(QColor(150, 156, 164), 6, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4;
        p.drawLine(QPointF(240, 170) + QPointF(std::cos(a), std::sin(a)) * 78,
                   QPointF(240, 170) + QPointF(std::cos(a + 0.2), std::sin(a + 0.2)) * 128);
    }
    p.drawEllipse(QPointF(240, 170), 122, 122);
}

void b_opony_os(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 208, 216));
    tyreFront(p, QRectF(40, 40, 150, 280), true);
    tyreFront(p, QRectF(290, 40, 150, 280), true);
    p.setPen(QPen(QColor(60, 62, 66), 18));
    p.drawLine(QPointF(190, 180), QPointF(290, 180));
}

void b_cisnienie(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 208, 216));
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(QPointF(200, 200), 150, 150);
    p.setBrush(QColor(170, 176, 184));
    p.drawEllipse(QPointF(200, 200), 84, 84);
    // a pressure gauge on the valve
    p.setPen(QPen(QColor(40, 40, 44), 8));
    p.drawLine(QPointF(250, 130), QPointF(330, 90));
    p.setPen(QPen(QColor(40, 40, 44), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(370, 80), 56, 56);
    p.setPen(QPen(kInk, 2));
    for (int k = 0; k <= 8; ++k) {
        const qreal a = qDegreesToRadians(210.0 - k * 30);
        p.drawLine(QPointF(370, 80) + QPointF(std::cos(a), -std::sin(a)) * 42,
                   QPointF(370, 80) + QPointF(std::cos(a), -std::sin(a)) * 50);
    }
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(370, 80), QPointF(370, 80) + QPointF(std::cos(1.2), -std::sin(1.2)) * 40);
    text(p, QRectF(330, 96, 80, 26), QStringLiteral("bar"), 14, kInk);
}

void b_mgla(QPainter &p)
{
    View v;
    Weather w;
    w.fog = true;
    roadScene(p, v, Place::Country, w);
    carRear(p, v, 0, 38, kSilver, false, true);
    fog(p, v, 200);
    // rear lights still show through
    const QPointF c = v.at(0, 38);
    const qreal s = v.scale(38);
    for (int k : {-1, 1}) {
        QRadialGradient glow(QPointF(c.x() + k * 0.7 * s, c.y() - 0.8 * s), 0.9 * s);
        glow.setColorAt(0, QColor(255, 50, 40, 230));
        glow.setColorAt(1, QColor(255, 50, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(c.x() + k * 0.7 * s, c.y() - 0.8 * s), 0.9 * s, 0.9 * s);
    }
    bonnet(p, QColor(80, 86, 96));
}

void b_noc(QPainter &p)
{
    View v;
    Weather w;
    w.night = true;
    roadScene(p, v, Place::Country, w);
    ownBeams(p, v, false);
    headlights(p, v, -3.5, 45, true);
    bonnet(p, QColor(20, 22, 28));
}

void b_noc_za_autem(QPainter &p)
{
    View v;
    Weather w;
    w.night = true;
    roadScene(p, v, Place::Country, w);
    ownBeams(p, v, false);
    carRear(p, v, 0, 22, kSilver, false, true);
    bonnet(p, QColor(20, 22, 28));
}

void b_postoj_noc(QPainter &p)
{
    View v;
    Weather w;
    w.night = true;
    roadScene(p, v, Place::Country, w);
    ownBeams(p, v, false);
    carRear(p, v, 2.2, 30, kRed, false, true);
    bonnet(p, QColor(20, 22, 28));
}

void b_silnik(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(46, 48, 54));
    p.setPen(QPen(QColor(20, 20, 22), 3));
    p.setBrush(QColor(80, 84, 92));
    p.drawRoundedRect(QRectF(130, 90, 220, 170), 20, 20); // engine
    p.setBrush(QColor(60, 62, 68));
    p.drawRoundedRect(QRectF(150, 110, 180, 40), 10, 10);
    // the oil dipstick with its yellow loop
    p.setPen(QPen(QColor(250, 200, 0), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(200, 176), 14, 10);
    // coolant reservoir (pink), brake fluid (yellow cap), washer fluid (blue cap), battery
    p.setPen(QPen(QColor(20, 20, 22), 2));
    p.setBrush(QColor(240, 236, 230, 220));
    p.drawRoundedRect(QRectF(370, 80, 70, 90), 10, 10);
    p.setBrush(QColor(230, 110, 150));
    p.drawRect(QRectF(372, 120, 66, 48));
    p.setBrush(QColor(20, 20, 22));
    p.drawEllipse(QPointF(405, 80), 16, 10);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(376, 110), QPointF(392, 110));
    p.drawLine(QPointF(376, 150), QPointF(392, 150));
    p.setPen(QPen(QColor(20, 20, 22), 2));
    p.setBrush(QColor(240, 236, 230, 220));
    p.drawRoundedRect(QRectF(60, 60, 50, 60), 8, 8);
    p.setBrush(QColor(250, 200, 0));
    p.drawEllipse(QPointF(85, 60), 14, 8);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPointF(80, 290), 24, 16);
    p.setBrush(QColor(20, 20, 22));
    p.drawRect(QRectF(370, 210, 80, 70));
    p.setBrush(kRed);
    p.drawRect(QRectF(380, 200, 14, 10));
}

void roadsideStop(QPainter &p, Place place)
{
    View v;
    roadScene(p, v, place);
    const qreal zCar = place == Place::Town ? 30 : 48;
    carRear(p, v, 0, zCar, kBlue);
    const QPointF c = v.at(0, zCar);
    const qreal s = v.scale(zCar);
    for (int k : {-1, 1}) {
        QRadialGradient glow(QPointF(c.x() + k * 0.7 * s, c.y() - 0.8 * s), 0.9 * s);
        glow.setColorAt(0, QColor(255, 170, 0, 255));
        glow.setColorAt(1, QColor(255, 170, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(c.x() + k * 0.7 * s, c.y() - 0.8 * s), 0.9 * s, 0.9 * s);
    }
    const qreal zTri = place == Place::Town ? 27 : 15;
    warningTriangle(p, v.at(0, zTri), v.scale(zTri) * 0.7);
    bonnet(p);
}

void b_trojkat_poza(QPainter &p)
{
    roadsideStop(p, Place::Country);
}
void b_trojkat_miasto(QPainter &p)
{
    roadsideStop(p, Place::Town);
}

void b_wypadek(QPainter &p)
{
    View v;
    roadScene(p, v, Place::Country);
    carRear(p, v, -2.0, 40, kRed);
    p.save();
    const QPointF c = v.at(1.0, 42);
    p.translate(c);
    p.rotate(-18);
    p.translate(-c);
    carRear(p, v, 1.0, 42, kSilver);
    p.restore();
    personSide(p, v.at(3.2, 34), v.scale(34), QColor(240, 200, 0));
    warningTriangle(p, v.at(-1.0, 16), v.scale(16) * 0.7);
    bonnet(p);
}

// A figure lying on its back on the ground, seen from the side, head to the left.
void lyingPerson(QPainter &p, const QPointF &head, qreal s, bool recovery)
{
    p.save();
    p.translate(head);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    if (!recovery) {
        p.setBrush(QColor(236, 196, 160));
        p.drawEllipse(QPointF(0, -0.12), 0.13, 0.12);
        p.setBrush(QColor(70, 110, 170));
        p.drawRoundedRect(QRectF(0.12, -0.26, 0.72, 0.26), 0.08, 0.08);
        p.setBrush(QColor(50, 50, 60));
        p.drawRoundedRect(QRectF(0.8, -0.22, 0.86, 0.2), 0.06, 0.06);
    } else {
        p.setBrush(QColor(70, 110, 170));
        p.drawRoundedRect(QRectF(0.1, -0.44, 0.7, 0.34), 0.1, 0.1);
        p.setBrush(QColor(236, 196, 160));
        p.drawEllipse(QPointF(0.0, -0.16), 0.13, 0.13);
        p.setPen(QPen(QColor(50, 50, 60), 0.16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.78, -0.2), QPointF(1.1, -0.55));
        p.drawLine(QPointF(1.1, -0.55), QPointF(1.2, -0.08));
        p.drawLine(QPointF(0.8, -0.12), QPointF(1.55, -0.08));
        p.setPen(QPen(QColor(70, 110, 170), 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.3, -0.4), QPointF(0.1, -0.06));
    }
    p.restore();
}

void firstAidGround(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 200));
    p.fillRect(QRectF(0, 200, 480, 160), QColor(150, 152, 156));
}

void b_resuscytacja(QPainter &p)
{
    firstAidGround(p);
    lyingPerson(p, QPointF(120, 300), 170, false);
    // the rescuer kneeling beside the chest, arms straight down
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 60, 50));
    p.drawRoundedRect(QRectF(210, 150, 50, 110), 16, 16);
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(236, 132), 20, 22);
    p.setPen(QPen(QColor(200, 60, 50), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(230, 170), QPointF(200, 250));
    p.setPen(QPen(QColor(40, 40, 50), 20, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(240, 255), QPointF(300, 300));
    arrow(p, QPointF(170, 190), QPointF(170, 240), QColor(255, 220, 0), 5, 14);
    tag(p, QPointF(380, 80), QStringLiteral("30 : 2"), 22);
}

void b_pozycja_boczna(QPainter &p)
{
    firstAidGround(p);
    lyingPerson(p, QPointF(110, 300), 180, true);
}

void b_opatrunek(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(210, 220, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 160));
    p.drawRoundedRect(QRectF(20, 150, 440, 70), 34, 34);
    p.setBrush(QColor(246, 246, 246));
    p.drawRect(QRectF(200, 142, 90, 86));
    p.setPen(QPen(QColor(210, 210, 210), 2));
    for (int k = 0; k < 6; ++k)
        p.drawLine(QPointF(204 + k * 15, 142), QPointF(210 + k * 15, 228));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 220)); // gloved hand pressing
    p.drawRoundedRect(QRectF(220, 70, 60, 80), 20, 20);
}

void b_apteczka(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(220, 226, 232));
    p.setPen(QPen(QColor(120, 20, 20), 3));
    p.setBrush(QColor(220, 40, 40));
    p.drawRoundedRect(QRectF(50, 110, 200, 140), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(130, 140, 40, 80));
    p.drawRect(QRectF(110, 160, 80, 40));
    // the rescue blanket, silver and gold
    QLinearGradient foil(280, 80, 440, 300);
    foil.setColorAt(0, QColor(230, 200, 90));
    foil.setColorAt(0.5, QColor(250, 240, 200));
    foil.setColorAt(1, QColor(190, 196, 206));
    p.setBrush(foil);
    p.drawPolygon(QPolygonF() << QPointF(280, 90) << QPointF(440, 70) << QPointF(450, 290) << QPointF(300, 300));
}

void b_telefon_112(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(210, 220, 230));
    p.setPen(QPen(QColor(20, 20, 24), 4));
    p.setBrush(QColor(30, 32, 38));
    p.drawRoundedRect(QRectF(170, 20, 140, 320), 20, 20);
    p.setBrush(QColor(230, 240, 250));
    p.drawRect(QRectF(182, 50, 116, 250));
    text(p, QRectF(182, 90, 116, 60), QStringLiteral("112"), 40, kInk, Qt::AlignCenter, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 80));
    p.drawEllipse(QPointF(240, 250), 26, 26);
}

void b_dokumenty(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(196, 206, 214));
    paperSheet(p, QRectF(40, 40, 180, 240), QStringLiteral("POLISA OC"), -6);
    paperSheet(p, QRectF(240, 60, 200, 130), QStringLiteral("DOWÓD REJESTRACYJNY"), 4, QColor(224, 238, 226));
    chipCard(p, QRectF(230, 210, 200, 126), QColor(246, 222, 230), QStringLiteral("PRAWO JAZDY"));
}

void b_prawo_jazdy(QPainter &p)
{
    licenceCard(p,
                {QStringLiteral("AM"), QStringLiteral("A1"), QStringLiteral("A"), QStringLiteral("B"),
                 QStringLiteral("B+E"), QStringLiteral("C"), QStringLiteral("T")},
                {QStringLiteral("AM"), QStringLiteral("B")});
}

void b_badanie(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(196, 206, 214));
    paperSheet(p, QRectF(70, 40, 340, 280), QStringLiteral("DOWÓD REJESTRACYJNY"), 0, QColor(224, 238, 226));
    p.save();
    p.translate(300, 240);
    p.rotate(-12);
    p.setPen(QPen(QColor(30, 60, 170), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-90, -36, 180, 72), 10, 10);
    text(p, QRectF(-90, -36, 180, 72), QStringLiteral("BADANIE\nTECHNICZNE"), 16, QColor(30, 60, 170), Qt::AlignCenter,
         true);
    p.restore();
}

void levelCrossing(QPainter &p, bool stuck, bool lorry)
{
    View v;
    if (lorry)
        v.camH = 2.4;
    roadScene(p, v, Place::Country);
    const qreal zTrack = 26;
    // sleepers and rails across the road
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 100, 90));
    p.drawPolygon(strip(v, -20, 20, zTrack - 2.2, zTrack + 2.2));
    p.setBrush(QColor(200, 200, 206));
    for (qreal dz : {-0.8, 0.8})
        p.drawPolygon(strip(v, -20, 20, zTrack + dz - 0.05, zTrack + dz + 0.05));
    // the St Andrew's cross and the barriers, down
    const QPointF postL = v.at(-6.0, zTrack - 4), postR = v.at(2.6, zTrack - 4);
    const qreal s = v.scale(zTrack - 4);
    p.setPen(QPen(QColor(80, 80, 80), qMax(2.0, 0.12 * s)));
    p.drawLine(postR, postR + QPointF(0, -2.6 * s));
    p.save();
    p.translate(postR + QPointF(0, -2.4 * s));
    for (int k : {-1, 1}) {
        p.save();
        p.rotate(k * 35);
        p.setPen(QPen(kRed, 0.05 * s));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-0.6 * s, -0.1 * s, 1.2 * s, 0.2 * s));
        p.restore();
    }
    p.restore();
    for (int k : {-1, 1}) {
        const QPointF pivot = k < 0 ? postL + QPointF(0, -0.9 * s) : postR + QPointF(0, -0.9 * s);
        const QPointF end = pivot + QPointF(-k * 3.4 * s, 0);
        QPen bar(Qt::white, 0.16 * s, Qt::SolidLine, Qt::FlatCap);
        p.setPen(bar);
        p.drawLine(pivot, end);
        QPen red(kRed, 0.16 * s, Qt::CustomDashLine, Qt::FlatCap);
        red.setDashPattern({3, 3});
        p.setPen(red);
        p.drawLine(pivot, end);
    }
    if (stuck) {
        if (lorry)
            lorryRear(p, v, -0.2, zTrack + 0.4);
        else
            carRear(p, v, -0.2, zTrack + 0.2, kYellow);
    } else if (lorry) {
        carRear(p, v, 0, zTrack + 9, kSilver, true);
        carRear(p, v, 0, zTrack + 15, kRed, true);
    }
    trafficLight(p, postL + QPointF(0, -2.6 * s), s / 40, 0);
    bonnet(p);
}

void b_przejazd(QPainter &p)
{
    levelCrossing(p, true, false);
}
void b_przejazd_zamkniety(QPainter &p)
{
    levelCrossing(p, false, false);
}

void b_przejazd_naklejka(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 360));
    p.fillRect(QRectF(0, 300, 480, 60), kGrass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 114));
    p.drawRect(QRectF(228, 40, 24, 300));
    for (int k : {-1, 1}) {
        p.save();
        p.translate(240, 90);
        p.rotate(k * 35);
        p.setPen(QPen(kRed, 4));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-150, -16, 300, 32));
        p.restore();
    }
    // the yellow sticker with the crossing's number and the emergency number
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(255, 214, 0));
    p.drawRoundedRect(QRectF(190, 170, 100, 110), 8, 8);
    text(p, QRectF(190, 176, 100, 30), QStringLiteral("112"), 24, kInk, Qt::AlignCenter, true);
    text(p, QRectF(190, 212, 100, 24), QStringLiteral("nr przejazdu"), 11, kInk);
    text(p, QRectF(190, 236, 100, 30), QStringLiteral("123 456 789"), 14, kInk, Qt::AlignCenter, true);
}

void smoke(QPainter &p, const QPointF &at, qreal s)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 6; ++k) {
        p.setBrush(QColor(90, 90, 96, 150 - k * 18));
        p.drawEllipse(at + QPointF(k * 10 * s, -k * 22 * s), (16 + k * 6) * s, (12 + k * 5) * s);
    }
    p.restore();
}

void b_pozar(QPainter &p)
{
    sideScene(p);
    carSide(p, QPointF(100, 292), 50, kBlue);
    smoke(p, QPointF(100 + 3.8 * 50, 292 - 1.0 * 50), 1.4);
    // the extinguisher
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(400, 200, 34, 90), 12, 12);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(408, 186, 18, 16));
    p.setPen(QPen(QColor(30, 30, 30), 4));
    p.drawLine(QPointF(426, 192), QPointF(450, 210));
}

void b_gasnica_trojkat(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(216, 224, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(80, 100, 80, 200), 26, 26);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(100, 70, 40, 34));
    p.setPen(QPen(QColor(30, 30, 30), 8));
    p.drawLine(QPointF(140, 84), QPointF(190, 120));
    warningTriangle(p, QPointF(330, 300), 200);
}

void b_przebita_opona(QPainter &p)
{
    sideScene(p);
    carSide(p, QPointF(120, 296), 60, kRed);
    // the front tyre flattened and torn
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(QPointF(120 + 3.42 * 60, 290), 24, 10);
    p.setPen(QPen(kTyre, 3));
    p.drawLine(QPointF(120 + 3.42 * 60 + 20, 290), QPointF(120 + 3.42 * 60 + 48, 280));
    p.drawLine(QPointF(120 + 3.42 * 60 + 16, 292), QPointF(120 + 3.42 * 60 + 44, 296));
}

void b_sarna(QPainter &p)
{
    View v;
    roadScene(p, v, Place::Lane);
    // a roe deer stepping out from the trees
    const QPointF f = v.at(0.6, 26);
    const qreal s = v.scale(26);
    p.save();
    p.translate(f);
    p.scale(s, s);
    p.setPen(QPen(QColor(120, 80, 40), 0.09, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {-0.5, -0.35, 0.35, 0.5})
        p.drawLine(QPointF(x, 0), QPointF(x, -0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 100, 50));
    p.drawEllipse(QPointF(0, -0.78), 0.65, 0.26);
    p.drawRoundedRect(QRectF(0.45, -1.35, 0.16, 0.6), 0.06, 0.06);
    p.drawEllipse(QPointF(0.62, -1.38), 0.2, 0.12);
    p.restore();
    bonnet(p);
}

void b_telefon(QPainter &p)
{
    b_kierownica(p);
    p.setPen(QPen(QColor(20, 20, 24), 3));
    p.setBrush(QColor(30, 32, 38));
    p.drawRoundedRect(QRectF(330, 150, 60, 110), 10, 10);
    p.setBrush(QColor(180, 210, 240));
    p.drawRect(QRectF(336, 162, 48, 80));
    p.setPen(QPen(kRed, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(360, 205), 64, 64);
    p.drawLine(QPointF(315, 160), QPointF(405, 250));
}

void b_zmeczenie(QPainter &p)
{
    View v;
    roadScene(p, v, Place::Expressway);
    p.fillRect(QRectF(0, 0, 480, 360), QColor(30, 20, 60, 90));
    // a rest area sign ahead on the right
    const QPointF post = v.at(6.0, 40);
    const qreal s = v.scale(40);
    p.setPen(QPen(QColor(90, 90, 90), 0.15 * s));
    p.drawLine(post, post + QPointF(0, -3.0 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 80, 170));
    p.drawRect(QRectF(post.x() - 1.0 * s, post.y() - 5.0 * s, 2.0 * s, 2.0 * s));
    text(p, QRectF(post.x() - 1.0 * s, post.y() - 5.0 * s, 2.0 * s, 2.0 * s), QStringLiteral("P"), 1.5 * s, Qt::white,
         Qt::AlignCenter, true);
    bonnet(p);
}

void b_ciezarowka_z_przodu(QPainter &p)
{
    View v;
    roadScene(p, v, Place::Country);
    lorryRear(p, v, 0, 18);
    // its mirror arms stick out on both sides
    const qreal s = v.scale(18);
    const QPointF c = v.at(0, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(c.x() - 1.55 * s, c.y() - 3.0 * s, 0.18 * s, 0.5 * s));
    p.drawRect(QRectF(c.x() + 1.37 * s, c.y() - 3.0 * s, 0.18 * s, 0.5 * s));
    bonnet(p);
}

void b_rowerzysta(QPainter &p)
{
    roadTop(p, 80, 2, 110);
    const qreal s = 26;
    bikeTop(p, QPointF(250, 262), 0, s);
    carTop(p, QPointF(250, 175), 0, kBlue, s);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(330, 175 + 0.9 * s), QPointF(330, 262 - 0.4 * s));
    p.drawLine(QPointF(320, 175 + 0.9 * s), QPointF(340, 175 + 0.9 * s));
    p.drawLine(QPointF(320, 262 - 0.4 * s), QPointF(340, 262 - 0.4 * s));
}

void b_kolizja(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), kGrass);
    p.fillRect(QRectF(0, 110, 480, 130), kAsphalt);
    p.fillRect(QRectF(170, 0, 130, 360), kAsphalt);
    const qreal s = 18;
    carTop(p, QPointF(170, 205), 0, kBlue, s);
    carTop(p, QPointF(236, 150), -80, kSilver, s);
    personTop(p, QPointF(350, 290), 24);
    personTop(p, QPointF(390, 292), 24, QColor(60, 60, 200));
    paperSheet(p, QRectF(40, 260, 120, 80), QStringLiteral("oświadczenie"), -4);
}

void b_wiatr(QPainter &p)
{
    View v;
    roadScene(p, v, Place::Country);
    carRear(p, v, 0, 30, kSilver);
    for (int k = 0; k < 3; ++k)
        arrow(p, QPointF(20, 120 + k * 40), QPointF(150, 120 + k * 40), QColor(255, 255, 255, 220), 6, 18);
    bonnet(p);
}

void b_deszcz(QPainter &p)
{
    View v;
    Weather w;
    w.wet = true;
    roadScene(p, v, Place::Country, w);
    p.fillRect(QRectF(0, 0, 480, v.horizon), QColor(110, 120, 130, 130));
    carRear(p, v, 0, 34, kRed, true);
    // dust and oil smeared on the wet road
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 90, 150, 90));
    p.drawPolygon(strip(v, -1.0, 1.0, 10, 16));
    p.setPen(QPen(QColor(220, 230, 240, 120), 1.5));
    for (int i = 0; i < 40; ++i) {
        const qreal x = (i * 61) % 480, y = (i * 43) % 330;
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 14));
    }
    bonnet(p);
}

void b_dziecko_w_foteliku_pasy(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 210, 222));
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.setBrush(QColor(240, 150, 40));
    p.drawRoundedRect(QRectF(120, 20, 240, 330), 60, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(240, 110), 48, 54);
    p.setBrush(QColor(100, 170, 220));
    p.drawRoundedRect(QRectF(170, 170, 140, 170), 36, 36);
    p.setPen(QPen(QColor(24, 24, 26), 14, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(200, 170), QPointF(225, 300));
    p.drawLine(QPointF(280, 170), QPointF(255, 300));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(222, 250, 36, 26), 6, 6);
    // two fingers under the harness
    p.setBrush(QColor(230, 186, 150));
    p.drawRoundedRect(QRectF(196, 200, 16, 40), 8, 8);
}

// =============================================================================================
// Category C pictures.

void c_wymiary(QPainter &p)
{
    sideScene(p, 280);
    lorrySide(p, QPointF(50, 292), 38);
    const qreal top = 292 - 3.9 * 38;
    dimension(p, QPointF(50, 320), QPointF(50 + 9.0 * 38, 320), QStringLiteral("długość"));
    p.setPen(QPen(QColor(255, 255, 255, 180), 1, Qt::DashLine));
    p.drawLine(QPointF(30, top), QPointF(60, top));
    dimension(p, QPointF(30, 292), QPointF(30, top), QString());
    tag(p, QPointF(30, (292 + top) / 2), QStringLiteral("wysokość"), 12);
}

void c_szerokosc(QPainter &p)
{
    View v;
    v.camH = 2.0;
    roadScene(p, v, Place::Country);
    lorryRear(p, v, -0.6, 13);
    const QPointF l = v.at(-0.6 - 1.27, 13), r = v.at(-0.6 + 1.27, 13);
    dimension(p, l + QPointF(0, 20), r + QPointF(0, 20), QStringLiteral("szerokość"));
}

void c_zespol_siodlowy(QPainter &p)
{
    sideScene(p, 270);
    const qreal s = 25;
    semitrailerSide(p, QPointF(30, 282), s);
    tractorSide(p, QPointF(30 + 10.35 * s, 282), s);
    dimension(p, QPointF(30, 318), QPointF(30 + 16.35 * s, 318), QStringLiteral("długość zespołu"));
}

void c_zespol_przyczepa(QPainter &p)
{
    sideScene(p, 270);
    const qreal s = 23;
    drawbarTrailerSide(p, QPointF(24, 282), s);
    lorrySide(p, QPointF(24 + 7.9 * s + 0.2 * s, 282), s);
    dimension(p, QPointF(24, 318), QPointF(24 + 17.1 * s, 318), QStringLiteral("długość zespołu"));
}

void c_waga(QPainter &p)
{
    sideScene(p, 270);
    p.fillRect(QRectF(30, 282, 420, 8), QColor(70, 74, 80));
    lorrySide(p, QPointF(60, 282), 38, 1, Body::Curtain);
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.setBrush(QColor(20, 24, 28));
    p.drawRect(QRectF(400, 60, 70, 40));
    text(p, QRectF(400, 60, 70, 40), QStringLiteral("—— t"), 18, QColor(255, 80, 40), Qt::AlignCenter, true);
    p.drawLine(QPointF(435, 100), QPointF(435, 240));
}

void c_nacisk_osi(QPainter &p)
{
    sideScene(p, 250);
    const qreal s = 40;
    lorrySide(p, QPointF(40, 262), s, 1, Body::Curtain);
    for (qreal x : {1.7, 2.85, 7.95})
        arrow(p, QPointF(40 + x * s, 272), QPointF(40 + x * s, 330), QColor(255, 210, 0), 5, 14);
}

void c_wiadukt(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 360));
    p.fillRect(QRectF(0, 290, 480, 70), kAsphalt);
    // the bridge deck and pillar; its underside 3.8 m above the road
    const qreal s = 40;
    const qreal under = 290 - 3.8 * s;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 170, 166));
    p.drawRect(QRectF(330, under - 50, 150, 50));
    p.drawRect(QRectF(450, under, 30, 290 - under));
    p.setBrush(QColor(190, 194, 200));
    p.drawRect(QRectF(330, under - 64, 150, 14));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(350, under - 42, 90, 30));
    text(p, QRectF(350, under - 42, 90, 30), QStringLiteral("3,8 m"), 18, kInk, Qt::AlignCenter, true);
    dimension(p, QPointF(340, 290), QPointF(340, under), QString());
    // the lorry, taller than the gap, still before the bridge
    lorrySide(p, QPointF(-90, 290), s, 1, Body::Box);
    p.setPen(QPen(kRed, 2, Qt::DashLine));
    p.drawLine(QPointF(0, under), QPointF(330, under));
}

void c_tachograf(QPainter &p)
{
    tachograph(p, nullptr);
}

void c_tacho_jazda(QPainter &p)
{
    const Activity a = Activity::Driving;
    tachograph(p, &a);
}
void c_tacho_praca(QPainter &p)
{
    const Activity a = Activity::OtherWork;
    tachograph(p, &a);
}
void c_tacho_dyspozycyjnosc(QPainter &p)
{
    const Activity a = Activity::Availability;
    tachograph(p, &a);
}
void c_tacho_odpoczynek(QPainter &p)
{
    const Activity a = Activity::Rest;
    tachograph(p, &a);
}

void c_karty(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(60, 70, 84));
    chipCard(p, QRectF(30, 30, 200, 126), QColor(250, 250, 250));
    chipCard(p, QRectF(250, 30, 200, 126), QColor(250, 214, 60));
    chipCard(p, QRectF(30, 200, 200, 126), QColor(220, 60, 50));
    chipCard(p, QRectF(250, 200, 200, 126), QColor(70, 130, 220));
}

void c_karta_kierowcy(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(60, 70, 84));
    chipCard(p, QRectF(90, 60, 300, 190), QColor(250, 250, 250), QStringLiteral("KARTA KIEROWCY"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    p.drawRoundedRect(QRectF(60, 280, 360, 30), 6, 6);
    arrow(p, QPointF(240, 250), QPointF(240, 284), QColor(255, 210, 0), 5, 14);
}

// One day of a driver as coloured blocks on a 24-hour bar: `blocks` are hours with an activity.
struct Block
{
    qreal hours;
    Activity what;
};

void dayBar(QPainter &p, qreal y, const QList<Block> &blocks, qreal startHour, const QString &label)
{
    const qreal x0 = 60, w = 400;
    const auto colour = [](Activity a) {
        switch (a) {
        case Activity::Driving:
            return QColor(44, 110, 200);
        case Activity::OtherWork:
            return QColor(230, 150, 40);
        case Activity::Availability:
            return QColor(160, 120, 200);
        case Activity::Rest:
            return QColor(80, 180, 100);
        }
        return QColor();
    };
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(236, 238, 242));
    p.drawRect(QRectF(x0, y, w, 36));
    qreal h = startHour;
    for (const Block &b : blocks) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour(b.what));
        p.drawRect(QRectF(x0 + h / 24 * w, y, b.hours / 24 * w, 36));
        h += b.hours;
    }
    text(p, QRectF(0, y, x0 - 6, 36), label, 13, kInk, Qt::AlignRight | Qt::AlignVCenter, true);
}

void hourScale(QPainter &p, qreal y)
{
    p.setPen(QPen(kInk, 1));
    for (int hr = 0; hr <= 24; hr += 3) {
        const qreal x = 60 + hr / 24.0 * 400;
        p.drawLine(QPointF(x, y), QPointF(x, y + 6));
        text(p, QRectF(x - 20, y + 6, 40, 18), QString::number(hr), 12, kInk);
    }
}

void legend(QPainter &p, qreal y)
{
    const Activity acts[] = {Activity::Driving, Activity::OtherWork, Activity::Availability, Activity::Rest};
    const QColor cols[] = {QColor(44, 110, 200), QColor(230, 150, 40), QColor(160, 120, 200), QColor(80, 180, 100)};
    for (int k = 0; k < 4; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(cols[k]);
        p.drawRect(QRectF(60 + k * 105, y, 24, 24));
        pictogram(p, QRectF(90 + k * 105, y - 2, 28, 28), acts[k], kInk);
    }
}

void c_dzien(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(250, 250, 246));
    text(p, QRectF(0, 20, 480, 30), QStringLiteral("dzień pracy kierowcy"), 20, kInk, Qt::AlignCenter, true);
    dayBar(p, 120,
           {{0.5, Activity::OtherWork},
            {4.5, Activity::Driving},
            {0.75, Activity::Rest},
            {3.0, Activity::Driving},
            {1.0, Activity::Availability},
            {1.5, Activity::Driving}},
           6, QString());
    hourScale(p, 158);
    legend(p, 260);
}

void c_przerwa(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(250, 250, 246));
    text(p, QRectF(0, 20, 480, 30), QStringLiteral("jazda i przerwy"), 20, kInk, Qt::AlignCenter, true);
    dayBar(p, 90, {{4.5, Activity::Driving}, {0.75, Activity::Rest}, {2.0, Activity::Driving}}, 6, QStringLiteral("A"));
    dayBar(p, 160, {{3.0, Activity::Driving}, {0.25, Activity::Rest}, {1.5, Activity::Driving}, {0.5, Activity::Rest}},
           6, QStringLiteral("B"));
    hourScale(p, 198);
    legend(p, 280);
}

void c_tydzien(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(250, 250, 246));
    text(p, QRectF(0, 14, 480, 30), QStringLiteral("czas jazdy w tygodniu"), 20, kInk, Qt::AlignCenter, true);
    const QStringList days{QStringLiteral("pn"), QStringLiteral("wt"), QStringLiteral("śr"), QStringLiteral("cz"),
                           QStringLiteral("pt"), QStringLiteral("sb"), QStringLiteral("nd")};
    const qreal hours[] = {9, 10, 9, 10, 9, 9, 0};
    for (int d = 0; d < 7; ++d) {
        const qreal h = hours[d];
        const QRectF bar(70 + d * 56, 300 - h * 22, 36, h * 22);
        p.setPen(Qt::NoPen);
        p.setBrush(h > 9 ? QColor(230, 150, 40) : QColor(44, 110, 200));
        p.drawRect(bar);
        text(p, QRectF(60 + d * 56, 304, 56, 22), days.at(d), 14, kInk);
        if (h > 0)
            text(p, QRectF(60 + d * 56, bar.top() - 22, 56, 20), QString::number(h) + QStringLiteral(" h"), 12, kInk);
    }
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(60, 300), QPointF(460, 300));
}

void nightParking(QPainter &p, bool hotel)
{
    sky(p, QRectF(0, 0, 480, 280), QColor(10, 16, 40), QColor(40, 50, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 220));
    p.drawEllipse(QPointF(400, 60), 24, 24);
    p.setBrush(QColor(10, 16, 40));
    p.drawEllipse(QPointF(390, 54), 22, 22);
    p.fillRect(QRectF(0, 280, 480, 80), QColor(40, 42, 48));
    if (hotel) {
        p.setBrush(QColor(70, 66, 80));
        p.drawRect(QRectF(300, 120, 170, 160));
        p.setBrush(QColor(255, 220, 120));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawRect(QRectF(316 + c * 38, 136 + r * 44, 20, 24));
    }
    semitrailerSide(p, QPointF(-120, 292), 22, 1, Body::Curtain);
    tractorSide(p, QPointF(-120 + 10.35 * 22, 292), 22);
    p.fillRect(QRectF(0, 0, 480, 360), QColor(0, 0, 30, 90));
    if (!hotel) {
        p.setBrush(QColor(255, 220, 120));
        p.drawRect(QRectF(-120 + 10.35 * 22 + 4.0 * 22, 292 - 3.2 * 22, 0.6 * 22, 0.7 * 22));
    }
}

void c_parking_noc(QPainter &p)
{
    nightParking(p, false);
}
void c_hotel(QPainter &p)
{
    nightParking(p, true);
}

void c_prom(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 220));
    p.fillRect(QRectF(0, 220, 480, 140), QColor(40, 90, 150));
    p.setPen(QPen(QColor(120, 170, 220), 2));
    for (int k = 0; k < 12; ++k)
        p.drawLine(QPointF((k * 47) % 480, 250 + (k * 23) % 100), QPointF((k * 47) % 480 + 30, 250 + (k * 23) % 100));
    QPolygonF hull;
    hull << QPointF(20, 200) << QPointF(460, 200) << QPointF(430, 270) << QPointF(50, 270);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawPolygon(hull);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(40, 236, 410, 10));
    p.setBrush(QColor(230, 232, 236));
    p.drawRect(QRectF(120, 110, 240, 60));
    p.setBrush(kGlass);
    for (int k = 0; k < 8; ++k)
        p.drawRect(QRectF(132 + k * 28, 126, 18, 16));
    semitrailerSide(p, QPointF(50, 200), 14, 1, Body::Curtain);
    tractorSide(p, QPointF(50 + 10.35 * 14, 200), 14);
}

void c_zaloga(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 214, 230));
    // a cab seen from the front, two drivers inside
    p.setPen(QPen(kCab.darker(150), 3));
    p.setBrush(kCab);
    p.drawRoundedRect(QRectF(60, 40, 360, 300), 30, 30);
    p.setBrush(kGlass.lighter(140));
    p.drawRoundedRect(QRectF(90, 70, 300, 130), 16, 16);
    for (int k : {-1, 1}) {
        const QPointF h(240 + k * 70, 130);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 196, 160));
        p.drawEllipse(h, 22, 26);
        p.setBrush(k < 0 ? QColor(200, 60, 50) : QColor(60, 120, 60));
        p.drawRoundedRect(QRectF(h.x() - 34, h.y() + 28, 68, 60), 18, 18);
    }
    p.setBrush(QColor(255, 240, 170));
    p.drawRoundedRect(QRectF(90, 250, 70, 30), 8, 8);
    p.drawRoundedRect(QRectF(320, 250, 70, 30), 8, 8);
}

// The road from a lorry's high cab with traffic fitting the place.
void lorryRoad(QPainter &p, Place place, const Weather &w = {})
{
    View v;
    v.camH = 2.4;
    v.horizon = 130;
    roadScene(p, v, place, w);
    switch (place) {
    case Place::Motorway:
        carRear(p, v, -3.5, 50, kSilver, false, w.night);
        lorryRear(p, v, 0, 70, w.night);
        break;
    case Place::Expressway:
        carRear(p, v, -3.5, 50, kBlue, false, w.night);
        lorryRear(p, v, 0, 80, w.night);
        break;
    case Place::Town:
        carRear(p, v, 0, 40, kRed, false, w.night);
        break;
    case Place::Residential: {
        // children playing by the road
        for (int k = 0; k < 2; ++k)
            personSide(p, v.at(2.5 + k * 0.8, 30 + k * 2), v.scale(30) * 0.7, k ? QColor(40, 140, 220) : kYellow);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(v.at(1.6, 29, 0.15), 0.18 * v.scale(29), 0.18 * v.scale(29));
        break;
    }
    default:
        lorryRear(p, v, 0, 60, w.night);
        break;
    }
    if (w.fog)
        fog(p, v, 195);
    if (w.night)
        ownBeams(p, v, false);
    // the flat top of a lorry's dashboard
    p.setPen(Qt::NoPen);
    p.setBrush(w.night ? QColor(14, 16, 20) : QColor(50, 54, 62));
    p.drawRect(QRectF(0, 332, 480, 28));
}

void c_droga_autostrada(QPainter &p)
{
    lorryRoad(p, Place::Motorway);
}
void c_droga_ekspresowa(QPainter &p)
{
    lorryRoad(p, Place::Expressway);
}
void c_droga_zwykla(QPainter &p)
{
    lorryRoad(p, Place::Country);
}
void c_droga_miasto(QPainter &p)
{
    lorryRoad(p, Place::Town);
}
void c_strefa(QPainter &p)
{
    lorryRoad(p, Place::Residential);
}

void c_mgla(QPainter &p)
{
    Weather w;
    w.fog = true;
    lorryRoad(p, Place::Motorway, w);
}

void c_noc(QPainter &p)
{
    Weather w;
    w.night = true;
    lorryRoad(p, Place::Expressway, w);
}

void c_ogranicznik(QPainter &p)
{
    dashboardPanel(p);
    dial(p, QPointF(240, 180), 130, 0.72, 12, QStringLiteral("km/h"), 2);
    // the speed numbers round the dial
    for (int k = 0; k <= 12; k += 2) {
        const qreal a = qDegreesToRadians(225.0 - 270.0 * k / 12);
        const QPointF at = QPointF(240, 180) + QPointF(std::cos(a), -std::sin(a)) * 92;
        text(p, QRectF(at.x() - 20, at.y() - 10, 40, 20), QString::number(k * 10), 14, QColor(220, 224, 230));
    }
    tag(p, QPointF(240, 300), QStringLiteral("LIM 90"), 16, QColor(255, 170, 20), kInk);
}

void flatbedLoad(QPainter &p, bool strapped, bool shifted)
{
    sideScene(p, 280);
    const qreal s = 38;
    const QPointF g(40, 292);
    lorrySide(p, g, s, 1, Body::Flatbed);
    const qreal deck = g.y() - 1.45 * s;
    const qreal off = shifted ? 1.2 : 0;
    for (int k = 0; k < 3; ++k) {
        const QRectF crate(g.x() + (0.3 + k * 2.1 + off) * s, deck - 1.5 * s, 1.9 * s, 1.5 * s);
        p.setPen(QPen(QColor(110, 80, 40), 2));
        p.setBrush(QColor(196, 150, 90));
        p.drawRect(crate);
        p.drawLine(crate.topLeft(), crate.bottomRight());
        if (strapped) {
            p.setPen(QPen(kOrange, 5));
            p.drawLine(QPointF(crate.center().x() - 0.6 * s, crate.top() - 2),
                       QPointF(crate.center().x() - 0.8 * s, deck + 6));
            p.drawLine(QPointF(crate.center().x() + 0.6 * s, crate.top() - 2),
                       QPointF(crate.center().x() + 0.8 * s, deck + 6));
            p.drawLine(QPointF(crate.center().x() - 0.6 * s, crate.top() - 2),
                       QPointF(crate.center().x() + 0.6 * s, crate.top() - 2));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 40));
            p.drawRect(QRectF(crate.left() - 4, deck - 4, crate.width() + 8, 5)); // anti-slip mat
        }
    }
    if (shifted)
        arrow(p, QPointF(g.x() + 2 * s, deck - 2.2 * s), QPointF(g.x() + 5 * s, deck - 2.2 * s), kRed, 6, 18);
}

void c_ladunek_pasy(QPainter &p)
{
    flatbedLoad(p, true, false);
}
void c_ladunek_przesuniety(QPainter &p)
{
    flatbedLoad(p, false, true);
}

void c_cysterna(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 38;
    lorrySide(p, QPointF(40, 292), s, 1, Body::Tanker);
    // a cutaway showing the liquid surging forward
    p.save();
    QPainterPath tank;
    tank.addRoundedRect(QRectF(40 + 0.3 * s, 292 - 3.1 * s, 6.1 * s, 1.7 * s), 0.8 * s, 0.8 * s);
    p.setClipPath(tank);
    QPolygonF liquid;
    liquid << QPointF(40, 292 - 1.4 * s) << QPointF(40, 292 - 1.9 * s) << QPointF(40 + 6.6 * s, 292 - 2.8 * s)
           << QPointF(40 + 6.6 * s, 292 - 1.4 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 200, 200));
    p.drawPolygon(liquid);
    p.restore();
    arrow(p, QPointF(40 + 2 * s, 292 - 4.0 * s), QPointF(40 + 5.5 * s, 292 - 4.0 * s), kRed, 5, 16);
}

void c_chlodnia(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 38;
    lorrySide(p, QPointF(40, 292), s, 1, Body::Box);
    // inside: loads hanging from the roof rails
    p.setPen(QPen(QColor(120, 120, 120), 3));
    p.drawLine(QPointF(40 + 0.2 * s, 292 - 3.7 * s), QPointF(40 + 6.5 * s, 292 - 3.7 * s));
    for (int k = 0; k < 6; ++k) {
        const qreal x = 40 + (0.6 + k * 1.0) * s;
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawLine(QPointF(x, 292 - 3.7 * s), QPointF(x, 292 - 3.4 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 110, 110));
        p.drawEllipse(QPointF(x, 292 - 2.7 * s), 0.35 * s, 0.7 * s);
    }
}

void c_wiatr(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 360));
    p.fillRect(QRectF(0, 300, 480, 60), QColor(60, 110, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 160, 156));
    p.drawRect(QRectF(0, 262, 480, 22));
    for (qreal x = 40; x < 480; x += 140)
        p.drawRect(QRectF(x, 284, 24, 80));
    p.setPen(QPen(QColor(120, 120, 120), 3));
    p.drawLine(QPointF(0, 236), QPointF(480, 236));
    lorrySide(p, QPointF(70, 262), 32, 1, Body::Curtain);
    for (int k = 0; k < 3; ++k)
        arrow(p, QPointF(380, 90 + k * 50), QPointF(300, 110 + k * 50), QColor(255, 255, 255), 6, 18);
}

void c_ladunek_wystaje(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 34;
    lorrySide(p, QPointF(110, 292), s, 1, Body::Flatbed);
    const qreal deck = 292 - 1.45 * s;
    p.setPen(QPen(QColor(130, 130, 140), 10));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(40, deck - 6 - k * 11), QPointF(110 + 6.6 * s, deck - 6 - k * 11));
    p.setPen(QPen(QColor(80, 80, 80), 2));
    p.drawLine(QPointF(46, deck - 16), QPointF(46, deck + 22));
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawRect(QRectF(22, deck - 4, 24, 24));
}

void c_ladunek_sypki(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 38;
    lorrySide(p, QPointF(40, 292), s, 1, Body::Flatbed);
    const qreal deck = 292 - 1.45 * s;
    p.setPen(QPen(QColor(90, 90, 96), 3));
    p.setBrush(QColor(150, 150, 156));
    p.drawRect(QRectF(40, deck - 1.2 * s, 6.7 * s, 1.2 * s));
    QPainterPath heap;
    heap.moveTo(40 + 0.3 * s, deck - 1.2 * s);
    heap.quadTo(40 + 3.3 * s, deck - 2.8 * s, 40 + 6.4 * s, deck - 1.2 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 186, 120));
    p.drawPath(heap);
    p.setBrush(QColor(40, 110, 60, 200)); // the tarpaulin half pulled over
    QPainterPath tarp;
    tarp.moveTo(40 + 3.3 * s, deck - 2.4 * s);
    tarp.quadTo(40 + 5.2 * s, deck - 2.3 * s, 40 + 6.6 * s, deck - 1.2 * s);
    tarp.lineTo(40 + 3.3 * s, deck - 1.2 * s);
    tarp.closeSubpath();
    p.drawPath(tarp);
}

// A junction from above: the lorry's road runs left to right, the side road goes down.
void junctionTop(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(176, 176, 172));
    p.fillRect(QRectF(0, 90, 480, 110), kAsphalt);
    p.fillRect(QRectF(300, 200, 110, 160), kAsphalt);
    // a cycle lane along the lorry's right
    p.fillRect(QRectF(0, 200, 300, 22), QColor(190, 90, 80));
    p.fillRect(QRectF(300, 200, 110, 22), QColor(190, 90, 80, 140));
    QPen dash(kMarking, 3);
    dash.setDashPattern({8, 8});
    p.setPen(dash);
    p.drawLine(QPointF(0, 145), QPointF(290, 145));
    p.drawLine(QPointF(355, 230), QPointF(355, 360));
}

void c_martwe_pole(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), kGrass);
    p.fillRect(QRectF(0, 60, 480, 240), kAsphalt);
    QPen dash(kMarking, 3);
    dash.setDashPattern({8, 8});
    p.setPen(dash);
    p.drawLine(QPointF(0, 140), QPointF(480, 140));
    p.drawLine(QPointF(0, 220), QPointF(480, 220));
    const QPointF cabFront(330, 180);
    // the zones a driver cannot see: right beside the cab, in front of it, behind the body
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 40, 110));
    p.drawPolygon(QPolygonF() << QPointF(210, 196) << QPointF(330, 196) << QPointF(330, 290) << QPointF(150, 290));
    p.drawRect(QRectF(330, 150, 40, 60));
    p.drawPolygon(QPolygonF() << QPointF(210, 160) << QPointF(210, 200) << QPointF(60, 230) << QPointF(60, 130));
    lorryTop(p, cabFront - QPointF(5.0 * 12, 0), 0, 12);
    bikeTop(p, QPointF(280, 250), 0, 14);
    carTop(p, QPointF(110, 262), 0, kSilver, 10);
}

void c_lusterka(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 214, 230));
    p.setPen(QPen(kCab.darker(150), 3));
    p.setBrush(kCab);
    p.drawRoundedRect(QRectF(110, 60, 260, 280), 26, 26);
    p.setBrush(kGlass.lighter(130));
    p.drawRoundedRect(QRectF(130, 90, 220, 110), 14, 14);
    p.setBrush(QColor(255, 240, 170));
    p.drawRoundedRect(QRectF(130, 280, 50, 24), 6, 6);
    p.drawRoundedRect(QRectF(300, 280, 50, 24), 6, 6);
    auto mirror = [&p](const QRectF &r, const QString &name) {
        p.setPen(QPen(QColor(20, 20, 20), 3));
        p.setBrush(QColor(180, 200, 220));
        p.drawRoundedRect(r, 6, 6);
        tag(p, QPointF(r.center().x(), r.bottom() + 14), name, 12);
    };
    p.setPen(QPen(QColor(20, 20, 20), 4));
    p.drawLine(QPointF(110, 110), QPointF(70, 110));
    p.drawLine(QPointF(370, 110), QPointF(410, 110));
    p.drawLine(QPointF(240, 60), QPointF(240, 40));
    mirror(QRectF(40, 80, 34, 70), QStringLiteral("II"));
    mirror(QRectF(44, 176, 30, 40), QStringLiteral("IV"));
    mirror(QRectF(406, 80, 34, 70), QStringLiteral("II"));
    mirror(QRectF(406, 176, 30, 40), QStringLiteral("IV"));
    mirror(QRectF(380, 14, 46, 30), QStringLiteral("V"));
    mirror(QRectF(216, 10, 48, 28), QStringLiteral("VI"));
}

void c_cofanie(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(176, 176, 172));
    // a loading dock along the top
    p.fillRect(QRectF(0, 0, 480, 40), QColor(120, 110, 100));
    for (int k = 0; k < 4; ++k)
        p.fillRect(QRectF(20 + k * 120, 32, 80, 12), QColor(60, 60, 64));
    const qreal s = 24;
    lorryTop(p, QPointF(180, 40 + 5.2 * s), 90, s);
    personTop(p, QPointF(300, 90), 26, QColor(250, 200, 0));
    arrow(p, QPointF(120, 170), QPointF(120, 80), Qt::white, 5, 16);
}

void c_pieszy_przed_kabina(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 40;
    lorrySide(p, QPointF(-60, 292), s);
    personSide(p, QPointF(-60 + 9.0 * s + 22, 292), 34, QColor(240, 200, 0));
    // the driver's line of sight passes over the child's head
    const QPointF eye(-60 + 8.4 * s, 292 - 2.7 * s);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::DashLine));
    p.drawLine(eye, QPointF(470, 292 - 1.2 * s + 30));
}

void c_zmiana_pasa(QPainter &p)
{
    motorwayTop(p, 3, 40, 70);
    const qreal s = 14;
    articTop(p, QPointF(190, 40 + 105), 0, 0, s);
    carTop(p, QPointF(170, 40 + 175), 0, kRed, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 40, 80));
    p.drawPolygon(QPolygonF() << QPointF(245, 168) << QPointF(240, 248) << QPointF(60, 248) << QPointF(110, 168));
    arrow(p, QPointF(290, 150), QPointF(360, 205), Qt::white, 5, 14);
}

void c_cisnienie(QPainter &p)
{
    dashboardPanel(p);
    dial(p, QPointF(140, 170), 90, 0.22, 10, QStringLiteral("bar 1"), 2);
    dial(p, QPointF(340, 170), 90, 0.20, 10, QStringLiteral("bar 2"), 2);
    p.setPen(QPen(QColor(70, 76, 86), 2));
    p.setBrush(QColor(6, 8, 10));
    p.drawRoundedRect(QRectF(200, 250, 80, 70), 12, 12);
    telltale(p, QRectF(206, 254, 66, 62), Tell::AirPressure);
}

void hillRoad(QPainter &p, bool down)
{
    sky(p, QRectF(0, 0, 480, 360));
    cloud(p, QPointF(240, 50), 0.9);
    const QPointF a = down ? QPointF(0, 110) : QPointF(0, 300);
    const QPointF b = down ? QPointF(480, 300) : QPointF(480, 110);
    QPainterPath hill;
    hill.moveTo(a);
    hill.lineTo(b);
    hill.lineTo(480, 360);
    hill.lineTo(0, 360);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGrass);
    p.drawPath(hill);
    p.setPen(QPen(kAsphalt, 16));
    p.drawLine(a + QPointF(0, 6), b + QPointF(0, 6));
    const qreal ang = qRadiansToDegrees(std::atan2(b.y() - a.y(), b.x() - a.x()));
    p.save();
    const QPointF at = a + (b - a) * (down ? 0.22 : 0.12);
    p.translate(at);
    p.rotate(ang);
    semitrailerSide(p, QPointF(0, 0), 14);
    tractorSide(p, QPointF(10.35 * 14, 0), 14);
    p.restore();
}

void c_zjazd(QPainter &p)
{
    hillRoad(p, true);
    p.setPen(QPen(QColor(90, 90, 90), 5));
    p.drawLine(QPointF(420, 290), QPointF(420, 200));
    QPolygonF t;
    t << QPointF(420, 140) << QPointF(462, 212) << QPointF(378, 212);
    p.setPen(QPen(kRed, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 214, 0));
    p.drawPolygon(t);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF() << QPointF(394, 204) << QPointF(446, 204) << QPointF(394, 182));
    text(p, QRectF(404, 172, 46, 24), QStringLiteral("8%"), 13, Qt::black, Qt::AlignCenter, true);
}

void c_podjazd(QPainter &p)
{
    hillRoad(p, false);
}

void c_retarder(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(44, 46, 52));
    // the steering column with the retarder stalk and its notches
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 28));
    p.drawRoundedRect(QRectF(40, 140, 200, 90), 20, 20);
    p.setPen(QPen(QColor(20, 20, 22), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(220, 180), QPointF(400, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 82));
    p.drawEllipse(QPointF(404, 252), 22, 22);
    for (int k = 0; k <= 4; ++k) {
        const qreal a = qDegreesToRadians(-40.0 + k * 20);
        const QPointF c(220, 180);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 230;
        text(p, QRectF(at.x() - 16, at.y() - 12, 32, 24), k == 0 ? QStringLiteral("0") : QString::number(k), 18,
             QColor(230, 230, 230), Qt::AlignCenter, true);
    }
    telltale(p, QRectF(60, 30, 90, 90), Tell::Cruise);
}

void c_uklad_pneumatyczny(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(244, 246, 248));
    auto box = [&p](const QRectF &r, const QString &name, const QColor &c) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(c);
        p.drawRoundedRect(r, 10, 10);
        text(p, r, name, 13, kInk, Qt::AlignCenter, true);
    };
    box(QRectF(20, 40, 110, 50), QStringLiteral("sprężarka"), QColor(200, 214, 230));
    box(QRectF(180, 30, 120, 70), QStringLiteral("zbiorniki"), QColor(200, 214, 230));
    box(QRectF(20, 250, 120, 60), QStringLiteral("siłowniki\nciągnika"), QColor(220, 226, 232));
    box(QRectF(340, 230, 120, 80), QStringLiteral("naczepa"), QColor(236, 236, 230));
    p.setPen(QPen(QColor(80, 80, 90), 5));
    p.drawLine(QPointF(130, 65), QPointF(180, 65));
    p.drawLine(QPointF(240, 100), QPointF(240, 200));
    p.drawLine(QPointF(240, 200), QPointF(80, 200));
    p.drawLine(QPointF(80, 200), QPointF(80, 250));
    p.setPen(QPen(kRed, 6));
    p.drawLine(QPointF(240, 180), QPointF(400, 180));
    p.drawLine(QPointF(400, 180), QPointF(400, 230));
    p.setPen(QPen(kYellow, 6));
    p.drawLine(QPointF(260, 210), QPointF(370, 210));
    p.drawLine(QPointF(370, 210), QPointF(370, 230));
}

void c_przewody(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(60, 64, 72));
    // the back wall of the cab with the hoses coiled on their hooks
    p.fillRect(QRectF(0, 0, 480, 120), kCab.darker(120));
    auto coil = [&p](const QPointF &c, const QColor &col) {
        p.setPen(QPen(col, 8));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(c + QPointF(0, k * 16), 46, 18);
        p.setPen(QPen(QColor(30, 30, 30), 2));
        p.setBrush(col);
        p.drawRoundedRect(QRectF(c.x() - 24, c.y() + 90, 48, 40), 8, 8);
    };
    coil(QPointF(110, 120), kRed);
    coil(QPointF(240, 120), kYellow);
    coil(QPointF(370, 120), QColor(30, 30, 30));
    p.setBrush(QColor(20, 20, 22));
    p.drawEllipse(QPointF(370, 262), 22, 22);
}

void c_siodlo(QPainter &p)
{
    sideScene(p, 280);
    // close up: the semitrailer on its legs, the tractor backing under it; the kingpin above the
    // fifth wheel's open jaw
    const qreal s = 70;
    semitrailerSide(p, QPointF(240 - 12.41 * s, 292 - 0.25 * s), s, 1, Body::Box, true);
    tractorSide(p, QPointF(240 - 2.0 * s - 0.6 * s, 292), s, 1, kCab, false);
    p.setPen(QPen(QColor(255, 210, 0), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(240 - 0.6 * s, 292 - 1.3 * s), 0.55 * s, 0.3 * s);
    p.drawEllipse(QPointF(240, 292 - 1.55 * s), 0.3 * s, 0.3 * s);
    arrow(p, QPointF(420, 100), QPointF(330, 100), Qt::white, 5, 16);
}

void c_sprzeganie(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 22;
    semitrailerSide(p, QPointF(20, 292), s, 1, Body::Box, true);
    tractorSide(p, QPointF(20 + 12.0 * s, 292), s, 1, kCab, false);
    arrow(p, QPointF(20 + 14.5 * s, 292 - 4.6 * s), QPointF(20 + 12.0 * s, 292 - 4.6 * s), Qt::white, 5, 14);
}

void c_odstawianie(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 22;
    semitrailerSide(p, QPointF(10, 292), s, 1, Body::Curtain, true);
    tractorSide(p, QPointF(10 + 14.2 * s, 292), s, 1, kCab, false);
}

void c_zaczep_przyczepy(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(206, 214, 222));
    // the lorry's rear cross-member with a pin coupling jaw
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 46, 50));
    p.drawRect(QRectF(300, 40, 180, 260));
    p.setBrush(QColor(90, 94, 100));
    p.drawRoundedRect(QRectF(220, 150, 100, 80), 10, 10);
    p.setBrush(QColor(30, 30, 32));
    p.drawRect(QRectF(200, 176, 40, 28));
    p.setBrush(QColor(200, 200, 206));
    p.drawRect(QRectF(258, 110, 14, 120)); // the pin
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(250, 96, 30, 18), 4, 4);
    // the drawbar with its eye
    p.setBrush(QColor(60, 62, 66));
    p.drawRect(QRectF(0, 180, 210, 20));
    p.setBrush(QColor(120, 124, 130));
    p.drawEllipse(QPointF(214, 190), 20, 20);
    p.setBrush(QColor(206, 214, 222));
    p.drawEllipse(QPointF(214, 190), 8, 8);
}

void c_skret_prawo(QPainter &p)
{
    junctionTop(p);
    // the artic in mid-turn: the trailer's wheels cut inside the tractor's path
    articTop(p, QPointF(280, 176), 40, 6, 10);
    QPen path(QColor(255, 210, 0), 3, Qt::DashLine);
    p.setPen(path);
    p.setBrush(Qt::NoBrush);
    QPainterPath front;
    front.moveTo(150, 176);
    front.cubicTo(300, 176, 340, 200, 345, 360);
    p.drawPath(front);
    p.setPen(QPen(QColor(255, 80, 60), 3, Qt::DashLine));
    QPainterPath rear;
    rear.moveTo(100, 190);
    rear.cubicTo(250, 190, 310, 220, 318, 360);
    p.drawPath(rear);
    bikeTop(p, QPointF(250, 211), 0, 13);
}

void c_zwis(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(176, 176, 172));
    p.fillRect(QRectF(0, 60, 480, 220), kAsphalt);
    QPen dash(kMarking, 3);
    dash.setDashPattern({10, 10});
    p.setPen(dash);
    p.drawLine(QPointF(0, 170), QPointF(480, 170));
    // the lorry turns left; its rear overhang swings out towards the kerb
    const qreal s = 20;
    lorryTop(p, QPointF(290, 212), -24, s);
    const qreal a = qDegreesToRadians(-24.0);
    const QPointF rear = QPointF(290, 212) - QPointF(std::cos(a), std::sin(a)) * 4.8 * s;
    curvedArrow(p, rear + QPointF(-14, 6), rear + QPointF(-30, 40), rear + QPointF(-10, 68), QColor(255, 210, 0), 5,
                14);
    // a post and a pedestrian on the pavement
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 96));
    p.drawEllipse(rear + QPointF(-20, 90), 8, 8);
    personTop(p, rear + QPointF(30, 92), 26);
}

void c_skret_waska(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(176, 176, 172));
    p.fillRect(QRectF(0, 80, 480, 110), kAsphalt);
    p.fillRect(QRectF(330, 190, 80, 170), kAsphalt);
    QPen dash(kMarking, 3);
    dash.setDashPattern({8, 8});
    p.setPen(dash);
    p.drawLine(QPointF(0, 135), QPointF(300, 135));
    lorryTop(p, QPointF(220, 124), 4, 11);
    carTop(p, QPointF(70, 166), 0, kSilver, 10);
    arrow(p, QPointF(110, 166), QPointF(160, 166), kRed, 4, 12);
    curvedArrow(p, QPointF(290, 130), QPointF(360, 140), QPointF(370, 220), Qt::white, 4, 14);
}

void c_wyprzedzanie(QPainter &p)
{
    motorwayTop(p, 2, 80, 70);
    articTop(p, QPointF(120, 80 + 52), 0, 0, 10);
    articTop(p, QPointF(320, 80 + 118), 0, 0, 10, QColor(200, 60, 40));
    carTop(p, QPointF(40, 80 + 35), 0, kSilver, 10);
    carTop(p, QPointF(20, 80 + 35), 0, kBlue, 10);
}

void c_odstep_50(QPainter &p)
{
    roadTop(p, 120, 2, 60);
    articTop(p, QPointF(40, 165), 0, 0, 7);
    articTop(p, QPointF(330, 165), 0, 0, 7, QColor(200, 60, 40));
    carTop(p, QPointF(260, 162), 0, kYellow, 8);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(80, 205), QPointF(244, 205));
    p.drawLine(QPointF(80, 198), QPointF(80, 212));
    p.drawLine(QPointF(244, 198), QPointF(244, 212));
    tag(p, QPointF(162, 230), QStringLiteral("odstęp"), 13);
}

void c_wyprzedzanie_droga(QPainter &p)
{
    View v;
    v.camH = 2.4;
    v.horizon = 130;
    v.camX = -0.9; // the driver looks past the lorry ahead before pulling out
    roadScene(p, v, Place::Country);
    headlights(p, v, -3.5, 160, false);
    lorryRear(p, v, 0, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 54, 62));
    p.drawRect(QRectF(0, 332, 480, 28));
}

void c_przejazd(QPainter &p)
{
    levelCrossing(p, false, true);
}
void c_przejazd_utkniety(QPainter &p)
{
    levelCrossing(p, true, true);
}

void c_kontrola(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 38;
    lorrySide(p, QPointF(40, 292), s, 1, Body::Curtain);
    const QPointF points[] = {QPointF(40 + 8.9 * s, 292 - 1.35 * s), QPointF(40 + 7.95 * s, 292 - 0.5 * s),
                              QPointF(40 + 9.0 * s, 292 - 2.75 * s), QPointF(40 + 2.3 * s, 292 - 0.5 * s),
                              QPointF(40 + 0.1 * s, 292 - 1.0 * s)};
    int n = 1;
    for (const QPointF &pt : points) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(230, 120, 20));
        p.drawEllipse(pt, 12, 12);
        text(p, QRectF(pt.x() - 12, pt.y() - 12, 24, 24), QString::number(n++), 13, Qt::white, Qt::AlignCenter, true);
    }
    // an oil stain under the engine
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24, 160));
    p.drawEllipse(QPointF(40 + 7.2 * s, 300), 28, 5);
}

void c_nakretki(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(206, 214, 222));
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(QPointF(240, 180), 170, 170);
    p.setBrush(QColor(170, 176, 184));
    p.drawEllipse(QPointF(240, 180), 110, 110);
    p.setBrush(QColor(120, 126, 134));
    p.drawEllipse(QPointF(240, 180), 40, 40);
    for (int k = 0; k < 10; ++k) {
        const qreal a = k * 2 * M_PI / 10;
        const QPointF c = QPointF(240, 180) + QPointF(std::cos(a), std::sin(a)) * 72;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 62, 68));
        p.drawEllipse(c, 11, 11);
        // the yellow indicator: all point the same way but one
        const qreal tilt = k == 3 ? a + 1.1 : a + M_PI / 2;
        p.setPen(QPen(QColor(250, 200, 0), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(tilt), std::sin(tilt)) * 22);
    }
    // a rust streak below the odd nut
    const qreal a3 = 3 * 2 * M_PI / 10;
    const QPointF odd = QPointF(240, 180) + QPointF(std::cos(a3), std::sin(a3)) * 72;
    p.setPen(QPen(QColor(170, 90, 40, 200), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(odd + QPointF(0, 12), odd + QPointF(4, 60));
}

void c_blizniacze(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(206, 214, 222));
    tyreFront(p, QRectF(70, 30, 160, 300), false);
    tyreFront(p, QRectF(250, 30, 160, 300), false);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.setBrush(QColor(150, 140, 120));
    p.drawEllipse(QPointF(240, 180), 16, 13);
}

// An orange plate, with numbers or blank.
void orangePlate(QPainter &p, const QRectF &r, const QString &top, const QString &bottom)
{
    p.save();
    p.setPen(QPen(Qt::black, r.height() / 28));
    p.setBrush(kOrange);
    p.drawRect(r);
    if (!top.isEmpty()) {
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        text(p, QRectF(r.left(), r.top(), r.width(), r.height() / 2), top, r.height() * 0.32, Qt::black,
             Qt::AlignCenter, true);
        text(p, QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), bottom, r.height() * 0.32, Qt::black,
             Qt::AlignCenter, true);
    }
    p.restore();
}

void c_adr_pusta(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 214, 230));
    p.setPen(QPen(kCab.darker(150), 3));
    p.setBrush(kCab);
    p.drawRoundedRect(QRectF(80, 30, 320, 300), 26, 26);
    p.setBrush(kGlass.lighter(130));
    p.drawRoundedRect(QRectF(100, 60, 280, 110), 14, 14);
    p.setBrush(QColor(255, 240, 170));
    p.drawRoundedRect(QRectF(100, 270, 60, 26), 6, 6);
    p.drawRoundedRect(QRectF(320, 270, 60, 26), 6, 6);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(150, 200, 180, 50));
    orangePlate(p, QRectF(190, 246, 100, 34), QString(), QString());
}

void c_adr_33_1203(QPainter &p)
{
    sideScene(p, 280);
    semitrailerSide(p, QPointF(-60, 292), 26, 1, Body::Tanker);
    tractorSide(p, QPointF(-60 + 10.35 * 26, 292), 26);
    orangePlate(p, QRectF(150, 40, 180, 120), QStringLiteral("33"), QStringLiteral("1203"));
}

void c_adr_x(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(220, 226, 232));
    orangePlate(p, QRectF(100, 70, 280, 200), QStringLiteral("X423"), QStringLiteral("1428"));
}

void c_adr_wypadek(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 360));
    p.fillRect(QRectF(0, 250, 480, 110), kGrass);
    p.fillRect(QRectF(0, 260, 480, 40), kAsphalt);
    p.save();
    p.translate(250, 268);
    p.rotate(-12);
    semitrailerSide(p, QPointF(-160, 0), 16, 1, Body::Tanker);
    p.restore();
    orangePlate(p, QRectF(40, 40, 90, 60), QStringLiteral("33"), QStringLiteral("1203"));
    // a pool spreading and the wind blowing from the left
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 100, 160, 160));
    p.drawEllipse(QPointF(300, 300), 90, 14);
    for (int k = 0; k < 2; ++k)
        arrow(p, QPointF(140, 150 + k * 40), QPointF(230, 150 + k * 40), Qt::white, 5, 16);
    // a wind sock on its pole
    p.setPen(QPen(QColor(80, 80, 80), 4));
    p.drawLine(QPointF(420, 250), QPointF(420, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawPolygon(QPolygonF() << QPointF(420, 120) << QPointF(470, 126) << QPointF(470, 136) << QPointF(420, 144));
}

void c_kategorie(QPainter &p)
{
    licenceCard(p,
                {QStringLiteral("B"), QStringLiteral("C1"), QStringLiteral("C1+E"), QStringLiteral("C"),
                 QStringLiteral("C+E"), QStringLiteral("D")},
                {QStringLiteral("B"), QStringLiteral("C1"), QStringLiteral("C")});
}

void c_kod95(QPainter &p)
{
    licenceCard(p, {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("C+E")},
                {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("C+E")}, true);
}

void c_cmr(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(196, 206, 214));
    paperSheet(p, QRectF(90, 20, 300, 320), QStringLiteral("CMR"), 0);
    paperSheet(p, QRectF(110, 34, 300, 320), QStringLiteral("CMR"), 3, QColor(255, 236, 236));
}

void c_obrotomierz(QPainter &p)
{
    dashboardPanel(p);
    // the lorry's rev counter with its green economy band
    const QPointF c(240, 180);
    const qreal r = 130;
    p.setPen(QPen(QColor(60, 200, 90), 14, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const qreal from = 225 - 270 * 1.0 / 2.6, to = 225 - 270 * 1.5 / 2.6;
    p.drawArc(QRectF(c.x() - r * 0.84, c.y() - r * 0.84, r * 1.68, r * 1.68), int(to * 16), int((from - to) * 16));
    dial(p, c, r, 1.25 / 2.6, 13, QStringLiteral("x100 obr/min"), 0.85);
    for (int k = 0; k <= 26; k += 5) {
        const qreal a = qDegreesToRadians(225.0 - 270.0 * k / 26);
        const QPointF at = c + QPointF(std::cos(a), -std::sin(a)) * 96;
        text(p, QRectF(at.x() - 20, at.y() - 10, 40, 20), QString::number(k), 14, QColor(220, 224, 230));
    }
}

void c_tempomat(QPainter &p)
{
    dashboardWith(p, Tell::Cruise);
}
void c_kontrolka_abs_przyczepy(QPainter &p)
{
    dashboardWith(p, Tell::TrailerAbs);
}
void c_blokada(QPainter &p)
{
    dashboardWith(p, Tell::DiffLock);
}

void c_owiewka(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 30;
    semitrailerSide(p, QPointF(-150, 292), s, 1, Body::Box);
    tractorSide(p, QPointF(-150 + 10.35 * s, 292), s);
    // the roof deflector sloping from the cab roof to the box
    const qreal cabX = -150 + 10.35 * s + 3.9 * s;
    p.setPen(Qt::NoPen);
    p.setBrush(kCab.lighter(120));
    p.drawPolygon(QPolygonF() << QPointF(cabX + 0.2 * s, 292 - 3.5 * s) << QPointF(cabX + 1.7 * s, 292 - 3.5 * s)
                              << QPointF(cabX + 0.2 * s, 292 - 4.0 * s));
    for (int k = 0; k < 3; ++k) {
        QPainterPath air;
        air.moveTo(470, 292 - (2.0 + k * 0.9) * s);
        air.cubicTo(cabX + 3 * s, 292 - (2.2 + k * 0.9) * s, cabX + 2 * s, 292 - (4.1 + k * 0.3) * s, cabX - 1 * s,
                    292 - (4.2 + k * 0.3) * s);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(air);
    }
}

void c_kliny(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 360));
    QPainterPath slope;
    slope.moveTo(0, 200);
    slope.lineTo(480, 320);
    slope.lineTo(480, 360);
    slope.lineTo(0, 360);
    slope.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kAsphalt);
    p.drawPath(slope);
    const qreal ang = qRadiansToDegrees(std::atan2(120.0, 480.0));
    p.save();
    p.translate(200, 250);
    p.rotate(ang);
    wheel(p, QPointF(0, -100), 100);
    p.setBrush(QColor(240, 200, 0));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawPolygon(QPolygonF() << QPointF(70, 0) << QPointF(160, 0) << QPointF(80, -60));
    p.restore();
}

void c_tablice(QPainter &p)
{
    View v;
    v.camH = 1.6;
    roadScene(p, v, Place::Country);
    lorryRear(p, v, 0, 15);
    bonnet(p);
}

void c_adblue(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(150, 156, 164));
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.setBrush(QColor(200, 204, 210));
    p.drawRoundedRect(QRectF(20, 60, 200, 240), 20, 20);
    p.drawRoundedRect(QRectF(260, 60, 200, 240), 20, 20);
    p.setBrush(QColor(30, 30, 32));
    p.drawEllipse(QPointF(120, 180), 60, 60);
    p.setBrush(QColor(30, 100, 220));
    p.drawEllipse(QPointF(360, 180), 60, 60);
    text(p, QRectF(20, 260, 200, 30), QStringLiteral("DIESEL"), 16, kInk, Qt::AlignCenter, true);
    text(p, QRectF(260, 260, 200, 30), QStringLiteral("AdBlue"), 16, QColor(30, 100, 220), Qt::AlignCenter, true);
}

void c_pozar_kola(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 26;
    semitrailerSide(p, QPointF(20, 292), s, 1, Body::Curtain);
    tractorSide(p, QPointF(20 + 10.35 * s, 292), s);
    smoke(p, QPointF(20 + 2.9 * s, 292 - 0.6 * s), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 20, 200));
    p.drawEllipse(QPointF(20 + 2.9 * s, 292 - 0.5 * s), 14, 10);
}

void c_przechyl(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 360));
    p.fillRect(QRectF(0, 300, 480, 60), kAsphalt);
    // a loaded lorry seen from behind, leaning out of a bend
    p.save();
    p.translate(240, 300);
    p.rotate(7);
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawRect(QRectF(-110, -50, 46, 50));
    p.drawRect(QRectF(64, -50, 46, 50));
    p.setBrush(QColor(46, 46, 50));
    p.drawRect(QRectF(-104, -66, 208, 18));
    p.setPen(QPen(QColor(120, 120, 116), 2));
    p.setBrush(kBox);
    p.drawRect(QRectF(-118, -270, 236, 204));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(0, -180), 10, 10);
    p.restore();
    arrow(p, QPointF(262, 130), QPointF(390, 130), QColor(255, 210, 0), 6, 18);
}

void c_rowerzysta(QPainter &p)
{
    roadTop(p, 70, 2, 120);
    bikeTop(p, QPointF(330, 276), 0, 24);
    articTop(p, QPointF(150, 196), 0, 0, 16);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(400, 196 + 1.3 * 16), QPointF(400, 276 - 0.4 * 24));
    p.drawLine(QPointF(390, 196 + 1.3 * 16), QPointF(410, 196 + 1.3 * 16));
    p.drawLine(QPointF(390, 276 - 0.4 * 24), QPointF(410, 276 - 0.4 * 24));
}

void c_snieg_dach(QPainter &p)
{
    sky(p, QRectF(0, 0, 480, 280), QColor(188, 196, 206), QColor(222, 226, 232));
    p.fillRect(QRectF(0, 280, 480, 80), QColor(236, 240, 246));
    const qreal s = 26;
    semitrailerSide(p, QPointF(20, 292), s, 1, Body::Box);
    tractorSide(p, QPointF(20 + 10.35 * s, 292), s);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 292 - 4.0 * s - 16, 13.6 * s, 18), 8, 8);
}

void c_os_podnoszona(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 38;
    lorrySide(p, QPointF(40, 292), s, 1, Body::Curtain);
    // the middle axle lifted off the road
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 226, 232));
    p.drawEllipse(QPointF(40 + 2.85 * s, 292 - 0.5 * s), 0.52 * s, 0.52 * s);
    p.setBrush(kTyre);
    p.drawEllipse(QPointF(40 + 2.85 * s, 292 - 0.8 * s), 0.5 * s, 0.5 * s);
    p.setBrush(QColor(150, 154, 160));
    p.drawEllipse(QPointF(40 + 2.85 * s, 292 - 0.8 * s), 0.27 * s, 0.27 * s);
    arrow(p, QPointF(40 + 2.85 * s, 292 + 20), QPointF(40 + 2.85 * s, 292 - 0.2 * s), QColor(255, 210, 0), 4, 12);
}

void c_nienormatywny(QPainter &p)
{
    sideScene(p, 280);
    const qreal s = 22;
    semitrailerSide(p, QPointF(10, 292), s, 1, Body::Flatbed);
    tractorSide(p, QPointF(10 + 10.35 * s, 292), s, 1, QColor(230, 150, 30));
    // a big yellow machine on the low deck
    p.setPen(QPen(QColor(120, 90, 20), 2));
    p.setBrush(QColor(240, 190, 30));
    p.drawRect(QRectF(40, 292 - 1.55 * s - 3.4 * s, 8 * s, 3.4 * s));
    p.drawRect(QRectF(40 + 8 * s, 292 - 1.55 * s - 2.0 * s, 2 * s, 2.0 * s));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(46, 292 - 1.55 * s - 0.8 * s, 7 * s, 0.8 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 0));
    p.drawRect(QRectF(10 + 10.35 * s + 4.6 * s, 292 - 3.9 * s, 0.8 * s, 0.4 * s));
}

// =============================================================================================
// Films.

void film_poslizg(QPainter &p, int frame, int frames)
{
    bendRoad(p);
    const qreal t = qreal(frame) / qMax(1, frames - 1);
    qreal h;
    const QPointF c = laneAt(0.05 + t * 0.5, 26 + qMax(0.0, t - 0.5) * 30, &h);
    // the rear lets go in the second half of the film
    const qreal swing = t < 0.5 ? 0 : (t - 0.5) * 2 * 40;
    carTop(p, c, h - swing, kRed, 12);
}

void film_martwe_pole(QPainter &p, int frame, int frames)
{
    junctionTop(p);
    const qreal t = qreal(frame) / qMax(1, frames - 1);
    // the lorry slows as it nears the corner; the cyclist keeps going along the lane
    const qreal eased = 1 - (1 - t) * (1 - t);
    const qreal cab = -40 + eased * 310;
    const qreal s = 13;
    lorryTop(p, QPointF(cab - 5.0 * s, 172), 0, s);
    if ((frame / 5) % 2 == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 0));
        p.drawEllipse(QPointF(cab - 2, 172 + 1.3 * s), 5, 5);
        p.drawEllipse(QPointF(cab - 10 * s + 2, 172 + 1.3 * s), 5, 5);
    }
    bikeTop(p, QPointF(-30 + t * 330, 211), 0, 18);
}

struct PictureEntry
{
    const char *key;
    void (*draw)(QPainter &);
};

const PictureEntry kPictures[] = {
    {"b-nadsterownosc", b_nadsterownosc},
    {"b-podsterownosc", b_podsterownosc},
    {"b-przed-zakretem", b_przed_zakretem},
    {"b-droga-zatrzymania", b_droga_zatrzymania},
    {"b-odstep", b_odstep},
    {"b-pedaly", b_hamowanie_pedaly},
    {"b-aquaplaning", b_aquaplaning},
    {"b-gololedz", b_gololedz},
    {"b-zjazd", b_zjazd},
    {"b-fotel", b_fotel},
    {"b-kierownica", b_kierownica},
    {"b-autostrada", b_autostrada},
    {"b-autostrada-wjazd", b_autostrada_wjazd},
    {"b-autostrada-zjazd", b_autostrada_zjazd},
    {"b-korytarz", b_korytarz},
    {"b-pas-awaryjny", b_pas_awaryjny},
    {"b-droga-miasto", [](QPainter &p) { simpleRoad(p, Place::Town); }},
    {"b-droga-zwykla", [](QPainter &p) { simpleRoad(p, Place::Country); }},
    {"b-droga-ekspresowa", [](QPainter &p) { simpleRoad(p, Place::Expressway); }},
    {"b-droga-dwujezdniowa", [](QPainter &p) { simpleRoad(p, Place::Dual); }},
    {"b-suwak", b_suwak},
    {"b-przyczepa-lekka", b_przyczepa_lekka},
    {"b-przyczepa-kempingowa", b_przyczepa_kempingowa},
    {"b-zespol", b_zespol},
    {"b-wezykowanie", b_wezykowanie},
    {"b-cofanie-przyczepa", b_cofanie_przyczepa},
    {"b-hak", b_hak},
    {"b-holowanie", b_holowanie},
    {"b-fotelik-przod", b_fotelik_przod},
    {"b-fotelik-tyl", b_fotelik_tyl},
    {"b-fotelik-pasy", b_dziecko_w_foteliku_pasy},
    {"b-pasy", b_pasy},
    {"b-upal", b_upal},
    {"b-drzwi", b_drzwi},
    {"b-box-dachowy", b_box_dachowy},
    {"b-ladunek-wystaje", b_ladunek_wystaje},
    {"b-bagaz", b_bagaz},
    {"b-obrotomierz", b_obrotomierz},
    {"b-swiatla-czerwone", b_swiatla_czerwone},
    {"b-opona-bieznik", b_opona_bieznik},
    {"b-opona-zimowa", b_opona_zimowa},
    {"b-opona-pecherz", b_opona_pecherz},
    {"b-lancuchy", b_lancuchy},
    {"b-opony-os", b_opony_os},
    {"b-cisnienie", b_cisnienie},
    {"b-kontrolka-abs", [](QPainter &p) { dashboardWith(p, Tell::Abs); }},
    {"b-kontrolka-esp", [](QPainter &p) { dashboardWith(p, Tell::Esp); }},
    {"b-kontrolka-mijania", [](QPainter &p) { dashboardWith(p, Tell::Dipped); }},
    {"b-kontrolka-drogowe", [](QPainter &p) { dashboardWith(p, Tell::HighBeam); }},
    {"b-kontrolka-przeciwmgl-przod", [](QPainter &p) { dashboardWith(p, Tell::FrontFog); }},
    {"b-kontrolka-przeciwmgl-tyl", [](QPainter &p) { dashboardWith(p, Tell::RearFog); }},
    {"b-kontrolka-olej", [](QPainter &p) { dashboardWith(p, Tell::Oil); }},
    {"b-kontrolka-temp", [](QPainter &p) { dashboardWith(p, Tell::Temperature); }},
    {"b-kontrolka-hamulec", [](QPainter &p) { dashboardWith(p, Tell::Brake); }},
    {"b-kontrolka-silnik", [](QPainter &p) { dashboardWith(p, Tell::Engine); }},
    {"b-kontrolka-akumulator", [](QPainter &p) { dashboardWith(p, Tell::Battery); }},
    {"b-kontrolka-klimatyzacja", [](QPainter &p) { dashboardWith(p, Tell::AirCon); }},
    {"b-kontrolka-start-stop", [](QPainter &p) { dashboardWith(p, Tell::StartStop); }},
    {"b-kontrolka-pasy", [](QPainter &p) { dashboardWith(p, Tell::SeatBelt); }},
    {"b-kontrolka-opony", [](QPainter &p) { dashboardWith(p, Tell::TyrePressure); }},
    {"b-kontrolka-swiece", [](QPainter &p) { dashboardWith(p, Tell::Glow); }},
    {"b-kontrolka-kierunkowskazy", [](QPainter &p) { dashboardWith(p, Tell::Indicators); }},
    {"b-mgla", b_mgla},
    {"b-noc", b_noc},
    {"b-noc-za-autem", b_noc_za_autem},
    {"b-postoj-noc", b_postoj_noc},
    {"b-silnik", b_silnik},
    {"b-trojkat-poza", b_trojkat_poza},
    {"b-trojkat-miasto", b_trojkat_miasto},
    {"b-wypadek", b_wypadek},
    {"b-resuscytacja", b_resuscytacja},
    {"b-pozycja-boczna", b_pozycja_boczna},
    {"b-opatrunek", b_opatrunek},
    {"b-apteczka", b_apteczka},
    {"b-telefon-112", b_telefon_112},
    {"b-dokumenty", b_dokumenty},
    {"b-prawo-jazdy", b_prawo_jazdy},
    {"b-badanie", b_badanie},
    {"b-przejazd", b_przejazd},
    {"b-przejazd-zamkniety", b_przejazd_zamkniety},
    {"b-przejazd-naklejka", b_przejazd_naklejka},
    {"b-pozar", b_pozar},
    {"b-gasnica-trojkat", b_gasnica_trojkat},
    {"b-przebita-opona", b_przebita_opona},
    {"b-sarna", b_sarna},
    {"b-telefon", b_telefon},
    {"b-zmeczenie", b_zmeczenie},
    {"b-ciezarowka-z-przodu", b_ciezarowka_z_przodu},
    {"b-rowerzysta", b_rowerzysta},
    {"b-kolizja", b_kolizja},
    {"b-wiatr", b_wiatr},
    {"b-deszcz", b_deszcz},
    {"c-wymiary", c_wymiary},
    {"c-szerokosc", c_szerokosc},
    {"c-zespol-siodlowy", c_zespol_siodlowy},
    {"c-zespol-przyczepa", c_zespol_przyczepa},
    {"c-waga", c_waga},
    {"c-nacisk-osi", c_nacisk_osi},
    {"c-wiadukt", c_wiadukt},
    {"c-tachograf", c_tachograf},
    {"c-tacho-jazda", c_tacho_jazda},
    {"c-tacho-praca", c_tacho_praca},
    {"c-tacho-dyspozycyjnosc", c_tacho_dyspozycyjnosc},
    {"c-tacho-odpoczynek", c_tacho_odpoczynek},
    {"c-karty", c_karty},
    {"c-karta-kierowcy", c_karta_kierowcy},
    {"c-dzien", c_dzien},
    {"c-przerwa", c_przerwa},
    {"c-tydzien", c_tydzien},
    {"c-parking-noc", c_parking_noc},
    {"c-hotel", c_hotel},
    {"c-prom", c_prom},
    {"c-zaloga", c_zaloga},
    {"c-droga-autostrada", c_droga_autostrada},
    {"c-droga-ekspresowa", c_droga_ekspresowa},
    {"c-droga-zwykla", c_droga_zwykla},
    {"c-droga-miasto", c_droga_miasto},
    {"c-strefa", c_strefa},
    {"c-mgla", c_mgla},
    {"c-noc", c_noc},
    {"c-ogranicznik", c_ogranicznik},
    {"c-ladunek-pasy", c_ladunek_pasy},
    {"c-ladunek-przesuniety", c_ladunek_przesuniety},
    {"c-cysterna", c_cysterna},
    {"c-chlodnia", c_chlodnia},
    {"c-wiatr", c_wiatr},
    {"c-ladunek-wystaje", c_ladunek_wystaje},
    {"c-ladunek-sypki", c_ladunek_sypki},
    {"c-martwe-pole", c_martwe_pole},
    {"c-lusterka", c_lusterka},
    {"c-cofanie", c_cofanie},
    {"c-pieszy-przed-kabina", c_pieszy_przed_kabina},
    {"c-zmiana-pasa", c_zmiana_pasa},
    {"c-cisnienie", c_cisnienie},
    {"c-zjazd", c_zjazd},
    {"c-podjazd", c_podjazd},
    {"c-retarder", c_retarder},
    {"c-uklad-pneumatyczny", c_uklad_pneumatyczny},
    {"c-przewody", c_przewody},
    {"c-siodlo", c_siodlo},
    {"c-sprzeganie", c_sprzeganie},
    {"c-odstawianie", c_odstawianie},
    {"c-zaczep-przyczepy", c_zaczep_przyczepy},
    {"c-skret-prawo", c_skret_prawo},
    {"c-zwis", c_zwis},
    {"c-skret-waska", c_skret_waska},
    {"c-wyprzedzanie", c_wyprzedzanie},
    {"c-odstep-50", c_odstep_50},
    {"c-wyprzedzanie-droga", c_wyprzedzanie_droga},
    {"c-przejazd", c_przejazd},
    {"c-przejazd-utkniety", c_przejazd_utkniety},
    {"c-kontrola", c_kontrola},
    {"c-nakretki", c_nakretki},
    {"c-blizniacze", c_blizniacze},
    {"c-adr-pusta", c_adr_pusta},
    {"c-adr-33-1203", c_adr_33_1203},
    {"c-adr-x", c_adr_x},
    {"c-adr-wypadek", c_adr_wypadek},
    {"c-kategorie", c_kategorie},
    {"c-kod95", c_kod95},
    {"c-cmr", c_cmr},
    {"c-obrotomierz", c_obrotomierz},
    {"c-tempomat", c_tempomat},
    {"c-kontrolka-abs-przyczepy", c_kontrolka_abs_przyczepy},
    {"c-blokada", c_blokada},
    {"c-owiewka", c_owiewka},
    {"c-kliny", c_kliny},
    {"c-tablice", c_tablice},
    {"c-adblue", c_adblue},
    {"c-pozar-kola", c_pozar_kola},
    {"c-przechyl", c_przechyl},
    {"c-rowerzysta", c_rowerzysta},
    {"c-snieg-dach", c_snieg_dach},
    {"c-os-podnoszona", c_os_podnoszona},
    {"c-nienormatywny", c_nienormatywny},
};

struct FilmEntry
{
    const char *key;
    double seconds;
    void (*draw)(QPainter &, int, int);
};

const FilmEntry kFilms[] = {
    {"b-film-poslizg", 5.0, film_poslizg},
    {"c-film-martwe-pole", 6.0, film_martwe_pole},
};

const PictureEntry *findPicture(const QString &key)
{
    for (const PictureEntry &e : kPictures)
        if (key == QLatin1String(e.key))
            return &e;
    return nullptr;
}

const FilmEntry *findFilm(const QString &key)
{
    for (const FilmEntry &e : kFilms)
        if (key == QLatin1String(e.key))
            return &e;
    return nullptr;
}

// Every drawing works in the 480×360 frame of a question picture.
void inFrame(QPainter &p, const QSize &size, const std::function<void()> &draw)
{
    p.save();
    p.scale(size.width() / 480.0, size.height() / 360.0);
    draw();
    p.restore();
}

QString fileName(const QString &key, const char *extension)
{
    QString name = key;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral("bc_") + name + QLatin1String(extension);
}

} // namespace

MediaRegistry::Drawing drawing(const QString &key)
{
    const PictureEntry *e = findPicture(key);
    if (!e)
        return {};
    void (*draw)(QPainter &) = e->draw;
    return [draw](QPainter &p, const QSize &size) { inFrame(p, size, [&] { draw(p); }); };
}

MediaRegistry::FilmDrawing film(const QString &key)
{
    const FilmEntry *e = findFilm(key);
    if (!e)
        return {};
    void (*draw)(QPainter &, int, int) = e->draw;
    return [draw](QPainter &p, const QSize &size, int frame, int frames) {
        inFrame(p, size, [&] { draw(p, frame, frames); });
    };
}

double filmSeconds(const QString &key)
{
    const FilmEntry *e = findFilm(key);
    return e ? e->seconds : 0;
}

Media media(MediaRegistry &registry, const QString &key)
{
    if (key.startsWith(QLatin1String("scene:")))
        return scene::sceneFilm(registry, key.mid(6));
    if (key.startsWith(QLatin1String("sign:")))
        return signPicture(registry, key.mid(5));
    if (const PictureEntry *e = findPicture(key)) {
        Q_UNUSED(e);
        return registry.picture(fileName(key, ".jpg"), drawing(key));
    }
    if (const FilmEntry *e = findFilm(key))
        return registry.film(fileName(key, ".wmv"), e->seconds, film(key));
    std::fprintf(stderr, "special_bc: no picture or film named \"%s\"\n", qPrintable(key));
    std::abort();
}

QStringList keys()
{
    QStringList all;
    for (const PictureEntry &e : kPictures)
        all << QLatin1String(e.key);
    for (const FilmEntry &e : kFilms)
        all << QLatin1String(e.key);
    return all;
}

namespace {

// A hash of the text that stays the same from run to run and from machine to machine.
quint32 stableHash(const QString &text)
{
    quint32 h = 2166136261u;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// The number an answer starts with and what follows it ("1,6 mm" -> 1.6 and " mm").
bool leadingNumber(const QString &answer, double *value, QString *unit)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+(?:[ ]\\d{3})*(?:,\\d+)?)(.*)$"));
    const QRegularExpressionMatch m = number.match(answer);
    if (!m.hasMatch())
        return false;
    QString digits = m.captured(1);
    digits.remove(QLatin1Char(' '));
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    *value = digits.toDouble(&ok);
    *unit = m.captured(2);
    return ok;
}

} // namespace

ChoiceQuestion QuestionMaker::operator()(const Row &row)
{
    ChoiceQuestion q;
    q.text = QString::fromUtf8(row.text);
    q.weight = row.weight;
    q.topic = QString::fromUtf8(row.topic);
    q.media = media(m_registry, QString::fromUtf8(row.media));
    const QString right = QString::fromUtf8(row.right);
    const QString all[3] = {right, QString::fromUtf8(row.wrong1), QString::fromUtf8(row.wrong2)};
    double values[3];
    QString units[3];
    bool numeric = true;
    // "21 lat" and "24 lata" share their unit; only the word's ending differs
    for (int i = 0; i < 3 && numeric; ++i)
        numeric =
            leadingNumber(all[i], &values[i], &units[i]) && units[i].trimmed().left(3) == units[0].trimmed().left(3);
    if (numeric) {
        int order[3] = {0, 1, 2};
        std::sort(order, order + 3, [&values](int a, int b) { return values[a] < values[b]; });
        for (int i = 0; i < 3; ++i) {
            q.answers[i] = all[order[i]];
            if (order[i] == 0)
                q.correct = i;
        }
    } else {
        const int start = int(stableHash(q.text) % 3);
        q.correct = start;
        for (int k = 1; k < 3; ++k) {
            const int letter = (start + k) % 3;
            if (m_right[letter] < m_right[q.correct])
                q.correct = letter;
        }
        int next = 1;
        for (int i = 0; i < 3; ++i)
            q.answers[i] = i == q.correct ? right : all[next++];
    }
    ++m_right[q.correct];
    return q;
}

} // namespace bcdraw
