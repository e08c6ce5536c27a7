// The pictures of the A, D and T questions and of the exam-car pages. Every scene is laid out in
// a 480×360 frame and scaled to the size asked for. Roads seen by a rider use a plain pinhole view
// (distance ahead and sideways offset in metres), so lane markings, trees and vehicles shrink
// towards the horizon consistently; scenes from above use the page as the road plan. The same few
// vehicles — motorcycle, bus, tractor with trailers — are drawn by parametrised functions so that a
// rider, a passenger or a load can be added without a new drawing.

#include "specialist/drawings_adt/adt_drawings.h"
#include "kit/paint.h"

#include "kit/scenes.h"
#include "signs/signs_catalogue.h"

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

namespace specialdraw {
namespace {

// Every scene is laid out in this frame and scaled to the size asked for.
constexpr double kW = 480;
constexpr double kH = 360;

void designFrame(QPainter &p, const QSize &s)
{
    p.scale(s.width() / kW, s.height() / kH);
}

QFont font(double px, bool bold = false)
{
    return kit::sansPixels(px, bold, kit::PixelRounding::Down);
}

const QColor kAsphalt(92, 96, 102);
const QColor kWetAsphalt(58, 68, 80);
const QColor kGrass(118, 172, 84);
const QColor kGrassFar(146, 190, 110);
const QColor kMarking(245, 245, 240);
const QColor kOutline(40, 40, 45);
const QColor kRed(205, 30, 35);
const QColor kSignBlue(20, 80, 170);
const QColor kFluoOrange(255, 96, 30);

// ---------------------------------------------------------------- backgrounds

void sky(QPainter &p, double horizon, QColor top = QColor(112, 174, 232), QColor bottom = QColor(214, 234, 250))
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kW, horizon + 1), g);
}

void ground(QPainter &p, double horizon, QColor near = kGrass, QColor far = kGrassFar)
{
    QLinearGradient g(0, horizon, 0, kH);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.fillRect(QRectF(0, horizon, kW, kH - horizon), g);
}

void cloud(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawEllipse(c, r * 1.6, r * 0.7);
    p.drawEllipse(c + QPointF(-r * 0.7, -r * 0.3), r * 0.8, r * 0.6);
    p.drawEllipse(c + QPointF(r * 0.5, -r * 0.45), r * 0.9, r * 0.7);
    p.restore();
}

void tree(QPainter &p, QPointF base, double h, QColor crown = QColor(60, 130, 60))
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 50));
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.45, h * 0.1, h * 0.45));
    p.setBrush(crown);
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.65), h * 0.3, h * 0.38);
    p.setBrush(crown.lighter(118));
    p.drawEllipse(QPointF(base.x() - h * 0.08, base.y() - h * 0.74), h * 0.14, h * 0.16);
    p.restore();
}

void pine(QPainter &p, QPointF base, double h)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 75, 50));
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.2, h * 0.08, h * 0.2));
    p.setBrush(QColor(35, 100, 55));
    QPolygonF t;
    t << QPointF(base.x(), base.y() - h) << QPointF(base.x() - h * 0.25, base.y() - h * 0.15)
      << QPointF(base.x() + h * 0.25, base.y() - h * 0.15);
    p.drawPolygon(t);
    p.restore();
}

void house(QPainter &p, QRectF r, QColor wall, QColor roof = QColor(160, 60, 50))
{
    p.save();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(wall);
    p.drawRect(r);
    QPolygonF roofShape;
    roofShape << QPointF(r.left() - r.width() * 0.06, r.top()) << QPointF(r.center().x(), r.top() - r.height() * 0.5)
              << QPointF(r.right() + r.width() * 0.06, r.top());
    p.setBrush(roof);
    p.drawPolygon(roofShape);
    p.setBrush(QColor(170, 205, 235));
    const double ww = r.width() * 0.2;
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.2, ww, r.height() * 0.25));
    p.drawRect(QRectF(r.right() - r.width() * 0.15 - ww, r.top() + r.height() * 0.2, ww, r.height() * 0.25));
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(r.center().x() - ww * 0.5, r.bottom() - r.height() * 0.42, ww, r.height() * 0.42));
    p.restore();
}

void block(QPainter &p, QRectF r, QColor wall)
{
    p.save();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(wall);
    p.drawRect(r);
    p.setBrush(QColor(160, 195, 225));
    for (double y = r.top() + 8; y + 12 < r.bottom() - 6; y += 20)
        for (double x = r.left() + 6; x + 10 < r.right() - 4; x += 16)
            p.drawRect(QRectF(x, y, 9, 11));
    p.restore();
}

void caption(QPainter &p, const QString &text, QPointF at, double px = 15, QColor bg = QColor(255, 255, 255, 230))
{
    p.save();
    p.setFont(font(px, true));
    const QFontMetricsF m(p.font());
    const QRectF r(at.x() - m.horizontalAdvance(text) / 2 - 6, at.y() - px * 0.8 - 4, m.horizontalAdvance(text) + 12,
                   px * 1.6 + 2);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(bg);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void arrow(QPainter &p, QPointF a, QPointF b, QColor c, double width = 4)
{
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    QLineF shaft(a, b);
    shaft.setLength(qMax(0.0, shaft.length() - width * 2));
    p.drawLine(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double ang = std::atan2(a.y() - b.y(), a.x() - b.x());
    const double head = width * 3.5;
    QPolygonF tip;
    tip << b << b + QPointF(std::cos(ang + 0.45) * head, std::sin(ang + 0.45) * head)
        << b + QPointF(std::cos(ang - 0.45) * head, std::sin(ang - 0.45) * head);
    p.drawPolygon(tip);
    p.restore();
}

void dashedPath(QPainter &p, const QPainterPath &path, QColor c, double width, double dash, double gap)
{
    p.save();
    QPen pen(c, width, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({dash / width, gap / width});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// ---------------------------------------------------------------- perspective roads

// A road seen from a rider's eye: distance d (metres, d0 at the bottom edge) and lateral
// offset u (metres, right positive). `curve` bends the road sideways with distance.
struct Persp
{
    double horizon = 150;
    double vx = 240;
    double bottom = kH;
    double d0 = 1;
    double sx = 62;
    double curve = 0;
    double camU = 0; // the viewer's own lateral position
    double yOf(double d) const { return horizon + (bottom - horizon) * d0 / d; }
    QPointF at(double u, double d) const
    {
        const double k = d0 / d;
        const double shift = curve * (d - d0) * (d - d0);
        return {vx + (u - camU + shift) * sx * k, yOf(d)};
    }
};

QPolygonF strip(const Persp &v, double u1, double u2, double dFrom, double dTo)
{
    QPolygonF poly;
    const int n = 90;
    for (int i = 0; i <= n; ++i) {
        const double d = dFrom * std::pow(dTo / dFrom, double(i) / n);
        poly << v.at(u1, d);
    }
    for (int i = n; i >= 0; --i) {
        const double d = dFrom * std::pow(dTo / dFrom, double(i) / n);
        poly << v.at(u2, d);
    }
    return poly;
}

void fillStrip(QPainter &p, const Persp &v, double u1, double u2, double dFrom, double dTo, QColor c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(strip(v, u1, u2, dFrom, dTo));
    p.restore();
}

// A painted line of `width` metres at offset u, dashed when dash > 0 (metres of paint and gap).
void paintLine(QPainter &p, const Persp &v, double u, double width, double dash, double gap, double far = 120,
               QColor c = kMarking)
{
    if (dash <= 0) {
        fillStrip(p, v, u - width / 2, u + width / 2, 0.8, far, c);
        return;
    }
    for (double d = 0.8; d < far; d += dash + gap)
        fillStrip(p, v, u - width / 2, u + width / 2, d, qMin(far, d + dash), c);
}

// A plain two-lane country road with edge lines and a dashed centre line.
void countryRoad(QPainter &p, const Persp &v, double half = 3.5, QColor asphalt = kAsphalt)
{
    fillStrip(p, v, -half - 1.2, half + 1.2, 0.8, 200, QColor(175, 160, 120));
    fillStrip(p, v, -half, half, 0.8, 200, asphalt);
    paintLine(p, v, -half + 0.2, 0.12, 0, 0);
    paintLine(p, v, half - 0.2, 0.12, 0, 0);
    paintLine(p, v, 0, 0.12, 3, 6);
}

// A roadside post with a flat sign on it, drawn by `face` into a square of side `size`.
void signPost(QPainter &p, QPointF foot, double size, const std::function<void(QPainter &, QRectF)> &face)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 155));
    p.drawRect(QRectF(foot.x() - size * 0.04, foot.y() - size * 2.0, size * 0.08, size * 2.0));
    face(p, QRectF(foot.x() - size / 2, foot.y() - size * 2.6, size, size));
    p.restore();
}

// ---------------------------------------------------------------- signs drawn in scenes

void roundSign(QPainter &p, QRectF r, const QString &text)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(r);
    p.setBrush(Qt::white);
    const double b = r.width() * 0.11;
    p.drawEllipse(r.adjusted(b, b, -b, -b));
    p.setPen(Qt::black);
    p.setFont(font(r.height() * (text.size() > 2 ? 0.32 : 0.42), true));
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void heightSign(QPainter &p, QRectF r, const QString &text)
{
    roundSign(p, r, QString());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF c = r.center();
    const double s = r.width() * 0.11;
    QPolygonF up, down;
    up << QPointF(c.x() - s, r.top() + r.height() * 0.16) << QPointF(c.x() + s, r.top() + r.height() * 0.16)
       << QPointF(c.x(), r.top() + r.height() * 0.28);
    down << QPointF(c.x() - s, r.bottom() - r.height() * 0.16) << QPointF(c.x() + s, r.bottom() - r.height() * 0.16)
         << QPointF(c.x(), r.bottom() - r.height() * 0.28);
    p.drawPolygon(up);
    p.drawPolygon(down);
    p.setPen(Qt::black);
    p.setFont(font(r.height() * 0.22, true));
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void blueSign(QPainter &p, QRectF r, const std::function<void(QPainter &, QRectF)> &pictogram)
{
    p.save();
    p.setPen(QPen(Qt::white, r.width() * 0.04));
    p.setBrush(kSignBlue);
    p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
    pictogram(p, r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15));
    p.restore();
}

void motorwayPictogram(QPainter &p, QRectF r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF left, right;
    left << QPointF(r.left() + r.width() * 0.05, r.bottom())
         << QPointF(r.center().x() - r.width() * 0.08, r.top() + r.height() * 0.35)
         << QPointF(r.center().x() - r.width() * 0.02, r.top() + r.height() * 0.35)
         << QPointF(r.center().x() - r.width() * 0.1, r.bottom());
    right << QPointF(r.right() - r.width() * 0.05, r.bottom())
          << QPointF(r.center().x() + r.width() * 0.08, r.top() + r.height() * 0.35)
          << QPointF(r.center().x() + r.width() * 0.02, r.top() + r.height() * 0.35)
          << QPointF(r.center().x() + r.width() * 0.1, r.bottom());
    p.drawPolygon(left);
    p.drawPolygon(right);
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.22, r.width(), r.height() * 0.12));
    p.restore();
}

void expresswayPictogram(QPainter &p, QRectF r)
{
    // a car seen from the front
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QRectF body(r.left() + r.width() * 0.1, r.top() + r.height() * 0.4, r.width() * 0.8, r.height() * 0.35);
    p.drawRoundedRect(body, 4, 4);
    QPolygonF roof;
    roof << QPointF(body.left() + body.width() * 0.15, body.top())
         << QPointF(body.left() + body.width() * 0.25, r.top() + r.height() * 0.12)
         << QPointF(body.right() - body.width() * 0.25, r.top() + r.height() * 0.12)
         << QPointF(body.right() - body.width() * 0.15, body.top());
    p.drawPolygon(roof);
    p.drawRect(QRectF(body.left() + 2, body.bottom(), body.width() * 0.16, r.height() * 0.15));
    p.drawRect(QRectF(body.right() - 2 - body.width() * 0.16, body.bottom(), body.width() * 0.16, r.height() * 0.15));
    p.setBrush(kSignBlue);
    p.drawEllipse(QPointF(body.left() + body.width() * 0.18, body.center().y()), body.width() * 0.08,
                  body.width() * 0.08);
    p.drawEllipse(QPointF(body.right() - body.width() * 0.18, body.center().y()), body.width() * 0.08,
                  body.width() * 0.08);
    p.restore();
}

void builtUpSign(QPainter &p, QRectF r)
{
    // white plate with the outline of a town
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double b = r.bottom() - r.height() * 0.15;
    const double w = r.width();
    QPolygonF town;
    town << QPointF(r.left() + w * 0.1, b) << QPointF(r.left() + w * 0.1, b - r.height() * 0.3)
         << QPointF(r.left() + w * 0.2, b - r.height() * 0.45) << QPointF(r.left() + w * 0.3, b - r.height() * 0.3)
         << QPointF(r.left() + w * 0.42, b - r.height() * 0.3) << QPointF(r.left() + w * 0.42, b - r.height() * 0.7)
         << QPointF(r.left() + w * 0.47, b - r.height() * 0.8) << QPointF(r.left() + w * 0.52, b - r.height() * 0.7)
         << QPointF(r.left() + w * 0.52, b - r.height() * 0.35) << QPointF(r.left() + w * 0.7, b - r.height() * 0.35)
         << QPointF(r.left() + w * 0.7, b - r.height() * 0.5) << QPointF(r.left() + w * 0.9, b - r.height() * 0.5)
         << QPointF(r.left() + w * 0.9, b);
    p.drawPolygon(town);
    p.restore();
}

void residentialSign(QPainter &p, QRectF r)
{
    blueSign(p, r, [](QPainter &q, QRectF in) {
        q.save();
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::white);
        q.drawRect(in);
        q.setBrush(Qt::black);
        // a house, a grown-up with a child and a ball
        const QRectF h(in.left() + in.width() * 0.05, in.top() + in.height() * 0.35, in.width() * 0.3,
                       in.height() * 0.3);
        q.drawRect(h);
        QPolygonF roof;
        roof << QPointF(h.left() - 2, h.top()) << QPointF(h.center().x(), h.top() - h.height() * 0.6)
             << QPointF(h.right() + 2, h.top());
        q.drawPolygon(roof);
        q.drawEllipse(QPointF(in.left() + in.width() * 0.55, in.top() + in.height() * 0.3), in.width() * 0.05,
                      in.width() * 0.05);
        q.drawRect(
            QRectF(in.left() + in.width() * 0.51, in.top() + in.height() * 0.37, in.width() * 0.08, in.height() * 0.3));
        q.drawEllipse(QPointF(in.left() + in.width() * 0.72, in.top() + in.height() * 0.48), in.width() * 0.04,
                      in.width() * 0.04);
        q.drawRect(QRectF(in.left() + in.width() * 0.69, in.top() + in.height() * 0.53, in.width() * 0.06,
                          in.height() * 0.18));
        q.drawEllipse(QPointF(in.left() + in.width() * 0.88, in.top() + in.height() * 0.66), in.width() * 0.05,
                      in.width() * 0.05);
        q.drawRect(QRectF(in.left(), in.bottom() - in.height() * 0.16, in.width(), in.height() * 0.05));
        q.restore();
    });
}

// The plate that marks slow vehicles: a triangle with cut corners, red reflective rim and a
// fluorescent centre. `side` is the length of a side.
void slowVehiclePlate(QPainter &p, QPointF centre, double side)
{
    auto cutTriangle = [](QPointF c, double s, double cut) {
        const double h = s * std::sqrt(3.0) / 2;
        const QPointF a(c.x(), c.y() - h * 2 / 3), b(c.x() + s / 2, c.y() + h / 3), d(c.x() - s / 2, c.y() + h / 3);
        QPolygonF poly;
        const QPointF corners[3] = {a, b, d};
        for (int i = 0; i < 3; ++i) {
            const QPointF cur = corners[i], prev = corners[(i + 2) % 3], next = corners[(i + 1) % 3];
            QLineF toPrev(cur, prev), toNext(cur, next);
            toPrev.setLength(cut);
            toNext.setLength(cut);
            poly << toPrev.p2() << toNext.p2();
        }
        return poly;
    };
    p.save();
    p.setPen(QPen(QColor(90, 10, 10), side * 0.015));
    p.setBrush(QColor(200, 20, 25));
    p.drawPolygon(cutTriangle(centre, side, side * 0.09));
    p.setPen(Qt::NoPen);
    p.setBrush(kFluoOrange);
    p.drawPolygon(cutTriangle(centre + QPointF(0, side * 0.02), side * 0.62, side * 0.06));
    p.restore();
}

void childrenPlate(QPainter &p, QRectF r)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 210, 20));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double w = r.width();
    // two children walking
    for (int i = 0; i < 2; ++i) {
        const double x = r.left() + w * (0.33 + 0.34 * i);
        const double scale = i == 0 ? 1.0 : 0.85;
        const double top = r.top() + r.height() * (i == 0 ? 0.18 : 0.26);
        p.drawEllipse(QPointF(x, top + w * 0.07 * scale), w * 0.07 * scale, w * 0.07 * scale);
        p.drawRoundedRect(QRectF(x - w * 0.07 * scale, top + w * 0.16 * scale, w * 0.14 * scale, w * 0.3 * scale), 2,
                          2);
        p.drawRect(QRectF(x - w * 0.06 * scale, top + w * 0.44 * scale, w * 0.04 * scale, w * 0.2 * scale));
        p.drawRect(QRectF(x + w * 0.02 * scale, top + w * 0.44 * scale, w * 0.04 * scale, w * 0.2 * scale));
    }
    p.restore();
}

void licenceCard(QPainter &p, QRectF r, const QString &category)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(250, 215, 225));
    g.setColorAt(1, QColor(215, 230, 245));
    p.setPen(QPen(QColor(120, 120, 140), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);
    p.setBrush(QColor(30, 60, 150));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(r.left() + 12, r.top() + 12, r.width() * 0.16, r.height() * 0.3), 4, 4);
    p.setPen(QColor(250, 210, 30));
    p.setFont(font(r.height() * 0.1, true));
    p.drawText(QRectF(r.left() + 12, r.top() + 12, r.width() * 0.16, r.height() * 0.3), Qt::AlignCenter,
               QStringLiteral("PL"));
    p.setPen(QColor(40, 40, 60));
    p.setFont(font(r.height() * 0.1, true));
    p.drawText(QRectF(r.left() + r.width() * 0.22, r.top() + 12, r.width() * 0.75, r.height() * 0.14),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRAWO JAZDY"));
    p.setBrush(QColor(200, 200, 210));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(r.left() + 14, r.top() + r.height() * 0.47, r.width() * 0.22, r.height() * 0.42), 4, 4);
    p.setBrush(QColor(150, 150, 165));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * (0.35 + i * 0.1), r.width() * 0.35, 4));
    p.setPen(QColor(160, 20, 40));
    p.setFont(font(r.height() * 0.3, true));
    p.drawText(QRectF(r.left() + r.width() * 0.62, r.top() + r.height() * 0.4, r.width() * 0.36, r.height() * 0.5),
               Qt::AlignCenter, category);
    p.restore();
}

// ---------------------------------------------------------------- people

void standingPerson(QPainter &p, QPointF feet, double h, QColor clothes, QColor legs = QColor(50, 55, 80))
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(legs);
    p.drawRoundedRect(QRectF(feet.x() - h * 0.09, feet.y() - h * 0.48, h * 0.08, h * 0.48), 2, 2);
    p.drawRoundedRect(QRectF(feet.x() + h * 0.01, feet.y() - h * 0.48, h * 0.08, h * 0.48), 2, 2);
    p.setBrush(clothes);
    p.drawRoundedRect(QRectF(feet.x() - h * 0.12, feet.y() - h * 0.82, h * 0.24, h * 0.38), h * 0.05, h * 0.05);
    p.setBrush(QColor(235, 195, 160));
    p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.9), h * 0.09, h * 0.1);
    p.restore();
}

// ---------------------------------------------------------------- motorcycles

struct MotoLook
{
    QColor body = QColor(200, 35, 40);
    bool rider = true;
    bool passenger = false;
    bool child = false;
    bool luggage = false;
    bool headlight = true;
    bool leftFootDown = false;
    bool sideStand = false;
    bool looseStrap = false;
    bool casual = false; // rider in light clothes, no protective gear
    bool phone = false;
    bool flatRear = false;
    bool vest = false;
    QColor jacket = QColor(45, 45, 55);
    QColor helmet = QColor(235, 235, 240);
    QColor passengerJacket = QColor(30, 90, 160);
    double pitch = 0;
};

void limb(QPainter &p, QPointF a, QPointF b, QColor c, double w)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

void wheelSide(QPainter &p, QPointF c, double r, bool disc)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 28));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(150, 150, 155));
    p.drawEllipse(c, r * 0.72, r * 0.72);
    p.setBrush(QColor(70, 70, 75));
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setPen(QPen(QColor(170, 170, 175), r * 0.08));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        p.drawLine(c, c + QPointF(std::cos(a) * r * 0.62, std::sin(a) * r * 0.62));
    }
    p.setPen(Qt::NoPen);
    if (disc) {
        p.setBrush(QColor(200, 200, 205, 220));
        p.drawEllipse(c, r * 0.45, r * 0.45);
        p.setBrush(QColor(90, 90, 95));
        for (int i = 0; i < 8; ++i) {
            const double a = i * 2 * M_PI / 8;
            p.drawEllipse(c + QPointF(std::cos(a) * r * 0.33, std::sin(a) * r * 0.33), r * 0.04, r * 0.04);
        }
    }
    p.setBrush(QColor(190, 190, 195));
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

// A motorcycle from the side; `contact` is where the rear tyre touches the road.
void motoSide(QPainter &p, QPointF contact, double s, bool facingRight, const MotoLook &m)
{
    p.save();
    p.translate(contact);
    p.scale(facingRight ? s : -s, s);
    p.rotate(m.pitch);
    const QPointF rear(0, -30), front(140, -30);

    // exhaust, wheels, swingarm
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(175, 175, 180));
    QPainterPath exhaust;
    exhaust.moveTo(62, -42);
    exhaust.lineTo(20, -52);
    exhaust.lineTo(-8, -60);
    exhaust.lineTo(-10, -50);
    exhaust.lineTo(18, -42);
    exhaust.lineTo(60, -34);
    exhaust.closeSubpath();
    p.drawPath(exhaust);
    if (m.flatRear) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 28));
        p.drawEllipse(QRectF(-34, -56, 68, 56));
        p.setBrush(QColor(150, 150, 155));
        p.drawEllipse(rear + QPointF(0, 2), 21, 21);
    } else {
        wheelSide(p, rear, 30, false);
    }
    wheelSide(p, front, 30, true);
    limb(p, rear, QPointF(48, -52), QColor(60, 60, 65), 7);
    // chain guard and sprocket
    p.setPen(QPen(QColor(50, 50, 55), 2));
    p.drawLine(rear + QPointF(0, -9), QPointF(52, -58));
    p.drawLine(rear + QPointF(0, 9), QPointF(52, -42));
    // engine
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(95, 95, 100));
    p.drawRoundedRect(QRectF(42, -82, 46, 42), 6, 6);
    p.setBrush(QColor(120, 120, 128));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(60, -80 + i * 7, 24, 3));
    // frame, fork
    limb(p, QPointF(45, -92), QPointF(112, -110), QColor(55, 55, 60), 7);
    limb(p, QPointF(112, -110), front, QColor(190, 190, 195), 6);
    limb(p, QPointF(118, -92), front + QPointF(2, -6), QColor(120, 120, 125), 4);
    // front mudguard
    p.setPen(Qt::NoPen);
    p.setBrush(m.body);
    QPainterPath guard;
    guard.arcMoveTo(QRectF(front.x() - 34, front.y() - 34, 68, 68), 20);
    guard.arcTo(QRectF(front.x() - 34, front.y() - 34, 68, 68), 20, 100);
    p.setPen(QPen(m.body, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(guard);
    // tail, seat, tank
    p.setPen(QPen(kOutline, 1));
    p.setBrush(m.body);
    QPainterPath tail;
    tail.moveTo(40, -86);
    tail.lineTo(-18, -100);
    tail.lineTo(-22, -94);
    tail.lineTo(0, -80);
    tail.lineTo(40, -76);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(QColor(230, 30, 30));
    p.drawRect(QRectF(-24, -100, 6, 6));
    p.setBrush(QColor(30, 30, 32));
    QPainterPath seat;
    seat.moveTo(-12, -100);
    seat.quadTo(20, -106, 62, -98);
    seat.lineTo(60, -90);
    seat.lineTo(-10, -94);
    seat.closeSubpath();
    p.drawPath(seat);
    p.setBrush(m.body);
    QPainterPath tank;
    tank.moveTo(58, -96);
    tank.quadTo(70, -118, 100, -114);
    tank.lineTo(112, -104);
    tank.quadTo(96, -88, 60, -88);
    tank.closeSubpath();
    p.drawPath(tank);
    p.setBrush(m.body.darker(130));
    QPainterPath fairing;
    fairing.moveTo(110, -112);
    fairing.lineTo(126, -122);
    fairing.lineTo(134, -100);
    fairing.lineTo(118, -90);
    fairing.closeSubpath();
    p.drawPath(fairing);
    // headlight
    if (m.headlight) {
        QRadialGradient glow(QPointF(136, -106), 28);
        glow.setColorAt(0, QColor(255, 250, 200, 220));
        glow.setColorAt(1, QColor(255, 250, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(140, -106), 28, 20);
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(m.headlight ? QColor(255, 248, 190) : QColor(210, 215, 220));
    p.drawEllipse(QPointF(132, -106), 5, 8);
    // handlebar and mirror
    limb(p, QPointF(112, -112), QPointF(104, -124), QColor(40, 40, 45), 4);
    limb(p, QPointF(116, -118), QPointF(122, -136), QColor(40, 40, 45), 2);
    p.setBrush(QColor(40, 40, 45));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(124, -139), 5, 3.5);
    // footpegs
    p.drawRect(QRectF(54, -54, 10, 4));
    if (m.passenger)
        p.drawRect(QRectF(18, -62, 10, 4));

    if (m.luggage) {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(60, 60, 65));
        p.drawRoundedRect(QRectF(-14, -92, 44, 34), 5, 5);  // pannier
        p.drawRoundedRect(QRectF(-30, -132, 40, 30), 6, 6); // top box
        p.setBrush(QColor(230, 120, 20));
        p.drawRect(QRectF(-12, -84, 6, 4));
    }
    if (m.looseStrap) {
        p.setPen(QPen(QColor(230, 150, 20), 2.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath strap;
        strap.moveTo(-2, -96);
        strap.cubicTo(-6, -70, 12, -60, 4, -34);
        p.drawPath(strap);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(110, 90, 60));
        p.drawRoundedRect(QRectF(-20, -128, 50, 30), 4, 4);
    }
    if (m.sideStand) {
        limb(p, QPointF(44, -50), QPointF(30, 2), QColor(60, 60, 65), 3);
    }

    if (m.passenger) {
        const QColor jacket = m.child ? QColor(240, 150, 30) : m.passengerJacket;
        const double k = m.child ? 0.78 : 1.0;
        const QPointF hip(16, -102);
        const QPointF knee = hip + QPointF(24 * k, 16);
        const QPointF foot(24, -60);
        limb(p, hip, knee, QColor(45, 50, 75), 10 * k);
        limb(p, knee, foot, QColor(45, 50, 75), 8 * k);
        limb(p, foot, foot + QPointF(7, 0), Qt::black, 5);
        const QPointF shoulder = hip + QPointF(6, -44 * k);
        limb(p, hip, shoulder, jacket, 20 * k);
        limb(p, shoulder + QPointF(2, 4), QPointF(46, -112), jacket, 8 * k);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(250, 220, 40));
        p.drawEllipse(shoulder + QPointF(4, -17 * k), 13 * k, 13 * k);
        p.setBrush(QColor(40, 50, 70));
        p.drawChord(QRectF(shoulder.x() + 4 - 13 * k, shoulder.y() - 17 * k - 13 * k, 26 * k, 26 * k), -40 * 16,
                    70 * 16);
    }
    if (m.rider) {
        const QPointF hip(46, -100);
        const QPointF knee(78, -84);
        const QPointF foot = m.leftFootDown ? QPointF(70, 0) : QPointF(58, -56);
        const QColor trousers = m.casual ? QColor(70, 110, 170) : QColor(40, 40, 48);
        limb(p, hip, knee, trousers, 12);
        limb(p, knee, foot, trousers, 10);
        limb(p, foot, foot + QPointF(9, 0), m.casual ? QColor(240, 240, 240) : Qt::black, 7);
        const QPointF shoulder(70, -146);
        const QColor jacket = m.casual ? QColor(250, 250, 250) : m.jacket;
        limb(p, hip, shoulder, jacket, 24);
        if (m.vest) {
            limb(p, hip + QPointF(2, -6), shoulder + QPointF(-2, 8), QColor(200, 240, 40), 25);
            for (double t : {0.35, 0.6}) {
                const QPointF mid = hip + (shoulder - hip) * t;
                limb(p, mid - QPointF(10.5, 5.5), mid + QPointF(10.5, 5.5), QColor(225, 225, 230), 4);
            }
        }
        if (!m.casual) {
            // a protector on the shoulder
            p.setPen(Qt::NoPen);
            p.setBrush(jacket.lighter(160));
            p.drawEllipse(shoulder, 6, 5);
        }
        const QPointF hand = m.phone ? QPointF(86, -158) : QPointF(104, -122);
        const QPointF elbow = m.phone ? QPointF(90, -132) : QPointF(92, -130);
        limb(p, shoulder, elbow, m.casual ? QColor(235, 195, 160) : jacket, 9);
        limb(p, elbow, hand, m.casual ? QColor(235, 195, 160) : jacket, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(m.casual ? QColor(235, 195, 160) : Qt::black);
        p.drawEllipse(hand, 5, 5);
        if (m.phone) {
            p.setBrush(QColor(20, 20, 25));
            p.drawRoundedRect(QRectF(hand.x() - 3, hand.y() - 12, 6, 12), 1, 1);
        }
        p.setPen(QPen(kOutline, 1));
        p.setBrush(m.helmet);
        const QPointF head(80, -164);
        p.drawEllipse(head, 15, 15);
        p.setBrush(QColor(40, 50, 70));
        p.drawChord(QRectF(head.x() - 15, head.y() - 15, 30, 30), -40 * 16, 70 * 16);
    }
    p.restore();
}

// A motorcycle from behind, leaning by `lean` degrees (positive to the right).
struct MotoRearLook
{
    QColor body = QColor(60, 60, 66);
    QColor jacket = QColor(45, 45, 55);
    bool passenger = false;
    bool brake = false;
    int indicator = 0; // -1 left, 1 right
    bool plateCovered = false;
    double lean = 0;
};

void motoRear(QPainter &p, QPointF contact, double s, const MotoRearLook &m)
{
    p.save();
    p.translate(contact);
    p.scale(s, s);
    p.rotate(m.lean);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 28));
    p.drawRoundedRect(QRectF(-10, -58, 20, 58), 8, 8);
    p.setBrush(QColor(175, 175, 180));
    p.drawRoundedRect(QRectF(14, -52, 12, 22), 4, 4);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(m.body);
    QPolygonF tail;
    tail << QPointF(-24, -104) << QPointF(24, -104) << QPointF(16, -70) << QPointF(-16, -70);
    p.drawPolygon(tail);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-15, -72, 30, 16));
    p.setBrush(QColor(30, 60, 150));
    p.drawRect(QRectF(-15, -72, 5, 16));
    if (m.plateCovered) {
        p.setBrush(QColor(70, 70, 75));
        p.drawRoundedRect(QRectF(-34, -112, 68, 50), 6, 6);
    }
    // rider from behind
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(QRectF(-30, -118, 14, 56), 5, 5);
    p.drawRoundedRect(QRectF(16, -118, 14, 56), 5, 5);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(-32, -68, 16, 12), 3, 3);
    p.drawRoundedRect(QRectF(16, -68, 16, 12), 3, 3);
    p.setBrush(m.jacket);
    p.drawRoundedRect(QRectF(-26, -178, 52, 70), 14, 14);
    limb(p, QPointF(-20, -168), QPointF(-42, -140), m.jacket, 11);
    limb(p, QPointF(20, -168), QPointF(42, -140), m.jacket, 11);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(QPointF(0, -194), 17, 18);
    p.restore();
    limb(p, QPointF(-46, -140), QPointF(46, -140), QColor(40, 40, 45), 4);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(m.brake ? QColor(255, 40, 40) : QColor(170, 20, 25));
    p.drawRoundedRect(QRectF(-12, -100, 24, 8), 3, 3);
    if (m.brake) {
        QRadialGradient glow(QPointF(0, -96), 26);
        glow.setColorAt(0, QColor(255, 60, 60, 200));
        glow.setColorAt(1, QColor(255, 60, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, -96), 26, 16);
    }
    for (int side : {-1, 1}) {
        const bool on = m.indicator == side;
        p.setPen(QPen(kOutline, 1));
        p.setBrush(on ? QColor(255, 170, 0) : QColor(200, 130, 40));
        p.drawEllipse(QPointF(side * 26, -88), 5, 4);
        if (on) {
            QRadialGradient glow(QPointF(side * 26, -88), 16);
            glow.setColorAt(0, QColor(255, 180, 0, 220));
            glow.setColorAt(1, QColor(255, 180, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(QPointF(side * 26, -88), 16, 16);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(QPointF(-50, -160), 7, 5);
    p.drawEllipse(QPointF(50, -160), 7, 5);
    limb(p, QPointF(-44, -142), QPointF(-50, -158), QColor(40, 40, 45), 2);
    limb(p, QPointF(44, -142), QPointF(50, -158), QColor(40, 40, 45), 2);
    if (m.passenger) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 160));
        p.drawRoundedRect(QRectF(-24, -166, 48, 64), 14, 14);
        p.setBrush(QColor(45, 50, 75));
        p.drawRoundedRect(QRectF(-30, -112, 12, 40), 5, 5);
        p.drawRoundedRect(QRectF(18, -112, 12, 40), 5, 5);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(250, 220, 40));
        p.drawEllipse(QPointF(-2, -178), 15, 16);
    }
    p.restore();
}

// A motorcycle coming towards the viewer.
void motoFront(QPainter &p, QPointF contact, double s, bool headlight, QColor body = QColor(200, 35, 40))
{
    p.save();
    p.translate(contact);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 28));
    p.drawRoundedRect(QRectF(-9, -56, 18, 56), 8, 8);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-12, -64, 24, 12), 4, 4);
    limb(p, QPointF(-10, -60), QPointF(-12, -110), QColor(190, 190, 195), 5);
    limb(p, QPointF(10, -60), QPointF(12, -110), QColor(190, 190, 195), 5);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-24, -140, 48, 38), 10, 10);
    if (headlight) {
        QRadialGradient glow(QPointF(0, -118), 40);
        glow.setColorAt(0, QColor(255, 252, 215, 250));
        glow.setColorAt(1, QColor(255, 252, 215, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, -118), 40, 32);
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(headlight ? QColor(255, 252, 220) : QColor(200, 205, 210));
    p.drawEllipse(QPointF(0, -120), 11, 10);
    p.setBrush(QColor(255, 170, 0));
    p.drawEllipse(QPointF(-34, -122), 4, 4);
    p.drawEllipse(QPointF(34, -122), 4, 4);
    // rider
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 45, 55));
    p.drawRoundedRect(QRectF(-26, -196, 52, 60), 14, 14);
    limb(p, QPointF(-20, -180), QPointF(-42, -146), QColor(45, 45, 55), 11);
    limb(p, QPointF(20, -180), QPointF(42, -146), QColor(45, 45, 55), 11);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(QPointF(0, -212), 17, 18);
    p.setBrush(QColor(40, 50, 70));
    p.drawRoundedRect(QRectF(-12, -218, 24, 10), 4, 4);
    limb(p, QPointF(-46, -146), QPointF(46, -146), QColor(40, 40, 45), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(QPointF(-50, -166), 7, 5);
    p.drawEllipse(QPointF(50, -166), 7, 5);
    p.restore();
}

// ---------------------------------------------------------------- vehicles from above

// Draws `body` in a frame centred on `pos`, pointing in `angle` degrees (0 = up the page).
void placed(QPainter &p, QPointF pos, double angle, const std::function<void()> &body)
{
    p.save();
    p.translate(pos);
    p.rotate(angle);
    body();
    p.restore();
}

void topCar(QPainter &p, QPointF pos, double angle, QColor c, double len = 64, bool leftIndicator = false,
            bool rightIndicator = false, bool doorOpen = false)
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

void topMoto(QPainter &p, QPointF pos, double angle, QColor c = QColor(200, 35, 40), double len = 36)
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

void topBus(QPainter &p, QPointF pos, double angle, QColor c = QColor(235, 190, 30), double len = 200,
            bool rightIndicator = false, bool leftIndicator = false)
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

void topTruck(QPainter &p, QPointF pos, double angle, QColor cab = QColor(40, 90, 170), double len = 170)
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

void topTractor(QPainter &p, QPointF pos, double angle, QColor body = QColor(40, 140, 60), int trailers = 0,
                bool leftIndicator = false)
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

void topPerson(QPainter &p, QPointF pos, double angle, QColor c = QColor(200, 60, 120))
{
    placed(p, pos, angle, [&] {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(c);
        p.drawEllipse(QPointF(0, 0), 9, 5.5);
        p.setBrush(QColor(90, 60, 40));
        p.drawEllipse(QPointF(0, 0), 4.5, 4.5);
    });
}

// A top-down straight road running up the page between x1 and x2 with `lanes` lanes.
void topRoadV(QPainter &p, double x1, double x2, int lanes, bool solidCentre = false, int splitAt = -1)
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

void grassBackground(QPainter &p, QColor c = kGrass)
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

// ---------------------------------------------------------------- side views of other vehicles

void carSide(QPainter &p, QPointF rearContact, double s, QColor c, bool facingRight = true, bool lights = true)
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

// A bus from the side, front to the right; `front` is where the front bumper meets the road.
struct BusLook
{
    QColor body = QColor(235, 190, 30);
    double length = 300;
    bool frontDoorOpen = false;
    bool middleDoorOpen = false;
    bool articulated = false;
    bool passengersInside = false;
    bool standingPassengers = false;
    bool hazard = false;
    bool childrenPlates = false;
    bool smoke = false;
    bool coach = false;
};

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

// A bus seen from the front, for the plates of a school run and the hazard lights.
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

// ---------------------------------------------------------------- tractors and trailers

struct TractorLook
{
    QColor body = QColor(40, 140, 60);
    int trailers = 0;
    bool plateOnTractor = false; // the slow-vehicle plate on the tractor itself (no trailer)
    bool plateOnTrailer = true;
    enum Load { Empty, Bales, People, Sand, Children } load = Bales;
    int people = 0;
    bool plough = false;
    bool ploughLowered = false;
    bool frontLoader = false;
    bool loaderRaised = false;
    bool frontWeights = false;
    bool mud = false;
    bool fenderPassenger = false;
    bool strapped = true;
    bool dippedBeam = true;
};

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

// A tractor from the side, facing right; `contact` is where the rear wheel meets the road.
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

// The back of a tractor, or of its last trailer, as a driver behind it sees it.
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

// ---------------------------------------------------------------- scene helpers

using SceneFn = std::function<void(QPainter &)>;

QMap<QString, SceneFn> &scenes()
{
    static QMap<QString, SceneFn> all;
    return all;
}

void countrySides(QPainter &p, const Persp &v, double from = 2.5)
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

// The road ahead as a rider sees it, with the rider's own motorcycle at the bottom.
void riderView(QPainter &p, const Persp &v, double lean = 0, bool rider = true)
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

// Drawn at the bottom of a close-up so it reads as a detail rather than a scene.
void detailBackground(QPainter &p, QColor c = QColor(228, 232, 238))
{
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0, c.lighter(106));
    g.setColorAt(1, c.darker(106));
    p.fillRect(QRectF(0, 0, kW, kH), g);
}

// ---------------------------------------------------------------- category A scenes

void addMotorcycleScenes()
{
    auto cardScene = [](const QString &cat, double bikeScale, QColor body) {
        return [cat, bikeScale, body](QPainter &p) {
            dayBackground(p, 200);
            p.fillRect(QRectF(0, 290, kW, 70), kAsphalt);
            MotoLook m;
            m.body = body;
            m.rider = false;
            m.sideStand = true;
            m.headlight = false;
            motoSide(p, QPointF(80, 300), bikeScale, true, m);
            licenceCard(p, QRectF(262, 18, 200, 124), cat);
        };
    };
    scene(QStringLiteral("a_kat_am"), cardScene(QStringLiteral("AM"), 0.85, QColor(60, 150, 220)));
    scene(QStringLiteral("a_kat_a1"), cardScene(QStringLiteral("A1"), 0.95, QColor(230, 120, 20)));
    scene(QStringLiteral("a_kat_a2"), cardScene(QStringLiteral("A2"), 1.05, QColor(30, 140, 80)));
    scene(QStringLiteral("a_kat_a"), cardScene(QStringLiteral("A"), 1.15, QColor(200, 35, 40)));
    scene(QStringLiteral("a_kat_b"), cardScene(QStringLiteral("B"), 0.95, QColor(110, 110, 120)));

    scene(QStringLiteral("a_miasto"), [](QPainter &p) {
        Persp v;
        v.horizon = 160;
        dayBackground(p, v.horizon);
        fillStrip(p, v, -8, 8, 0.8, 200, QColor(190, 190, 185));
        countryRoad(p, v, 4);
        townSides(p, v);
        signPost(p, v.at(5.2, 4), 46, [](QPainter &q, QRectF r) { builtUpSign(q, r.adjusted(-10, 8, 10, -4)); });
        riderView(p, v);
    });
    scene(QStringLiteral("a_zamiejska"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        v.curve = 0.004;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v);
        riderView(p, v);
    });
    auto dualScene = [](int lanes, bool barrier, int signKind, bool rider) {
        return [=](QPainter &p) {
            Persp v;
            v.horizon = 150;
            v.sx = 44;
            v.camU = rider ? 1.5 + 3.6 * (lanes - 0.5) : 1.5 + 3.6 * lanes + 1;
            dayBackground(p, v.horizon);
            const double lw = 3.6;
            fillStrip(p, v, -2.5 - lw * lanes - 1, 2.5 + lw * lanes + 3, 0.8, 300, QColor(160, 150, 120));
            fillStrip(p, v, 1.5, 1.5 + lw * lanes + (signKind == 0 ? 2.6 : 0.6), 0.8, 300, kAsphalt);
            fillStrip(p, v, -1.5 - lw * lanes, -1.5, 0.8, 300, kAsphalt);
            fillStrip(p, v, -1.5, 1.5, 0.8, 300, QColor(110, 160, 80));
            if (barrier)
                fillStrip(p, v, -0.15, 0.15, 0.8, 300, QColor(200, 200, 205));
            for (int i = 1; i < lanes; ++i)
                paintLine(p, v, 1.5 + lw * i, 0.12, 3, 9, 300);
            paintLine(p, v, 1.7, 0.12, 0, 0, 300);
            paintLine(p, v, 1.5 + lw * lanes - 0.1, 0.15, 0, 0, 300);
            paintLine(p, v, -1.7, 0.12, 0, 0, 300);
            const QPointF signFoot = v.at(1.5 + lw * lanes + 3.4, 5);
            if (signKind == 1)
                signPost(p, signFoot, 52, [](QPainter &q, QRectF r) { blueSign(q, r, motorwayPictogram); });
            else if (signKind == 2)
                signPost(p, signFoot, 52, [](QPainter &q, QRectF r) { blueSign(q, r, expresswayPictogram); });
            if (rider) {
                MotoRearLook m;
                motoRear(p, QPointF(v.vx + 10, kH + 10), 0.8, m);
            }
        };
    };
    scene(QStringLiteral("a_autostrada"), dualScene(2, true, 1, true));
    scene(QStringLiteral("a_ekspresowa2"), dualScene(2, true, 2, true));
    scene(QStringLiteral("a_dwujezdniowa"), dualScene(2, true, 0, true));
    scene(QStringLiteral("a_ekspresowa1"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        dayBackground(p, v.horizon);
        fillStrip(p, v, -6.5, 6.5, 0.8, 200, QColor(160, 150, 120));
        fillStrip(p, v, -4.2, 4.2, 0.8, 200, kAsphalt);
        paintLine(p, v, -3.9, 0.12, 0, 0);
        paintLine(p, v, 3.9, 0.12, 0, 0);
        paintLine(p, v, -0.1, 0.1, 0, 0);
        paintLine(p, v, 0.1, 0.1, 0, 0);
        signPost(p, v.at(6.8, 5), 52, [](QPainter &q, QRectF r) { blueSign(q, r, expresswayPictogram); });
        for (double d = 12; d < 90; d *= 1.4)
            pine(p, v.at(-9, d), 300 / d + 5);
        riderView(p, v);
    });
    scene(QStringLiteral("a_strefa"), [](QPainter &p) {
        Persp v;
        v.horizon = 165;
        dayBackground(p, v.horizon);
        fillStrip(p, v, -3.2, 3.2, 0.8, 200, QColor(175, 150, 140));
        for (double d = 2; d < 60; d *= 1.25)
            fillStrip(p, v, -3.2, 3.2, d, d * 1.02, QColor(150, 125, 115));
        for (double d = 60; d > 3; d /= 1.45) {
            house(p, QRectF(v.at(-12, d).x(), v.at(-12, d).y() - 180 / d, 300 / d, 180 / d), QColor(240, 220, 190));
            house(p, QRectF(v.at(6, d).x(), v.at(6, d).y() - 170 / d, 280 / d, 170 / d), QColor(215, 225, 240));
        }
        signPost(p, v.at(3.8, 3), 50, [](QPainter &q, QRectF r) { residentialSign(q, r.adjusted(0, -6, 0, 6)); });
        standingPerson(p, v.at(-1.5, 9), 36, QColor(230, 80, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 40));
        p.drawEllipse(v.at(-0.6, 8.5), 4, 4);
        riderView(p, v);
    });
}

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

// A bend seen from above: the road follows a quarter circle.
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

void addMotorcycleScenes2()
{
    auto sideScene = [](MotoLook m, bool facingRight = true, double s = 1.35) {
        return [m, facingRight, s](QPainter &p) {
            dayBackground(p, 210);
            tree(p, QPointF(60, 230), 120);
            tree(p, QPointF(430, 225), 100, QColor(70, 140, 65));
            p.fillRect(QRectF(0, 300, kW, 60), kAsphalt);
            p.fillRect(QRectF(0, 336, kW, 4), kMarking);
            motoSide(p, QPointF(facingRight ? 120 : 360, 320), s, facingRight, m);
        };
    };
    MotoLook child;
    child.passenger = true;
    child.child = true;
    scene(QStringLiteral("a_dziecko"), sideScene(child));
    MotoLook pass;
    pass.passenger = true;
    scene(QStringLiteral("a_pasazer"), sideScene(pass));
    MotoLook plain;
    scene(QStringLiteral("a_pozycja"), sideScene(plain));
    MotoLook casual;
    casual.casual = true;
    scene(QStringLiteral("a_lekki_stroj"), sideScene(casual));
    MotoLook luggage;
    luggage.luggage = true;
    scene(QStringLiteral("a_bagaz"), sideScene(luggage));
    MotoLook strap;
    strap.looseStrap = true;
    scene(QStringLiteral("a_pasek"), sideScene(strap));
    MotoLook phone;
    phone.phone = true;
    scene(QStringLiteral("a_telefon"), sideScene(phone));
    MotoLook flat;
    flat.flatRear = true;
    scene(QStringLiteral("a_guma"), sideScene(flat));
    MotoLook stand;
    stand.rider = false;
    stand.sideStand = true;
    stand.headlight = false;
    scene(QStringLiteral("a_stopka"), sideScene(stand, false));
    scene(QStringLiteral("a_podnozki"), [](QPainter &p) {
        MotoLook m;
        m.leftFootDown = true;
        dayBackground(p, 210);
        block(p, QRectF(20, 110, 120, 100), QColor(220, 210, 190));
        p.fillRect(QRectF(0, 300, kW, 60), kAsphalt);
        p.fillRect(QRectF(90, 300, 10, 60), kMarking);
        motoSide(p, QPointF(330, 320), 1.35, false, m);
        // the red light the rider waits at
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(120, 120, 125));
        p.drawRect(QRectF(56, 120, 6, 180));
        p.setBrush(QColor(30, 30, 32));
        p.drawRoundedRect(QRectF(44, 60, 30, 76), 5, 5);
        p.setBrush(QColor(255, 40, 40));
        p.drawEllipse(QPointF(59, 74), 9, 9);
        p.setBrush(QColor(80, 70, 20));
        p.drawEllipse(QPointF(59, 98), 9, 9);
        p.setBrush(QColor(20, 70, 30));
        p.drawEllipse(QPointF(59, 122), 9, 9);
    });
    scene(QStringLiteral("a_wsiadanie"), [](QPainter &p) {
        MotoLook m;
        dayBackground(p, 210);
        p.fillRect(QRectF(0, 300, kW, 60), kAsphalt);
        motoSide(p, QPointF(110, 320), 1.35, true, m);
        standingPerson(p, QPointF(80, 330), 150, QColor(30, 90, 160));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(250, 220, 40));
        p.drawEllipse(QPointF(80, 192), 16, 17);
    });
    scene(QStringLiteral("a_kask"), [](QPainter &p) { helmetCloseUp(p, false); });
    scene(QStringLiteral("a_szyba"), [](QPainter &p) { helmetCloseUp(p, true); });
    scene(QStringLiteral("a_stroj"), [](QPainter &p) {
        dayBackground(p, 230);
        p.fillRect(QRectF(0, 300, kW, 60), QColor(150, 150, 150));
        MotoLook m;
        m.rider = false;
        m.sideStand = true;
        m.headlight = false;
        motoSide(p, QPointF(250, 318), 1.1, true, m);
        // a rider standing in full gear
        p.save();
        p.translate(150, 330);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 35));
        p.drawRoundedRect(QRectF(-22, -40, 18, 40), 4, 4); // boots
        p.drawRoundedRect(QRectF(4, -40, 18, 40), 4, 4);
        p.setBrush(QColor(45, 45, 55));
        p.drawRoundedRect(QRectF(-20, -120, 17, 84), 5, 5);
        p.drawRoundedRect(QRectF(3, -120, 17, 84), 5, 5);
        p.setBrush(QColor(70, 70, 80));
        p.drawEllipse(QPointF(-11, -72), 8, 10); // knee protectors
        p.drawEllipse(QPointF(11, -72), 8, 10);
        p.setBrush(QColor(200, 40, 40));
        p.drawRoundedRect(QRectF(-30, -210, 60, 96), 14, 14);
        p.setBrush(QColor(40, 40, 45));
        p.drawRect(QRectF(-30, -160, 60, 10));
        p.setBrush(QColor(200, 40, 40));
        p.drawRoundedRect(QRectF(-46, -204, 16, 80), 6, 6);
        p.drawRoundedRect(QRectF(30, -204, 16, 80), 6, 6);
        p.setBrush(QColor(25, 25, 28));
        p.drawRoundedRect(QRectF(-48, -128, 20, 20), 5, 5); // gloves
        p.drawRoundedRect(QRectF(28, -128, 20, 20), 5, 5);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(235, 235, 240));
        p.drawEllipse(QPointF(0, -232), 22, 24);
        p.setBrush(QColor(40, 50, 70));
        p.drawRoundedRect(QRectF(-16, -242, 32, 14), 5, 5);
        p.restore();
    });
    scene(QStringLiteral("a_widocznosc"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        sky(p, v.horizon, QColor(70, 80, 120), QColor(230, 150, 110));
        ground(p, v.horizon, QColor(70, 100, 60), QColor(90, 110, 80));
        countryRoad(p, v);
        countrySides(p, v, 4);
        p.save();
        motoFront(p, v.at(-1.8, 2.2), 0.9, true);
        p.translate(v.at(-1.8, 2.2));
        p.scale(0.9, 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(205, 245, 40));
        p.drawRoundedRect(QRectF(-24, -194, 48, 54), 12, 12);
        p.setBrush(QColor(230, 230, 235));
        p.drawRect(QRectF(-24, -176, 48, 5));
        p.drawRect(QRectF(-24, -158, 48, 5));
        p.restore();
    });
    scene(QStringLiteral("a_dzien_swiatla"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v, 4);
        motoFront(p, v.at(-1.8, 1.8), 1.0, true);
    });
    scene(QStringLiteral("a_noc"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        nightRoad(p, v);
        QPolygonF cone;
        cone << v.at(-1, 1.05) << v.at(1.5, 1.05) << v.at(3, 12) << v.at(-2, 12);
        beam(p, cone, QColor(255, 250, 210, 150));
        for (double x : {-4.0, -3.0}) {
            QRadialGradient g(v.at(x * 0.5, 30), 10);
            g.setColorAt(0, QColor(255, 255, 230));
            g.setColorAt(1, QColor(255, 255, 230, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(v.at(x * 0.5, 30), 10, 10);
        }
        riderView(p, v);
    });
    scene(QStringLiteral("a_jedno_swiatlo"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        nightRoad(p, v);
        QRadialGradient g(v.at(-1.6, 14), 26);
        g.setColorAt(0, QColor(255, 255, 235));
        g.setColorAt(1, QColor(255, 255, 235, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(v.at(-1.6, 14), 26, 26);
        riderView(p, v);
    });
    scene(QStringLiteral("a_mgla"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v, 5);
        QRadialGradient red(v.at(1.5, 9), 10);
        red.setColorAt(0, QColor(255, 60, 60));
        red.setColorAt(1, QColor(255, 60, 60, 0));
        QLinearGradient fog(0, 0, 0, kH);
        fog.setColorAt(0, QColor(235, 238, 240, 250));
        fog.setColorAt(0.55, QColor(235, 238, 240, 235));
        fog.setColorAt(1, QColor(235, 238, 240, 90));
        p.fillRect(QRectF(0, 0, kW, kH), fog);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(v.at(1.1, 9), 10, 10);
        p.drawEllipse(v.at(2.0, 9), 10, 10);
        riderView(p, v);
    });
    auto rearScene = [](MotoRearLook m) {
        return [m](QPainter &p) {
            Persp v;
            v.horizon = 120;
            dayBackground(p, v.horizon);
            countryRoad(p, v);
            countrySides(p, v, 6);
            motoRear(p, QPointF(250, 350), 1.35, m);
        };
    };
    MotoRearLook ind;
    ind.indicator = 1;
    scene(QStringLiteral("a_kierunkowskaz"), rearScene(ind));
    MotoRearLook brake;
    brake.brake = true;
    scene(QStringLiteral("a_stop"), rearScene(brake));
    MotoRearLook covered;
    covered.plateCovered = true;
    scene(QStringLiteral("a_bagaz_tablica"), rearScene(covered));
    scene(QStringLiteral("a_manetki"), [](QPainter &p) { handlebarTop(p); });
    scene(QStringLiteral("a_hamowanie"), [](QPainter &p) {
        dayBackground(p, 200);
        p.fillRect(QRectF(0, 290, kW, 70), kAsphalt);
        p.fillRect(QRectF(0, 330, kW, 4), kMarking);
        carSide(p, QPointF(330, 312), 0.95, QColor(60, 110, 190), true, false);
        p.setPen(Qt::NoPen);
        QRadialGradient g(QPointF(302, 262), 22);
        g.setColorAt(0, QColor(255, 40, 40));
        g.setColorAt(1, QColor(255, 40, 40, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(302, 262), 22, 22);
        MotoLook m;
        m.pitch = 3;
        motoSide(p, QPointF(40, 312), 1.1, true, m);
    });
    scene(QStringLiteral("a_abs"), [](QPainter &p) {
        detailBackground(p, QColor(60, 60, 66));
        p.setPen(QPen(QColor(20, 20, 22), 3));
        p.setBrush(QColor(25, 25, 28));
        p.drawRoundedRect(QRectF(60, 60, 360, 240), 40, 40);
        p.setBrush(QColor(10, 10, 12));
        p.drawEllipse(QPointF(180, 180), 90, 90);
        p.setPen(QPen(Qt::white, 2));
        for (int i = 0; i <= 10; ++i) {
            const double a = qDegreesToRadians(225.0 - i * 27);
            p.drawLine(QPointF(180 + std::cos(a) * 72, 180 - std::sin(a) * 72),
                       QPointF(180 + std::cos(a) * 84, 180 - std::sin(a) * 84));
        }
        p.setPen(QPen(QColor(255, 80, 40), 4));
        p.drawLine(QPointF(180, 180), QPointF(130, 130));
        // the ABS warning light, lit
        p.setPen(QPen(QColor(255, 170, 0), 4));
        p.setBrush(Qt::NoBrush);
        const QRectF c(300, 140, 80, 80);
        p.drawEllipse(c.adjusted(10, 10, -10, -10));
        p.drawArc(c, 120 * 16, 120 * 16);
        p.drawArc(c, -60 * 16, 120 * 16);
        p.setFont(font(18, true));
        p.setPen(QColor(255, 170, 0));
        p.drawText(c, Qt::AlignCenter, QStringLiteral("ABS"));
    });
    auto bend = [](bool right, bool blind, bool manhole, bool passenger) {
        return [=](QPainter &p) {
            Persp v;
            v.horizon = 140;
            v.curve = right ? 0.045 : -0.045;
            dayBackground(p, v.horizon);
            fillStrip(p, v, -4.8, 4.8, 0.8, 40, QColor(175, 160, 120));
            fillStrip(p, v, -3.5, 3.5, 0.8, 40, kAsphalt);
            paintLine(p, v, -3.3, 0.12, 0, 0, 40);
            paintLine(p, v, 3.3, 0.12, 0, 0, 40);
            paintLine(p, v, 0, 0.12, 2, 4, 40);
            if (blind) {
                int i = 0;
                for (double d = 40; d > 2.4; d /= 1.07, ++i)
                    pine(p, v.at((right ? 1 : -1) * (3.9 + (i % 3) * 1.1), d), 700 / d);
            } else {
                for (double d = 40; d > 4; d /= 1.3) {
                    tree(p, v.at(-7, d), 500 / d);
                    tree(p, v.at(7, d), 500 / d);
                }
            }
            if (manhole) {
                const QPointF c = v.at(1.6, 6);
                p.setPen(QPen(QColor(40, 40, 40), 1));
                p.setBrush(QColor(110, 110, 115));
                p.drawEllipse(c, 24, 7);
                p.setPen(QPen(QColor(80, 80, 85), 1));
                for (int i = -2; i <= 2; ++i)
                    p.drawLine(c + QPointF(i * 8 - 4, -5), c + QPointF(i * 8 + 4, 5));
            }
            MotoRearLook m;
            m.lean = right ? 22 : -22;
            m.passenger = passenger;
            motoRear(p, QPointF(right ? 270 : 230, kH + 8), 0.8, m);
        };
    };
    scene(QStringLiteral("a_zakret_prawy"), bend(true, false, false, false));
    scene(QStringLiteral("a_zakret_lewy"), bend(false, false, false, false));
    scene(QStringLiteral("a_zakret_slepy"), bend(true, true, false, false));
    scene(QStringLiteral("a_studzienka"), bend(true, false, true, false));
    scene(QStringLiteral("a_pasazer_zakret"), bend(false, false, false, true));
    scene(QStringLiteral("a_tor_prawy"), [](QPainter &p) { topBend(p, true); });
    scene(QStringLiteral("a_tor_lewy"), [](QPainter &p) { topBend(p, false); });
    scene(QStringLiteral("a_przeciwskret"), [](QPainter &p) {
        grassBackground(p, QColor(210, 215, 205));
        p.fillRect(QRectF(150, 0, 180, kH), kAsphalt);
        QPainterPath path;
        path.moveTo(240, 300);
        path.cubicTo(240, 200, 250, 120, 330, 60);
        dashedPath(p, path, QColor(255, 220, 60), 4, 12, 8);
        // the handlebar seen from above, the right grip pushed forward
        p.save();
        p.translate(240, 260);
        p.rotate(-10);
        limb(p, QPointF(-90, 0), QPointF(90, 0), QColor(40, 40, 45), 10);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(25, 25, 28));
        p.drawRoundedRect(QRectF(-110, -9, 36, 18), 7, 7);
        p.drawRoundedRect(QRectF(74, -9, 36, 18), 7, 7);
        p.setBrush(QColor(200, 35, 40));
        p.drawRoundedRect(QRectF(-14, -30, 28, 60), 8, 8);
        p.restore();
        arrow(p, QPointF(330, 290), QPointF(330, 225), QColor(230, 40, 40), 6);
        caption(p, QStringLiteral("P"), QPointF(360, 250), 16);
        caption(p, QStringLiteral("L"), QPointF(120, 286), 16);
    });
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

void addMotorcycleScenes3()
{
    auto roadScene = [](std::function<void(QPainter &, const Persp &)> extra, QColor asphalt = kAsphalt) {
        return [extra, asphalt](QPainter &p) {
            Persp v;
            v.horizon = 150;
            dayBackground(p, v.horizon);
            countryRoad(p, v, 3.5, asphalt);
            countrySides(p, v, 4);
            extra(p, v);
            riderView(p, v);
        };
    };
    scene(QStringLiteral("a_zwir"), roadScene([](QPainter &p, const Persp &v) {
              fillStrip(p, v, -3.5, 3.5, 2.2, 4.5, QColor(175, 160, 130));
              speckles(p, v, -3.5, 3.5, 2.2, 4.5, QColor(120, 105, 85), 300, 8);
              speckles(p, v, 2.5, 4.5, 2.5, 30, QColor(175, 160, 130), 120, 18);
          }));
    scene(QStringLiteral("a_liscie"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        sky(p, v.horizon, QColor(150, 170, 190), QColor(220, 225, 230));
        ground(p, v.horizon, QColor(150, 140, 80), QColor(170, 160, 100));
        countryRoad(p, v, 3.5, kWetAsphalt);
        for (double d = 90; d >= 3; d /= 1.3) {
            tree(p, v.at(-7, d), 600 / d + 4, QColor(215, 120, 30));
            tree(p, v.at(7.5, d * 1.1), 560 / d + 4, QColor(200, 80, 30));
        }
        speckles(p, v, -3.5, 3.5, 1.2, 40, QColor(200, 110, 30), 300, 14);
        speckles(p, v, -3.5, 3.5, 1.2, 40, QColor(150, 70, 25), 200, 12);
        riderView(p, v);
    });
    scene(QStringLiteral("a_olej"), roadScene([](QPainter &p, const Persp &v) {
              const QPointF c = v.at(-1.6, 3.2);
              QRadialGradient g(c, 60);
              g.setColorAt(0, QColor(120, 60, 160, 200));
              g.setColorAt(0.4, QColor(40, 150, 140, 170));
              g.setColorAt(0.7, QColor(200, 180, 60, 120));
              g.setColorAt(1, QColor(60, 60, 70, 0));
              p.setPen(Qt::NoPen);
              p.setBrush(g);
              p.drawEllipse(c, 90, 22);
          }));
    scene(QStringLiteral("a_prog"), roadScene([](QPainter &p, const Persp &v) {
              for (int i = 0; i < 8; ++i)
                  fillStrip(p, v, -3.5 + i * 0.875, -3.5 + (i + 1) * 0.875, 2.6, 2.95,
                            i % 2 ? QColor(250, 210, 20) : QColor(30, 30, 30));
          }));
    scene(QStringLiteral("a_zima"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        sky(p, v.horizon, QColor(170, 175, 185), QColor(225, 228, 232));
        ground(p, v.horizon, QColor(235, 238, 242), QColor(220, 224, 230));
        countryRoad(p, v, 3.5, QColor(85, 88, 92));
        speckles(p, v, -3.5, 3.5, 2, 40, QColor(170, 150, 120), 400, 6);
        speckles(p, v, 3.0, 4.2, 1.2, 60, QColor(240, 242, 246), 140, 16);
        for (double d = 60; d >= 4; d /= 1.4) {
            pine(p, v.at(-8, d), 700 / d);
            pine(p, v.at(8, d), 650 / d);
        }
        riderView(p, v);
    });
    scene(QStringLiteral("a_mokro"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        sky(p, v.horizon, QColor(110, 115, 125), QColor(170, 175, 185));
        ground(p, v.horizon, QColor(90, 130, 80), QColor(110, 140, 100));
        fillStrip(p, v, -8, 8, 0.8, 200, QColor(150, 150, 150));
        countryRoad(p, v, 4, kWetAsphalt);
        townSides(p, v);
        for (int i = 0; i < 8; ++i)
            fillStrip(p, v, -4 + i * 1.0 + 0.2, -4 + i * 1.0 + 0.7, 4.2, 5.4, QColor(235, 235, 235));
        const QPointF c = v.at(-2.2, 2.6);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(120, 122, 128));
        p.drawEllipse(c, 40, 12);
        p.setPen(QPen(QColor(80, 80, 85), 1.5));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(c + QPointF(i * 9 - 4, -8), c + QPointF(i * 9 + 4, 8));
        wetOverlay(p);
        riderView(p, v);
    });
    scene(QStringLiteral("a_aquaplaning"), [](QPainter &p) {
        detailBackground(p, QColor(190, 200, 215));
        p.fillRect(QRectF(0, 280, kW, 80), kWetAsphalt);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 140, 210, 200));
        QPainterPath water;
        water.moveTo(0, 272);
        water.lineTo(kW, 272);
        water.lineTo(kW, 282);
        water.lineTo(0, 282);
        water.closeSubpath();
        p.drawPath(water);
        closeTyre(p, QPointF(240, 150), 125);
        // the wedge of water the tyre rides on
        QPolygonF wedge;
        wedge << QPointF(300, 282) << QPointF(420, 282) << QPointF(362, 230) << QPointF(340, 262);
        p.setBrush(QColor(90, 140, 210, 230));
        p.drawPolygon(wedge);
        p.setBrush(QColor(150, 190, 240, 200));
        for (int i = 0; i < 10; ++i)
            p.drawEllipse(QPointF(380 + i * 9, 230 - std::fmod(i * 17.0, 40)), 4, 3);
        arrow(p, QPointF(60, 320), QPointF(200, 320), QColor(255, 255, 255), 5);
    });
    scene(QStringLiteral("a_opona"), [](QPainter &p) {
        detailBackground(p);
        p.fillRect(QRectF(0, 312, kW, 48), kAsphalt);
        closeTyre(p, QPointF(240, 180), 135);
    });
    scene(QStringLiteral("a_bieznik"), [](QPainter &p) {
        detailBackground(p);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 35, 38));
        p.drawRoundedRect(QRectF(90, 20, 300, 320), 40, 40);
        p.setBrush(QColor(15, 15, 16));
        for (int i = 0; i < 6; ++i) {
            QPainterPath g;
            const double y = 40 + i * 52;
            g.moveTo(120, y);
            g.cubicTo(180, y + 30, 300, y + 10, 360, y + 40);
            p.setPen(QPen(QColor(12, 12, 12), 10, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(g);
        }
        // the wear indicator inside a groove, magnified
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(240, 166), 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 74));
        p.drawRoundedRect(QRectF(226, 156, 28, 16), 4, 4);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(276, 200), QPointF(350, 300));
        p.setBrush(QColor(245, 245, 245));
        p.drawEllipse(QPointF(380, 320), 52, 30);
        p.setPen(Qt::black);
        p.setFont(font(20, true));
        p.drawText(QRectF(330, 300, 100, 40), Qt::AlignCenter, QStringLiteral("TWI"));
        p.restore();
    });
    scene(QStringLiteral("a_cisnienie"), [](QPainter &p) {
        detailBackground(p);
        p.fillRect(QRectF(0, 312, kW, 48), kAsphalt);
        closeTyre(p, QPointF(200, 180), 135);
        // a pressure gauge on the valve
        limb(p, QPointF(250, 110), QPointF(300, 70), QColor(40, 40, 45), 8);
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(240, 240, 240));
        p.drawEllipse(QPointF(350, 70), 52, 52);
        p.setPen(QPen(Qt::black, 2));
        for (int i = 0; i <= 8; ++i) {
            const double a = qDegreesToRadians(210.0 - i * 30);
            p.drawLine(QPointF(350 + std::cos(a) * 38, 70 - std::sin(a) * 38),
                       QPointF(350 + std::cos(a) * 46, 70 - std::sin(a) * 46));
        }
        p.setPen(QPen(kRed, 3));
        p.drawLine(QPointF(350, 70), QPointF(378, 50));
    });
    scene(QStringLiteral("a_lancuch"), [](QPainter &p) {
        detailBackground(p);
        p.save();
        closeTyre(p, QPointF(110, 190), 150);
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(160, 160, 165));
        p.drawEllipse(QPointF(110, 190), 70, 70); // the rear sprocket
        p.setBrush(QColor(120, 120, 125));
        for (int i = 0; i < 36; ++i) {
            const double a = i * 2 * M_PI / 36;
            p.drawEllipse(QPointF(110 + std::cos(a) * 72, 190 + std::sin(a) * 72), 4, 4);
        }
        p.setBrush(QColor(130, 130, 135));
        p.drawEllipse(QPointF(430, 170), 26, 26); // the front sprocket
        // the chain, slack along its lower run
        p.setPen(QPen(QColor(60, 60, 65), 9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(110, 118), QPointF(430, 144));
        QPainterPath lower;
        lower.moveTo(110, 262);
        lower.quadTo(270, 280, 430, 196);
        p.drawPath(lower);
        p.setPen(QPen(QColor(150, 150, 155), 2, Qt::DotLine));
        p.drawPath(lower);
        p.setPen(QPen(kRed, 3));
        p.drawLine(QPointF(280, 216), QPointF(280, 246));
        p.drawLine(QPointF(268, 216), QPointF(292, 216));
        p.drawLine(QPointF(268, 246), QPointF(292, 246));
        // a ruler held against it
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(250, 230, 120));
        p.drawRect(QRectF(300, 200, 16, 90));
        for (int i = 0; i < 9; ++i)
            p.drawLine(QPointF(300, 206 + i * 10), QPointF(308, 206 + i * 10));
        p.restore();
    });
    scene(QStringLiteral("a_klocki"), [](QPainter &p) {
        detailBackground(p);
        p.save();
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(200, 200, 205));
        p.drawEllipse(QPointF(200, 190), 150, 150); // disc
        p.setBrush(QColor(120, 120, 125));
        for (int i = 0; i < 18; ++i) {
            const double a = i * 2 * M_PI / 18;
            p.drawEllipse(QPointF(200 + std::cos(a) * 115, 190 + std::sin(a) * 115), 6, 6);
        }
        p.setBrush(QColor(150, 150, 160));
        p.drawEllipse(QPointF(200, 190), 60, 60);
        // the caliper with the pads showing
        p.setBrush(QColor(200, 40, 40));
        p.drawRoundedRect(QRectF(300, 80, 90, 200), 20, 20);
        p.setBrush(QColor(60, 55, 50));
        p.drawRect(QRectF(318, 110, 18, 140));
        p.setBrush(QColor(130, 110, 90));
        p.drawRect(QRectF(336, 110, 6, 140));
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(332, 180), 40, 40);
        p.restore();
    });
    scene(QStringLiteral("a_olej_silnik"), [](QPainter &p) {
        detailBackground(p);
        p.save();
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(110, 110, 118));
        p.drawRoundedRect(QRectF(60, 40, 360, 280), 30, 30);
        p.setBrush(QColor(140, 140, 148));
        for (int i = 0; i < 6; ++i)
            p.drawRect(QRectF(90, 60 + i * 22, 300, 8));
        p.setBrush(QColor(190, 190, 198));
        p.drawEllipse(QPointF(240, 250), 52, 52);
        p.setBrush(QColor(240, 240, 240));
        p.drawEllipse(QPointF(240, 250), 40, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 150, 40));
        p.drawChord(QRectF(200, 210, 80, 80), -180 * 16, 190 * 16);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(206, 238), QPointF(274, 238));
        p.drawLine(QPointF(206, 262), QPointF(274, 262));
        p.restore();
    });
    scene(QStringLiteral("a_lusterka"), [](QPainter &p) {
        Persp v;
        v.horizon = 120;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v, 6);
        p.save();
        p.setPen(QPen(QColor(40, 40, 45), 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(40, 350), QPointF(440, 350));
        for (int side : {-1, 1}) {
            const QPointF c(240 + side * 160, 250);
            p.setPen(QPen(QColor(40, 40, 45), 5));
            p.drawLine(QPointF(240 + side * 140, 345), c + QPointF(0, 26));
            p.setPen(QPen(QColor(30, 30, 32), 5));
            p.setBrush(QColor(150, 190, 230));
            p.drawEllipse(c, 56, 32);
            p.save();
            QPainterPath clip;
            clip.addEllipse(c, 52, 28);
            p.setClipPath(clip);
            p.fillRect(QRectF(c.x() - 60, c.y(), 120, 40), kAsphalt);
            if (side < 0)
                topCar(p, c + QPointF(8, 6), 0, QColor(40, 110, 200), 40);
            p.restore();
        }
        p.restore();
    });

    // ---- from above
    auto twoLane = [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 150, 330, 2, false);
    };
    scene(QStringLiteral("a_martwe_pole"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 120, 360, 2, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 90, 110));
        QPolygonF view;
        view << QPointF(298, 160) << QPointF(220, 360) << QPointF(270, 360);
        p.drawPolygon(view);
        p.setBrush(QColor(220, 40, 40, 80));
        p.drawRect(QRectF(122, 150, 116, 110));
        topMoto(p, QPointF(300, 170), 0);
        topCar(p, QPointF(180, 220), 0, QColor(60, 110, 190));
    });
    scene(QStringLiteral("a_ciezarowka"), [twoLane](QPainter &p) {
        twoLane(p);
        topTruck(p, QPointF(285, 180), 0);
        topMoto(p, QPointF(195, 240), 0);
        p.setPen(QPen(QColor(255, 255, 255, 180), 2));
        for (int i = 0; i < 3; ++i) {
            QPainterPath w;
            w.moveTo(250, 90 + i * 14);
            w.cubicTo(230, 80 + i * 14, 220, 110 + i * 14, 200, 96 + i * 14);
            p.drawPath(w);
        }
    });
    scene(QStringLiteral("a_ciezarowka_martwe"), [twoLane](QPainter &p) {
        twoLane(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40, 90));
        p.drawRect(QRectF(152, 110, 84, 150));
        topTruck(p, QPointF(285, 180), 0);
        topMoto(p, QPointF(195, 180), 0);
    });
    scene(QStringLiteral("a_odstep"), [twoLane](QPainter &p) {
        twoLane(p);
        topCar(p, QPointF(285, 80), 0, QColor(60, 110, 190));
        topMoto(p, QPointF(285, 300), 0);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(345, 114), QPointF(345, 280));
        p.drawLine(QPointF(338, 114), QPointF(352, 114));
        p.drawLine(QPointF(338, 280), QPointF(352, 280));
        caption(p, QStringLiteral("2 s"), QPointF(392, 200), 16);
    });
    scene(QStringLiteral("a_sekunda"), [twoLane](QPainter &p) {
        twoLane(p);
        topMoto(p, QPointF(285, 310), 0);
        arrow(p, QPointF(360, 300), QPointF(360, 100), Qt::white, 4);
        caption(p, QStringLiteral("1 s"), QPointF(410, 200), 16);
        caption(p, QStringLiteral("50 km/h"), QPointF(90, 300), 16);
    });
    scene(QStringLiteral("a_droga_hamowania"), [](QPainter &p) {
        grassBackground(p);
        topRoadH(p, 70, 290, 2);
        topMoto(p, QPointF(40, 125), 90);
        topMoto(p, QPointF(40, 235), 90);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 40, 200));
        p.drawRect(QRectF(64, 116, 96, 18));
        p.drawRect(QRectF(64, 226, 384, 18));
        caption(p, QStringLiteral("50 km/h"), QPointF(110, 96), 14);
        caption(p, QStringLiteral("100 km/h"), QPointF(120, 206), 14);
    });
    scene(QStringLiteral("a_korek"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 130, 350, 2, false);
        for (int i = 0; i < 4; ++i) {
            topCar(p, QPointF(185, 40 + i * 86), 0, QColor::fromHsv((i * 70) % 360, 120, 190));
            topCar(p, QPointF(295, 60 + i * 86), 0, QColor::fromHsv((i * 70 + 150) % 360, 120, 190), 64, false, false,
                   i == 1);
        }
        topMoto(p, QPointF(240, 320), 0);
    });
    scene(QStringLiteral("a_przejscie"), [twoLane](QPainter &p) {
        twoLane(p);
        zebra(p, QRectF(150, 120, 180, 50), true);
        topPerson(p, QPointF(318, 144), 90);
        topPerson(p, QPointF(350, 130), 90, QColor(60, 120, 200));
        topMoto(p, QPointF(285, 300), 0);
    });
    scene(QStringLiteral("a_rowerzysta"), [twoLane](QPainter &p) {
        twoLane(p);
        topBike(p, QPointF(315, 160), 0);
        topMoto(p, QPointF(262, 190), 0);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(268, 150), QPointF(306, 150));
        caption(p, QStringLiteral("1 m"), QPointF(290, 120), 14);
    });
    scene(QStringLiteral("a_lewoskret"), [](QPainter &p) {
        grassBackground(p);
        topRoadH(p, 100, 180, 2);
        topRoadV(p, 150, 330, 2, false);
        p.fillRect(QRectF(150, 100, 180, 80), kAsphalt);
        topCar(p, QPointF(255, 230), 0, QColor(60, 110, 190), 64, true, false);
        topMoto(p, QPointF(305, 320), 0);
    });
    scene(QStringLiteral("a_parkujace"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 130, 350, 2, false);
        p.fillRect(QRectF(350, 0, 40, kH), QColor(190, 190, 190));
        for (int i = 0; i < 4; ++i)
            topCar(p, QPointF(326, 40 + i * 84), 0, QColor::fromHsv((i * 80) % 360, 110, 190), 64, false, false,
                   i == 1);
        topMoto(p, QPointF(270, 320), 0);
    });
    scene(QStringLiteral("a_uprzywilejowany"), [twoLane](QPainter &p) {
        twoLane(p);
        topMoto(p, QPointF(285, 140), 0);
        topCar(p, QPointF(285, 280), 0, QColor(245, 245, 245), 80);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        p.drawRect(QRectF(267, 276, 36, 6));
        for (double x : {273.0, 297.0}) {
            QRadialGradient g(QPointF(x, 262), 18);
            g.setColorAt(0, QColor(60, 120, 255));
            g.setColorAt(1, QColor(60, 120, 255, 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, 262), 18, 18);
        }
    });
    scene(QStringLiteral("a_suwak"), [](QPainter &p) {
        grassBackground(p);
        p.fillRect(QRectF(150, 0, 90, kH), kAsphalt);
        QPolygonF ending;
        ending << QPointF(240, kH) << QPointF(330, kH) << QPointF(330, 130) << QPointF(240, 60);
        p.setPen(Qt::NoPen);
        p.setBrush(kAsphalt);
        p.drawPolygon(ending);
        QPainterPath l;
        l.moveTo(240, kH);
        l.lineTo(240, 70);
        dashedPath(p, l, kMarking, 3, 20, 20);
        p.setBrush(QColor(230, 50, 40));
        p.drawRect(QRectF(290, 130, 40, 12));
        topCar(p, QPointF(195, 60), 0, QColor(200, 60, 60));
        topCar(p, QPointF(195, 210), 0, QColor(60, 160, 90));
        topCar(p, QPointF(285, 190), 0, QColor(90, 90, 200), 64, true);
        topMoto(p, QPointF(285, 320), 0);
        topCar(p, QPointF(195, 320), 0, QColor(200, 170, 40));
    });
    scene(QStringLiteral("a_pas_awaryjny"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 120, 380, 3, true, 2);
        p.fillRect(QRectF(296, -10, 81, kH + 20), QColor(120, 124, 130));
        for (int i = 0; i < 4; ++i)
            topCar(p, QPointF(163, 30 + i * 88), 0, QColor::fromHsv((i * 70) % 360, 120, 190));
        for (int i = 0; i < 3; ++i)
            topCar(p, QPointF(250, 50 + i * 88), 0, QColor::fromHsv((i * 70 + 160) % 360, 120, 190));
        topMoto(p, QPointF(250, 320), 0);
    });
    scene(QStringLiteral("a_skret_lewo"), [](QPainter &p) {
        grassBackground(p);
        topRoadH(p, 120, 200, 2);
        topRoadV(p, 160, 320, 2, false);
        p.fillRect(QRectF(160, 120, 160, 80), kAsphalt);
        topCar(p, QPointF(200, 80), 180, QColor(60, 110, 190), 64, true, false);
        topMoto(p, QPointF(280, 310), 0);
    });
    scene(QStringLiteral("a_podporzadkowana"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 150, 310, 2, false);
        p.fillRect(QRectF(310, 110, kW - 310, 70), kAsphalt);
        topCar(p, QPointF(325, 160), 270, QColor(200, 60, 60));
        topMoto(p, QPointF(270, 310), 0);
    });
    scene(QStringLiteral("a_autobus_zatoka"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 150, 310, 2, false);
        p.fillRect(QRectF(310, 60, 50, 200), kAsphalt);
        p.fillRect(QRectF(360, 40, 40, 240), QColor(190, 190, 190));
        topBus(p, QPointF(330, 160), 0, QColor(235, 190, 30), 170, false, true);
        topMoto(p, QPointF(270, 320), 0);
    });
    scene(QStringLiteral("a_grupa"), [twoLane](QPainter &p) {
        twoLane(p);
        for (int i = 0; i < 5; ++i)
            topMoto(p, QPointF(i % 2 ? 305 : 262, 60 + i * 60), 0, QColor::fromHsv((i * 50) % 360, 180, 200));
    });
    scene(QStringLiteral("a_przeszkoda"), [twoLane](QPainter &p) {
        twoLane(p);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(QRectF(268, 80, 36, 30));
        QPainterPath path;
        path.moveTo(285, 310);
        path.lineTo(285, 190);
        path.cubicTo(285, 150, 210, 150, 210, 100);
        dashedPath(p, path, QColor(255, 220, 60), 4, 10, 8);
        topMoto(p, QPointF(285, 320), 0);
    });
    scene(QStringLiteral("a_parking"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, kW, kH), QColor(150, 152, 156));
        p.setPen(QPen(kMarking, 3));
        for (int i = 0; i < 9; ++i) {
            p.drawLine(QPointF(20 + i * 55, 0), QPointF(20 + i * 55, 80));
            p.drawLine(QPointF(20 + i * 55, 280), QPointF(20 + i * 55, kH));
        }
        QPainterPath path;
        path.moveTo(150, 300);
        path.lineTo(150, 200);
        path.arcTo(QRectF(150, 110, 160, 160), 180, -180);
        path.lineTo(310, 300);
        dashedPath(p, path, QColor(255, 220, 60), 4, 10, 8);
        topMoto(p, QPointF(150, 300), 0);
        topCar(p, QPointF(75, 40), 0, QColor(200, 60, 60));
        topCar(p, QPointF(240, 320), 180, QColor(60, 110, 190));
    });
    scene(QStringLiteral("a_tory"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 130, 350, 2, false);
        p.save();
        p.translate(240, 150);
        p.rotate(-28);
        p.fillRect(QRectF(-400, -40, 800, 80), QColor(120, 120, 125));
        p.setPen(QPen(QColor(200, 200, 205), 4));
        for (double y : {-26.0, -12.0, 12.0, 26.0})
            p.drawLine(QPointF(-400, y), QPointF(400, y));
        p.restore();
        QPainterPath path;
        path.moveTo(290, 330);
        path.cubicTo(290, 260, 250, 230, 245, 160);
        dashedPath(p, path, QColor(255, 220, 60), 4, 10, 8);
        topMoto(p, QPointF(290, 330), 0);
    });
    scene(QStringLiteral("a_wiatr"), [](QPainter &p) {
        sky(p, 250);
        cloud(p, QPointF(100, 60), 24);
        p.fillRect(QRectF(0, 250, kW, 110), QColor(70, 130, 190));
        p.fillRect(QRectF(0, 232, kW, 28), QColor(150, 150, 155));
        p.fillRect(QRectF(0, 222, kW, 10), kAsphalt);
        p.setPen(QPen(QColor(90, 90, 95), 3));
        for (double x = 0; x < kW; x += 30)
            p.drawLine(QPointF(x, 222), QPointF(x, 190));
        p.drawLine(QPointF(0, 190), QPointF(kW, 190));
        MotoLook m;
        motoSide(p, QPointF(140, 226), 0.9, true, m);
        // a windsock blowing across
        p.setPen(QPen(QColor(90, 90, 95), 3));
        p.drawLine(QPointF(400, 190), QPointF(400, 80));
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? Qt::white : QColor(240, 90, 30));
            p.drawRect(QRectF(400 - (i + 1) * 18, 80 + i * 1.5, 18, 20 - i * 3));
        }
        arrow(p, QPointF(470, 130), QPointF(300, 130), QColor(255, 255, 255), 4);
    });
    scene(QStringLiteral("a_postoj"), [](QPainter &p) {
        sky(p, 220, QColor(60, 70, 120), QColor(250, 170, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 120));
        p.drawEllipse(QPointF(360, 215), 30, 30);
        ground(p, 220, QColor(60, 90, 50), QColor(90, 110, 70));
        p.fillRect(QRectF(0, 290, kW, 70), QColor(110, 110, 115));
        MotoLook m;
        m.rider = false;
        m.sideStand = true;
        m.headlight = false;
        motoSide(p, QPointF(230, 318), 1.0, true, m);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(140, 100, 60));
        p.drawRect(QRectF(40, 250, 110, 10));
        p.drawRect(QRectF(48, 260, 8, 36));
        p.drawRect(QRectF(134, 260, 8, 36));
        standingPerson(p, QPointF(100, 300), 100, QColor(45, 45, 55));
    });
    scene(QStringLiteral("alkohol"), [](QPainter &p) {
        detailBackground(p, QColor(205, 190, 170));
        p.fillRect(QRectF(0, 250, kW, 110), QColor(150, 105, 70));
        // a glass of beer
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.setBrush(QColor(240, 180, 40, 220));
        p.drawRoundedRect(QRectF(90, 120, 90, 140), 8, 8);
        p.setBrush(QColor(255, 252, 240));
        p.drawRoundedRect(QRectF(86, 104, 98, 30), 12, 12);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(140, 140, 140, 200), 8));
        p.drawArc(QRectF(160, 150, 50, 70), -90 * 16, 180 * 16);
        // keys and a breath tester
        p.setPen(QPen(QColor(90, 90, 95), 3));
        p.setBrush(QColor(180, 180, 185));
        p.drawEllipse(QPointF(260, 290), 14, 14);
        p.drawLine(QPointF(272, 296), QPointF(316, 316));
        p.setBrush(QColor(40, 40, 45));
        p.setPen(QPen(kOutline, 1));
        p.drawRoundedRect(QRectF(330, 130, 70, 150), 14, 14);
        p.setBrush(QColor(150, 220, 140));
        p.drawRect(QRectF(342, 150, 46, 28));
        p.setPen(Qt::black);
        p.setFont(font(14, true));
        p.drawText(QRectF(342, 150, 46, 28), Qt::AlignCenter, QStringLiteral("0,3‰"));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(355, 100, 20, 32));
    });
}

// ---------------------------------------------------------------- category D scenes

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

// A street with the pavement in front: the doors of a bus face the viewer and the kerb.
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

void addBusScenes()
{
    scene(QStringLiteral("d_przystanek"), [](QPainter &p) {
        stopStreet(p);
        BusLook b;
        b.frontDoorOpen = true;
        b.middleDoorOpen = true;
        b.passengersInside = true;
        busSide(p, QPointF(430, 296), 1.2, b);
        busStopPost(p, QPointF(456, 352), 150);
        standingPerson(p, QPointF(370, 350), 90, QColor(200, 70, 90));
        standingPerson(p, QPointF(235, 346), 84, QColor(70, 120, 200));
    });
    scene(QStringLiteral("d_pasazerowie"), [](QPainter &p) {
        townBackdrop(p, 300);
        p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
        BusLook b;
        b.standingPassengers = true;
        busSide(p, QPointF(450, 300), 1.3, b);
    });
    scene(QStringLiteral("d_autokar"), [](QPainter &p) {
        dayBackground(p, 200);
        p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
        p.fillRect(QRectF(0, 320, kW, 4), kMarking);
        BusLook b;
        b.coach = true;
        b.body = QColor(245, 245, 248);
        b.passengersInside = true;
        busSide(p, QPointF(450, 300), 1.25, b);
    });
    scene(QStringLiteral("d_dym"), [](QPainter &p) {
        dayBackground(p, 200);
        p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
        BusLook b;
        b.coach = true;
        b.body = QColor(245, 245, 248);
        b.smoke = true;
        b.hazard = true;
        busSide(p, QPointF(460, 300), 1.2, b);
    });
    scene(QStringLiteral("d_dzieci"), [](QPainter &p) {
        dayBackground(p, 200);
        p.fillRect(QRectF(0, 250, kW, 110), kAsphalt);
        p.fillRect(QRectF(0, 250, 120, 110), QColor(190, 190, 190));
        busFront(p, QPointF(260, 340), 1.4, true, true, QStringLiteral("SZKOŁA"));
        standingPerson(p, QPointF(70, 320), 70, QColor(230, 90, 60));
        standingPerson(p, QPointF(100, 326), 64, QColor(60, 130, 220));
    });
    scene(QStringLiteral("d_dzieci_bok"), [](QPainter &p) {
        stopStreet(p);
        BusLook b;
        b.frontDoorOpen = true;
        b.hazard = true;
        b.childrenPlates = true;
        busSide(p, QPointF(440, 296), 1.2, b);
        standingPerson(p, QPointF(370, 346), 58, QColor(230, 90, 60));
        standingPerson(p, QPointF(396, 352), 54, QColor(60, 130, 220));
        standingPerson(p, QPointF(330, 350), 62, QColor(90, 170, 80));
    });
    scene(QStringLiteral("d_zatoka"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 150, 310, 2, false);
        p.fillRect(QRectF(310, 60, 50, 220), kAsphalt);
        p.fillRect(QRectF(360, 40, 40, 260), QColor(190, 190, 190));
        topBus(p, QPointF(330, 170), 0, QColor(235, 190, 30), 180, false, true);
        topCar(p, QPointF(270, 320), 0, QColor(60, 110, 190));
    });
    scene(QStringLiteral("d_przystanek_15m"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 150, 330, 2, false);
        p.fillRect(QRectF(330, 0, 50, kH), QColor(190, 190, 190));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(250, 210, 20));
        p.drawRect(QRectF(336, 96, 14, 14));
        topCar(p, QPointF(305, 200), 0, QColor(200, 60, 60));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(360, 110), QPointF(360, 250));
        p.drawLine(QPointF(352, 250), QPointF(368, 250));
        caption(p, QStringLiteral("?"), QPointF(410, 180), 18);
    });
    scene(QStringLiteral("d_skret_zwis"), [](QPainter &p) {
        grassBackground(p);
        topRoadH(p, 60, 160, 2);
        topRoadV(p, 160, 300, 2, false);
        p.fillRect(QRectF(160, 60, 140, 100), kAsphalt);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40, 90));
        QPolygonF swing;
        swing << QPointF(275, 300) << QPointF(320, 300) << QPointF(330, 360) << QPointF(270, 360);
        p.drawPolygon(swing);
        topBus(p, QPointF(250, 240), -25, QColor(235, 190, 30), 200, false, true);
        topCar(p, QPointF(360, 330), 0, QColor(60, 110, 190));
    });
    scene(QStringLiteral("d_skret_prawo"), [](QPainter &p) {
        grassBackground(p);
        topRoadH(p, 60, 160, 2);
        topRoadV(p, 120, 280, 2, false);
        p.fillRect(QRectF(120, 60, 160, 100), kAsphalt);
        p.fillRect(QRectF(280, 160, 60, 200), QColor(190, 190, 190));
        p.setPen(QPen(QColor(255, 220, 60), 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(250, 110, 120, 120), 90 * 16, 90 * 16);
        p.drawArc(QRectF(220, 80, 180, 180), 90 * 16, 90 * 16);
        topBus(p, QPointF(240, 260), 20, QColor(235, 190, 30), 190, true);
        topPerson(p, QPointF(306, 180), 0);
    });
    scene(QStringLiteral("d_pieszy_przod"), [](QPainter &p) {
        townBackdrop(p, 300);
        p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
        BusLook b;
        busSide(p, QPointF(300, 300), 1.25, b);
        standingPerson(p, QPointF(330, 300), 60, QColor(230, 90, 60));
        p.setPen(QPen(QColor(255, 60, 60), 2, Qt::DashLine));
        p.drawLine(QPointF(270, 160), QPointF(420, 300));
        caption(p, QStringLiteral("?"), QPointF(360, 210), 18);
    });
    scene(QStringLiteral("d_wymiary"), [](QPainter &p) {
        detailBackground(p);
        p.fillRect(QRectF(0, 330, kW, 30), kAsphalt);
        busFront(p, QPointF(240, 332), 1.5, false, false, QStringLiteral("12  DWORZEC"));
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(120, 350), QPointF(360, 350));
        p.drawLine(QPointF(400, 46), QPointF(400, 330));
        arrow(p, QPointF(240, 350), QPointF(122, 350), kRed, 2);
        arrow(p, QPointF(240, 350), QPointF(358, 350), kRed, 2);
        arrow(p, QPointF(400, 190), QPointF(400, 48), kRed, 2);
        arrow(p, QPointF(400, 190), QPointF(400, 328), kRed, 2);
    });
    scene(QStringLiteral("d_przegubowy"), [](QPainter &p) {
        townBackdrop(p, 300);
        p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
        BusLook b;
        b.articulated = true;
        b.length = 470;
        busSide(p, QPointF(470, 300), 0.98, b);
    });
    scene(QStringLiteral("d_minibus"), [](QPainter &p) {
        dayBackground(p, 220);
        p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
        BusLook b;
        b.length = 190;
        b.body = QColor(245, 245, 248);
        b.coach = true;
        b.passengersInside = true;
        busSide(p, QPointF(380, 300), 1.3, b);
    });
    scene(QStringLiteral("d_wiadukt"), [](QPainter &p) {
        Persp v;
        v.horizon = 170;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        const QPointF l = v.at(-6, 8), r = v.at(6, 8);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(170, 170, 168));
        p.drawRect(QRectF(0, l.y() - 110, kW, 36));
        p.drawRect(QRectF(l.x() - 30, l.y() - 74, 30, 74));
        p.drawRect(QRectF(r.x(), r.y() - 74, 30, 74));
        heightSign(p, QRectF(210, l.y() - 106, 60, 60), QStringLiteral("3,5 m"));
    });
    scene(QStringLiteral("d_zjazd"), [](QPainter &p) {
        dayBackground(p, 160);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 150, 80));
        QPolygonF hill;
        hill << QPointF(0, 120) << QPointF(kW, 300) << QPointF(kW, kH) << QPointF(0, kH);
        p.drawPolygon(hill);
        p.setBrush(kAsphalt);
        QPolygonF road;
        road << QPointF(0, 130) << QPointF(kW, 310) << QPointF(kW, 330) << QPointF(0, 150);
        p.drawPolygon(road);
        p.restore();
        p.save();
        p.translate(350, 278);
        p.rotate(20.5);
        BusLook b;
        b.coach = true;
        b.body = QColor(245, 245, 248);
        busSide(p, QPointF(0, 0), 0.8, b);
        p.restore();
        signPost(p, QPointF(60, 166), 40, [](QPainter &q, QRectF r) {
            const QPointF c(r.center().x(), r.center().y() + 4);
            QPolygonF t;
            t << QPointF(c.x(), c.y() - 26) << QPointF(c.x() + 28, c.y() + 20) << QPointF(c.x() - 28, c.y() + 20);
            q.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            q.setBrush(QColor(250, 210, 20));
            q.drawPolygon(t);
            q.setPen(Qt::NoPen);
            q.setBrush(Qt::black);
            QPolygonF slope;
            slope << QPointF(c.x() - 18, c.y() + 14) << QPointF(c.x() + 18, c.y() + 14)
                  << QPointF(c.x() - 18, c.y() - 4);
            q.drawPolygon(slope);
        });
    });
    scene(QStringLiteral("d_bagaz_przejscie"), [](QPainter &p) {
        // inside a coach, looking down the aisle to the back
        p.fillRect(QRectF(0, 0, kW, kH), QColor(210, 212, 218));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 130));
        QPolygonF floor;
        floor << QPointF(190, kH) << QPointF(290, kH) << QPointF(254, 150) << QPointF(226, 150);
        p.drawPolygon(floor);
        for (int i = 0; i < 6; ++i) {
            const double k = 1.0 / (1 + i * 0.45);
            const double y = 150 + 210 * k;
            const double w = 170 * k, h = 150 * k;
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(40, 80, 150));
            p.drawRoundedRect(QRectF(240 - 50 * k - w, y - h, w, h), 8 * k, 8 * k);
            p.drawRoundedRect(QRectF(240 + 50 * k, y - h, w, h), 8 * k, 8 * k);
        }
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(214, 96, 52, 28));
        p.setPen(Qt::white);
        p.setFont(font(9, true));
        p.drawText(QRectF(214, 96, 52, 28), Qt::AlignCenter, QStringLiteral("WYJŚCIE\nAWARYJNE"));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(170, 70, 40));
        p.drawRoundedRect(QRectF(200, 250, 80, 90), 8, 8);
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(QRectF(222, 190, 40, 50), 6, 6);
    });
    scene(QStringLiteral("d_pasy"), [](QPainter &p) {
        detailBackground(p);
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(40, 80, 150));
        p.drawRoundedRect(QRectF(150, 30, 180, 200), 30, 30);
        p.drawRoundedRect(QRectF(140, 220, 200, 70), 20, 20);
        p.setBrush(QColor(30, 60, 120));
        p.drawRoundedRect(QRectF(190, 10, 100, 40), 12, 12);
        p.setPen(QPen(QColor(30, 30, 32), 12, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(150, 250), QPointF(230, 262));
        p.drawLine(QPointF(330, 250), QPointF(256, 262));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(190, 190, 195));
        p.drawRoundedRect(QRectF(226, 252, 34, 22), 4, 4);
        p.setBrush(kRed);
        p.drawRect(QRectF(248, 258, 8, 10));
    });
    scene(QStringLiteral("d_tachograf"), [](QPainter &p) {
        detailBackground(p, QColor(60, 62, 68));
        p.setPen(QPen(QColor(15, 15, 18), 2));
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(QRectF(40, 110, 400, 140), 12, 12);
        p.setBrush(QColor(120, 190, 120));
        p.drawRect(QRectF(70, 130, 200, 50));
        p.setPen(QColor(20, 40, 20));
        p.setFont(font(20, true));
        p.drawText(QRectF(70, 130, 200, 50), Qt::AlignCenter, QStringLiteral("⊙  04h12  ▶"));
        p.setPen(QPen(QColor(15, 15, 18), 2));
        p.setBrush(QColor(15, 15, 18));
        p.drawRect(QRectF(70, 200, 160, 10));
        p.drawRect(QRectF(250, 200, 160, 10));
        p.setBrush(QColor(80, 80, 88));
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(300 + i * 32, 136, 26, 26), 5, 5);
        p.setPen(QColor(220, 220, 220));
        p.setFont(font(12, true));
        p.drawText(QRectF(70, 212, 160, 20), Qt::AlignCenter, QStringLiteral("1"));
        p.drawText(QRectF(250, 212, 160, 20), Qt::AlignCenter, QStringLiteral("2"));
    });
    auto timeline = [](const QList<QPair<double, bool>> &blocks, const QString &label) {
        return [blocks, label](QPainter &p) {
            detailBackground(p);
            double x = 30;
            const double unit = 420.0 / 6;
            for (const auto &[hours, driving] : blocks) {
                p.setPen(QPen(kOutline, 1));
                p.setBrush(driving ? QColor(60, 110, 190) : QColor(80, 170, 90));
                const double w = hours * unit;
                p.drawRect(QRectF(x, 150, w, 60));
                x += w;
            }
            p.setPen(QPen(kOutline, 1));
            for (int h = 0; h <= 6; ++h) {
                p.drawLine(QPointF(30 + h * unit, 214), QPointF(30 + h * unit, 222));
                p.setFont(font(12));
                p.drawText(QRectF(30 + h * unit - 20, 224, 40, 18), Qt::AlignCenter, QStringLiteral("%1 h").arg(h));
            }
            p.setBrush(QColor(60, 110, 190));
            p.drawRect(QRectF(40, 280, 22, 16));
            p.setBrush(QColor(80, 170, 90));
            p.drawRect(QRectF(230, 280, 22, 16));
            p.setPen(Qt::black);
            p.setFont(font(14));
            p.drawText(QPointF(70, 294), QStringLiteral("jazda"));
            p.drawText(QPointF(260, 294), QStringLiteral("przerwa"));
            p.setFont(font(16, true));
            p.drawText(QRectF(0, 60, kW, 40), Qt::AlignCenter, label);
        };
    };
    scene(QStringLiteral("d_czas_przerwa"), timeline({{4.5, true}, {0.75, false}, {0.75, true}}, QString()));
    scene(QStringLiteral("d_czas_dzielona"),
          timeline({{2, true}, {0.25, false}, {2.5, true}, {0.5, false}, {0.75, true}}, QString()));
    scene(QStringLiteral("d_tydzien"), [](QPainter &p) {
        detailBackground(p);
        const QStringList days = {QStringLiteral("pn"), QStringLiteral("wt"), QStringLiteral("śr"),
                                  QStringLiteral("cz"), QStringLiteral("pt"), QStringLiteral("sb"),
                                  QStringLiteral("nd")};
        const double hours[] = {9, 10, 9, 10, 9, 0, 0};
        for (int i = 0; i < 7; ++i) {
            const double h = hours[i] * 20;
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(60, 110, 190));
            p.drawRect(QRectF(50 + i * 56, 300 - h, 40, h));
            p.setPen(Qt::black);
            p.setFont(font(14));
            p.drawText(QRectF(40 + i * 56, 306, 60, 20), Qt::AlignCenter, days.at(i));
        }
    });
    scene(QStringLiteral("d_karta"), [](QPainter &p) {
        detailBackground(p);
        const QRectF r(90, 80, 300, 190);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(200, 220, 245));
        p.setPen(QPen(QColor(120, 120, 140), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(r, 14, 14);
        p.setBrush(QColor(220, 180, 60));
        p.drawRoundedRect(QRectF(110, 150, 44, 36), 6, 6);
        p.setPen(QColor(30, 50, 120));
        p.setFont(font(18, true));
        p.drawText(QRectF(110, 90, 270, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KARTA KIEROWCY"));
        p.setBrush(QColor(190, 195, 205));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(300, 150, 70, 90), 6, 6);
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(170, 150 + i * 22, 110, 8));
    });
    scene(QStringLiteral("d_noc_parking"), [](QPainter &p) {
        sky(p, 200, QColor(10, 15, 35), QColor(40, 50, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 210));
        p.drawEllipse(QPointF(80, 50), 14, 14);
        p.fillRect(QRectF(0, 200, kW, 160), QColor(45, 45, 50));
        BusLook b;
        b.coach = true;
        b.body = QColor(200, 200, 205);
        busSide(p, QPointF(420, 300), 1.1, b);
        p.setPen(QPen(QColor(90, 90, 95), 4));
        p.drawLine(QPointF(450, 300), QPointF(450, 120));
        QRadialGradient g(QPointF(440, 120), 70);
        g.setColorAt(0, QColor(255, 230, 160, 200));
        g.setColorAt(1, QColor(255, 230, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(440, 130), 70, 70);
    });
    auto busRoad = [](int kind) {
        return [kind](QPainter &p) {
            Persp v;
            v.horizon = 150;
            dayBackground(p, v.horizon);
            if (kind >= 2) {
                // the right carriageway of a dual road, seen from its right lane
                v.camU = 5.6;
                v.sx = 50;
                fillStrip(p, v, -9, 14, 0.8, 300, QColor(160, 150, 120));
                fillStrip(p, v, 1.5, 10.3, 0.8, 300, kAsphalt);
                fillStrip(p, v, -8.7, -1.5, 0.8, 300, kAsphalt);
                fillStrip(p, v, -1.5, 1.5, 0.8, 300, QColor(110, 160, 80));
                fillStrip(p, v, -0.15, 0.15, 0.8, 300, QColor(200, 200, 205));
                paintLine(p, v, 5.1, 0.12, 3, 9, 300);
                paintLine(p, v, 1.7, 0.12, 0, 0, 300);
                paintLine(p, v, 8.6, 0.15, 0, 0, 300);
                paintLine(p, v, -1.7, 0.12, 0, 0, 300);
                const QPointF foot = v.at(11.5, 4);
                if (kind == 2)
                    signPost(p, foot, 48, [](QPainter &q, QRectF r) { blueSign(q, r, motorwayPictogram); });
                else if (kind == 3)
                    signPost(p, foot, 48, [](QPainter &q, QRectF r) { blueSign(q, r, expresswayPictogram); });
            } else if (kind == 0) {
                fillStrip(p, v, -8, 8, 0.8, 200, QColor(190, 190, 185));
                countryRoad(p, v, 4);
                townSides(p, v);
                signPost(p, v.at(5.2, 4), 46,
                         [](QPainter &q, QRectF r) { builtUpSign(q, r.adjusted(-10, 8, 10, -4)); });
            } else {
                countryRoad(p, v);
                countrySides(p, v, 3);
            }
            // the bus ahead of us, from behind
            const QPointF at = kind >= 2 ? v.at(v.camU + 1.6, 2.6) : v.at(1.75, 2.6);
            const double k = 1.0 / 2.6 * 62 / 62;
            p.save();
            p.translate(at);
            p.scale(k * 1.9, k * 1.9);
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(245, 245, 248));
            p.drawRoundedRect(QRectF(-66, -170, 132, 160), 8, 8);
            p.setBrush(QColor(120, 160, 195));
            p.drawRect(QRectF(-56, -160, 112, 46));
            p.setBrush(QColor(200, 30, 30));
            p.drawRect(QRectF(-62, -60, 16, 20));
            p.drawRect(QRectF(46, -60, 16, 20));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(-22, -46, 44, 12));
            p.setBrush(QColor(25, 25, 28));
            p.drawRect(QRectF(-60, -10, 24, 12));
            p.drawRect(QRectF(36, -10, 24, 12));
            p.restore();
        };
    };
    scene(QStringLiteral("d_miasto"), busRoad(0));
    scene(QStringLiteral("d_autostrada"), busRoad(2));
    scene(QStringLiteral("d_ekspresowa"), busRoad(3));
    scene(QStringLiteral("d_dwujezdniowa"), busRoad(4));
    scene(QStringLiteral("d_zamiejska"), busRoad(1));
    scene(QStringLiteral("d_mlotek"), [](QPainter &p) {
        detailBackground(p, QColor(205, 210, 218));
        p.setPen(QPen(QColor(60, 60, 65), 10));
        p.setBrush(QColor(150, 190, 225, 200));
        p.drawRect(QRectF(40, 40, 300, 260));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(370, 120, 20, 110), 6, 6);
        p.drawRoundedRect(QRectF(350, 96, 60, 28), 6, 6);
        p.setBrush(QColor(180, 180, 185));
        QPolygonF tip;
        tip << QPointF(350, 110) << QPointF(334, 104) << QPointF(334, 116);
        p.drawPolygon(tip);
        p.setPen(Qt::black);
        p.setFont(font(12, true));
        p.drawText(QRectF(60, 240, 260, 40), Qt::AlignCenter, QStringLiteral("WYJŚCIE AWARYJNE"));
    });
    scene(QStringLiteral("d_drzwi_awaryjne"), [](QPainter &p) {
        detailBackground(p, QColor(205, 210, 218));
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(150, 190, 225));
        p.drawRect(QRectF(60, 30, 150, 300));
        p.drawRect(QRectF(210, 30, 150, 300));
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(380, 120, 70, 70), 8, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(415, 155), 20, 20);
        p.setPen(QPen(kRed, 6));
        p.drawLine(QPointF(402, 155), QPointF(428, 155));
        p.setPen(Qt::black);
        p.setFont(font(11, true));
        p.drawText(QRectF(360, 196, 110, 40), Qt::AlignCenter, QStringLiteral("OTWIERANIE\nAWARYJNE"));
    });
    scene(QStringLiteral("d_manometr"), [](QPainter &p) {
        detailBackground(p, QColor(50, 52, 58));
        for (int i = 0; i < 2; ++i) {
            const QPointF c(150 + i * 180, 170);
            p.setPen(QPen(QColor(15, 15, 18), 3));
            p.setBrush(QColor(20, 20, 22));
            p.drawEllipse(c, 80, 80);
            p.setPen(QPen(Qt::white, 2));
            for (int t = 0; t <= 10; ++t) {
                const double a = qDegreesToRadians(225.0 - t * 27);
                p.drawLine(c + QPointF(std::cos(a) * 62, -std::sin(a) * 62),
                           c + QPointF(std::cos(a) * 72, -std::sin(a) * 72));
            }
            p.setPen(QPen(kRed, 6));
            p.drawArc(QRectF(c.x() - 67, c.y() - 67, 134, 134), 200 * 16, 30 * 16);
            p.setPen(QPen(QColor(255, 120, 40), 4));
            const double a = qDegreesToRadians(i == 0 ? 200.0 : 180.0);
            p.drawLine(c, c + QPointF(std::cos(a) * 58, -std::sin(a) * 58));
        }
        p.setPen(QPen(kRed, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(240, 300), 22, 22);
        p.setPen(kRed);
        p.setFont(font(16, true));
        p.drawText(QRectF(218, 278, 44, 44), Qt::AlignCenter, QStringLiteral("!"));
    });
    scene(QStringLiteral("d_rampa"), [](QPainter &p) {
        stopStreet(p);
        BusLook b;
        b.middleDoorOpen = true;
        busSide(p, QPointF(470, 296), 1.2, b);
        const double door = 470 - 1.2 * 300 * 0.55;
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(170, 170, 175));
        QPolygonF ramp;
        ramp << QPointF(door, 292) << QPointF(door + 41, 292) << QPointF(door + 50, 322) << QPointF(door - 9, 322);
        p.drawPolygon(ramp);
        wheelchairUser(p, QPointF(door + 10, 352));
    });
    scene(QStringLiteral("d_wyposazenie"), [](QPainter &p) {
        detailBackground(p);
        // a first aid kit
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(245, 245, 245));
        p.drawRoundedRect(QRectF(60, 140, 160, 110), 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 70));
        p.drawRect(QRectF(128, 160, 24, 70));
        p.drawRect(QRectF(105, 183, 70, 24));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(134, 166, 12, 58));
        p.drawRect(QRectF(111, 189, 58, 12));
        // a fire extinguisher
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(300, 100, 70, 200), 30, 30);
        p.setBrush(QColor(40, 40, 45));
        p.drawRect(QRectF(320, 70, 30, 34));
        p.drawRect(QRectF(350, 74, 40, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(308, 170, 54, 60));
    });
}

// ---------------------------------------------------------------- category T scenes

void fieldBackdrop(QPainter &p, double groundY)
{
    dayBackground(p, groundY - 90);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 180, 90));
    p.drawRect(QRectF(0, groundY - 90, kW, 40));
    p.setBrush(QColor(180, 160, 80));
    for (double x = 0; x < kW; x += 24)
        p.drawRect(QRectF(x, groundY - 90, 3, 40));
    p.restore();
    tree(p, QPointF(40, groundY - 70), 90);
    tree(p, QPointF(440, groundY - 74), 80, QColor(70, 140, 65));
}

void addTractorScenes()
{
    auto sideScene = [](TractorLook t, double x = 250, double s = 0.95, bool town = false) {
        return [t, x, s, town](QPainter &p) {
            if (town)
                townBackdrop(p, 300);
            else
                fieldBackdrop(p, 300);
            p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
            p.fillRect(QRectF(0, 336, kW, 4), kMarking);
            tractorSide(p, QPointF(x, 318), s, t);
        };
    };
    TractorLook bales;
    bales.trailers = 1;
    scene(QStringLiteral("t_przyczepa"), sideScene(bales, 300, 0.85));
    scene(QStringLiteral("t_miasto"), sideScene(bales, 300, 0.85, true));
    TractorLook loose = bales;
    loose.strapped = false;
    scene(QStringLiteral("t_bele_luzem"), sideScene(loose, 300, 0.85));
    TractorLook sand = bales;
    sand.load = TractorLook::Sand;
    scene(QStringLiteral("t_piasek"), sideScene(sand, 300, 0.85));
    TractorLook people = bales;
    people.load = TractorLook::People;
    people.people = 4;
    scene(QStringLiteral("t_ludzie"), sideScene(people, 300, 0.85));
    TractorLook children = bales;
    children.load = TractorLook::Children;
    children.people = 5;
    scene(QStringLiteral("t_dzieci"), sideScene(children, 300, 0.85));
    TractorLook two = bales;
    two.trailers = 2;
    scene(QStringLiteral("t_dwie_przyczepy"), sideScene(two, 365, 0.55));
    TractorLook solo;
    solo.plateOnTractor = true;
    scene(QStringLiteral("t_ciagnik"), sideScene(solo, 180, 1.15));
    TractorLook fender = solo;
    fender.fenderPassenger = true;
    scene(QStringLiteral("t_blotnik"), sideScene(fender, 180, 1.15));
    TractorLook plough = solo;
    plough.plough = true;
    plough.plateOnTractor = false;
    scene(QStringLiteral("t_plug"), sideScene(plough, 250, 1.0));
    TractorLook weights = plough;
    weights.frontWeights = true;
    scene(QStringLiteral("t_obciazniki"), sideScene(weights, 230, 1.0));
    TractorLook loader = solo;
    loader.frontLoader = true;
    loader.loaderRaised = true;
    loader.plateOnTractor = false;
    scene(QStringLiteral("t_ladowacz"), sideScene(loader, 140, 0.95));
    TractorLook front = solo;
    front.frontLoader = true;
    front.plateOnTractor = false;
    scene(QStringLiteral("t_przod_narzedzie"), sideScene(front, 140, 1.0));
    scene(QStringLiteral("t_bloto"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        dayBackground(p, v.horizon);
        fillStrip(p, v, -40, -4.5, 0.8, 200, QColor(130, 100, 60));
        countryRoad(p, v);
        // tracks of mud carried from the field onto the road
        for (double off : {-1.5, 0.5}) {
            p.setPen(Qt::NoPen);
            for (double d = 1.2; d < 20; d *= 1.18)
                perspPatch(p, v, off + 0.2 * std::sin(d), d, 0.7, d * 0.08, QColor(110, 80, 45, 230));
        }
        TractorLook t;
        t.mud = true;
        t.trailers = 0;
        p.save();
        tractorSide(p, v.at(-7, 9) + QPointF(-20, 0), 0.45, t);
        p.restore();
    });
    TractorLook muddy = solo;
    muddy.mud = true;
    muddy.plateOnTractor = false;
    scene(QStringLiteral("t_bloto_kola"), [muddy](QPainter &p) {
        fieldBackdrop(p, 300);
        p.fillRect(QRectF(0, 268, kW, 92), QColor(130, 100, 60));
        p.fillRect(QRectF(300, 268, 180, 92), kAsphalt);
        tractorSide(p, QPointF(150, 318), 1.05, muddy);
    });
    scene(QStringLiteral("t_tyl"), [](QPainter &p) {
        Persp v;
        v.horizon = 120;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v, 6);
        tractorRear(p, QPointF(250, 350), 1.1, false, true, true);
    });
    scene(QStringLiteral("t_tyl_przyczepy"), [](QPainter &p) {
        Persp v;
        v.horizon = 120;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v, 6);
        tractorRear(p, QPointF(250, 350), 1.3, true, true, false);
    });
    scene(QStringLiteral("t_noc"), [](QPainter &p) {
        Persp v;
        v.horizon = 120;
        nightRoad(p, v);
        tractorRear(p, QPointF(250, 350), 1.3, true, true, true);
        p.fillRect(QRectF(0, 0, kW, kH), QColor(0, 0, 20, 60));
    });
    scene(QStringLiteral("t_swiatla"), [](QPainter &p) {
        Persp v;
        v.horizon = 150;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v, 4);
        p.save();
        p.translate(v.at(-1.8, 1.6));
        p.scale(1.1, 1.1);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(25, 25, 28));
        p.drawRoundedRect(QRectF(-110, -100, 40, 100), 8, 8);
        p.drawRoundedRect(QRectF(70, -100, 40, 100), 8, 8);
        p.drawRoundedRect(QRectF(-50, -50, 24, 50), 6, 6);
        p.drawRoundedRect(QRectF(26, -50, 24, 50), 6, 6);
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(-40, -120, 80, 70));
        p.setBrush(QColor(150, 190, 215, 220));
        p.drawRect(QRectF(-56, -230, 112, 100));
        p.setBrush(QColor(30, 110, 50));
        p.drawRect(QRectF(-62, -240, 124, 10));
        for (int side : {-1, 1}) {
            QRadialGradient g(QPointF(side * 26, -100), 28);
            g.setColorAt(0, QColor(255, 252, 215, 250));
            g.setColorAt(1, QColor(255, 252, 215, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(side * 26, -100), 28, 22);
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(255, 252, 220));
            p.drawEllipse(QPointF(side * 26, -100), 8, 7);
        }
        p.restore();
    });
    scene(QStringLiteral("t_autostrada"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 250, 420, 2, false);
        QPolygonF ramp;
        ramp << QPointF(60, kH) << QPointF(120, kH) << QPointF(250, 120) << QPointF(250, 60);
        p.setPen(Qt::NoPen);
        p.setBrush(kAsphalt);
        p.drawPolygon(ramp);
        signPost(p, QPointF(60, 260), 60, [](QPainter &q, QRectF r) { blueSign(q, r, motorwayPictogram); });
        topTractor(p, QPointF(110, 300), 30);
    });
    scene(QStringLiteral("t_kolumna"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 150, 330, 2, false);
        topTractor(p, QPointF(295, 60), 0, QColor(40, 140, 60), 1);
        topCar(p, QPointF(285, 250), 0, QColor(200, 60, 60));
        topCar(p, QPointF(285, 330), 0, QColor(60, 110, 190));
    });
    scene(QStringLiteral("t_skret_lewo"), [](QPainter &p) {
        grassBackground(p);
        p.fillRect(QRectF(0, 60, 150, 60), QColor(150, 120, 70));
        topRoadV(p, 150, 330, 2, false);
        topTractor(p, QPointF(255, 150), 0, QColor(40, 140, 60), 1, true);
        topCar(p, QPointF(285, 330), 0, QColor(60, 110, 190));
    });
    scene(QStringLiteral("t_szerokie"), [](QPainter &p) {
        grassBackground(p);
        topRoadV(p, 150, 330, 2, false);
        placed(p, QPointF(270, 200), 0, [&] {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(220, 120, 30));
            p.drawRect(QRectF(-75, 40, 150, 18));
            tractorTopShape(p, QColor(40, 140, 60));
        });
        topCar(p, QPointF(195, 60), 180, QColor(200, 60, 60));
    });
    scene(QStringLiteral("t_zaczep"), [](QPainter &p) {
        grassBackground(p, QColor(150, 140, 110));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(150, 40, 35));
        p.drawRect(QRectF(200, 20, 80, 150));
        limb(p, QPointF(240, 170), QPointF(240, 200), QColor(60, 60, 65), 4);
        topTractor(p, QPointF(240, 290), 180);
        topPerson(p, QPointF(262, 210), 0);
        arrow(p, QPointF(320, 320), QPointF(320, 240), QColor(255, 255, 255), 4);
    });
    scene(QStringLiteral("t_pedaly"), [](QPainter &p) {
        detailBackground(p, QColor(70, 72, 78));
        p.fillRect(QRectF(0, 260, kW, 100), QColor(45, 45, 50));
        for (int i = 0; i < 2; ++i) {
            const double x = 180 + i * 90;
            limb(p, QPointF(x + 25, 40), QPointF(x + 25, 170), QColor(30, 30, 32), 10);
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(140, 140, 148));
            p.drawRoundedRect(QRectF(x, 160, 50, 70), 8, 8);
            p.setPen(QPen(QColor(90, 90, 95), 3));
            for (int k = 0; k < 4; ++k)
                p.drawLine(QPointF(x + 8, 172 + k * 14), QPointF(x + 42, 172 + k * 14));
        }
        // the latch joining the two pedals
        p.setPen(QPen(QColor(230, 180, 20), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(224, 150), QPointF(276, 150));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(140, 140, 148));
        p.drawRoundedRect(QRectF(60, 190, 60, 50), 8, 8);
        limb(p, QPointF(90, 40), QPointF(90, 190), QColor(30, 30, 32), 10);
    });
    scene(QStringLiteral("t_wom"), [](QPainter &p) {
        detailBackground(p);
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(0, 60, 120, 220));
        p.setBrush(QColor(170, 170, 175));
        p.drawRect(QRectF(120, 150, 40, 40));
        // the shaft with its guard
        p.setBrush(QColor(250, 200, 30));
        p.drawRoundedRect(QRectF(160, 140, 280, 60), 26, 26);
        p.setPen(QPen(QColor(40, 40, 40), 2));
        for (double x = 190; x < 430; x += 30)
            p.drawLine(QPointF(x, 142), QPointF(x, 198));
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(220, 120, 30));
        p.drawRect(QRectF(440, 120, 40, 100));
    });
    scene(QStringLiteral("t_stok"), [](QPainter &p) {
        sky(p, kH);
        cloud(p, QPointF(90, 60), 20);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kGrass);
        QPolygonF slope;
        slope << QPointF(0, 160) << QPointF(kW, 330) << QPointF(kW, kH) << QPointF(0, kH);
        p.drawPolygon(slope);
        p.restore();
        p.save();
        p.translate(170, 232);
        p.rotate(19.5);
        TractorLook t;
        tractorSide(p, QPointF(0, 0), 0.75, t);
        p.restore();
    });
    scene(QStringLiteral("t_postoj"), [](QPainter &p) {
        sky(p, kH);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kGrass);
        QPolygonF hill;
        hill << QPointF(0, 230) << QPointF(kW, 300) << QPointF(kW, kH) << QPointF(0, kH);
        p.drawPolygon(hill);
        p.setBrush(kAsphalt);
        QPolygonF road;
        road << QPointF(0, 240) << QPointF(kW, 310) << QPointF(kW, 340) << QPointF(0, 270);
        p.drawPolygon(road);
        p.restore();
        p.save();
        p.translate(370, 296);
        p.rotate(8.3);
        TractorLook t;
        t.trailers = 1;
        t.dippedBeam = false;
        tractorSide(p, QPointF(0, 0), 0.6, t);
        // wheel chocks under the trailer
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(230, 180, 20));
        QPolygonF chock;
        chock << QPointF(-125, 0) << QPointF(-112, 0) << QPointF(-125, -11);
        p.drawPolygon(chock);
        p.restore();
    });
    scene(QStringLiteral("t_prawo_jazdy"), [](QPainter &p) {
        fieldBackdrop(p, 300);
        p.fillRect(QRectF(0, 268, kW, 92), kAsphalt);
        TractorLook t;
        t.plateOnTractor = true;
        tractorSide(p, QPointF(90, 320), 0.75, t);
        licenceCard(p, QRectF(250, 30, 210, 132), QStringLiteral("T"));
    });
}

// ---------------------------------------------------------------- exam cars

struct CarShape
{
    double length;
    double rearTop;   // height of the top of the tailgate
    double roofY;     // roof line
    double roofRear;  // where the roof ends at the back (from the rear bumper)
    double roofFront; // where the roof meets the windscreen
    double wsBase;    // bottom of the windscreen
    double hoodY;     // height of the bonnet at the windscreen
    double noseY;     // height of the nose
    double beltY;     // bottom line of the windows
    double roundness; // how soft the roof corners are
    QColor colour;
};

CarShape shapeOf(ExamCar car)
{
    switch (car) {
    case ExamCar::Yaris:
        return {330, 82, 38, 40, 190, 246, 84, 100, 86, 30, QColor(196, 32, 42)};
    case ExamCar::Clio:
        return {340, 86, 42, 46, 186, 252, 88, 104, 90, 46, QColor(40, 92, 172)};
    case ExamCar::GrandePunto:
        return {350, 84, 44, 44, 180, 262, 90, 108, 90, 40, QColor(232, 232, 236)};
    case ExamCar::Micra:
        return {320, 80, 34, 40, 196, 244, 86, 104, 88, 70, QColor(156, 186, 64)};
    case ExamCar::Fabia:
        return {346, 74, 40, 30, 198, 250, 88, 102, 88, 18, QColor(176, 180, 186)};
    }
    return {330, 82, 38, 40, 190, 246, 84, 100, 86, 30, Qt::gray};
}

void drawExamCarImpl(QPainter &p, const QSize &size, ExamCar car)
{
    const CarShape c = shapeOf(car);
    p.save();
    p.scale(size.width() / 400.0, size.height() / 200.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(200, 176), 180, 8);
    const double x0 = 200 - c.length / 2;
    const double x1 = x0 + c.length;
    const double bottom = 158;
    const double rearWheel = x0 + c.length * 0.18, frontWheel = x1 - c.length * 0.19;
    QPainterPath body;
    body.moveTo(x0 + 4, bottom);
    body.lineTo(x0, c.rearTop + 30);
    body.quadTo(x0, c.rearTop, x0 + 10, c.rearTop - 8);
    body.quadTo(x0 + c.roofRear - c.roundness * 0.3, c.roofY + 2, x0 + c.roofRear + c.roundness * 0.4, c.roofY);
    body.lineTo(x0 + c.roofFront - c.roundness * 0.3, c.roofY);
    body.quadTo(x0 + c.roofFront + 14, c.roofY + 2, x0 + c.wsBase, c.hoodY);
    body.quadTo(x1 - 30, c.hoodY + 6, x1 - 8, c.noseY);
    body.quadTo(x1 + 2, c.noseY + 14, x1, bottom - 10);
    body.lineTo(x1 - 6, bottom);
    body.closeSubpath();
    QLinearGradient paint(0, c.roofY, 0, bottom);
    paint.setColorAt(0, c.colour.lighter(125));
    paint.setColorAt(0.55, c.colour);
    paint.setColorAt(1, c.colour.darker(130));
    p.setPen(QPen(QColor(40, 40, 45), 1.5));
    p.setBrush(paint);
    p.drawPath(body);
    // windows
    QPainterPath glass;
    glass.moveTo(x0 + 16, c.beltY);
    glass.lineTo(x0 + 20, c.rearTop - 2);
    glass.quadTo(x0 + c.roofRear, c.roofY + 8, x0 + c.roofRear + c.roundness * 0.4, c.roofY + 7);
    glass.lineTo(x0 + c.roofFront - 6, c.roofY + 7);
    glass.quadTo(x0 + c.roofFront + 8, c.roofY + 9, x0 + c.wsBase - 8, c.beltY);
    glass.closeSubpath();
    p.setBrush(QColor(120, 160, 195));
    p.drawPath(glass);
    p.setPen(QPen(c.colour.darker(150), 4));
    const double pillar = x0 + (c.roofRear + c.wsBase) * 0.5;
    p.drawLine(QPointF(pillar, c.roofY + 7), QPointF(pillar + 4, c.beltY));
    // doors and handles
    p.setPen(QPen(c.colour.darker(160), 1));
    p.drawLine(QPointF(pillar + 4, c.beltY), QPointF(pillar + 8, bottom - 6));
    p.drawLine(QPointF(x0 + c.wsBase - 6, c.beltY), QPointF(x0 + c.wsBase - 14, bottom - 6));
    p.setBrush(c.colour.darker(140));
    p.drawRoundedRect(QRectF(pillar - 30, c.beltY + 10, 16, 4), 2, 2);
    p.drawRoundedRect(QRectF(x0 + c.wsBase - 50, c.beltY + 10, 16, 4), 2, 2);
    // lamps and mirror
    p.setPen(QPen(QColor(40, 40, 45), 1));
    p.setBrush(QColor(255, 250, 215));
    p.drawRoundedRect(QRectF(x1 - 22, c.noseY + 2, 20, 10), 4, 4);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(x0 + 1, c.rearTop + 8, 8, 22), 3, 3);
    p.setBrush(c.colour.darker(115));
    p.drawRoundedRect(QRectF(x0 + c.wsBase - 14, c.beltY - 10, 14, 9), 3, 3);
    // wheels
    for (double wx : {rearWheel, frontWheel}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 32));
        p.drawEllipse(QPointF(wx, bottom - 4), 30, 30);
        p.setBrush(QColor(25, 25, 27));
        p.drawEllipse(QPointF(wx, bottom - 4), 27, 27);
        p.setBrush(QColor(185, 188, 195));
        p.drawEllipse(QPointF(wx, bottom - 4), 17, 17);
        p.setPen(QPen(QColor(120, 120, 128), 3));
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            p.drawLine(QPointF(wx, bottom - 4), QPointF(wx + std::cos(a) * 15, bottom - 4 + std::sin(a) * 15));
        }
    }
    // the learner sign on the roof
    const double lx = x0 + (c.roofRear + c.roofFront) * 0.5;
    p.setPen(QPen(QColor(40, 40, 45), 1));
    p.setBrush(QColor(60, 60, 65));
    p.drawRect(QRectF(lx - 3, c.roofY - 10, 6, 10));
    p.setBrush(kSignBlue);
    p.drawRect(QRectF(lx - 15, c.roofY - 38, 30, 28));
    p.setPen(Qt::white);
    p.setFont(font(22, true));
    p.drawText(QRectF(lx - 15, c.roofY - 38, 30, 28), Qt::AlignCenter, QStringLiteral("L"));
    p.restore();
}

// ---------------------------------------------------------------- warning lights

const QColor kTellRed(235, 50, 40);
const QColor kTellAmber(255, 170, 0);
const QColor kTellGreen(60, 210, 90);
const QColor kTellBlue(60, 140, 255);

void lampShape(QPainter &p, QPointF c, double r, bool facingLeft)
{
    // the outline of a headlamp: flat on the side the light leaves from
    QPainterPath lamp;
    const double dir = facingLeft ? -1 : 1;
    lamp.moveTo(c.x() + dir * r * 0.4, c.y() - r);
    lamp.cubicTo(c.x() - dir * r * 1.1, c.y() - r, c.x() - dir * r * 1.1, c.y() + r, c.x() + dir * r * 0.4, c.y() + r);
    lamp.closeSubpath();
    p.drawPath(lamp);
}

void tellTale(QPainter &p, const QString &name)
{
    // drawn in a 64×64 frame
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 24, 28));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    auto pen = [&](QColor c, double width = 3) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    if (name == QLatin1String("olej")) {
        pen(kTellRed);
        QPainterPath can;
        can.moveTo(12, 30);
        can.lineTo(18, 30);
        can.lineTo(22, 26);
        can.lineTo(34, 26);
        can.lineTo(38, 30);
        can.lineTo(54, 24);
        can.lineTo(42, 42);
        can.lineTo(16, 42);
        can.lineTo(16, 32);
        p.drawPath(can);
        p.drawLine(QPointF(26, 26), QPointF(26, 22));
        p.drawLine(QPointF(22, 22), QPointF(30, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(kTellRed);
        p.drawEllipse(QPointF(55, 36), 2.5, 3.5);
    } else if (name == QLatin1String("akumulator")) {
        pen(kTellRed);
        p.drawRect(QRectF(12, 22, 40, 26));
        p.drawLine(QPointF(18, 22), QPointF(18, 18));
        p.drawLine(QPointF(46, 22), QPointF(46, 18));
        p.drawLine(QPointF(16, 33), QPointF(24, 33));
        p.drawLine(QPointF(40, 33), QPointF(48, 33));
        p.drawLine(QPointF(44, 29), QPointF(44, 37));
    } else if (name == QLatin1String("hamulec") || name == QLatin1String("abs")) {
        const bool abs = name == QLatin1String("abs");
        pen(abs ? kTellAmber : kTellRed);
        p.drawEllipse(QPointF(32, 32), 15, 15);
        p.drawArc(QRectF(8, 8, 48, 48), 125 * 16, 110 * 16);
        p.drawArc(QRectF(8, 8, 48, 48), -55 * 16, 110 * 16);
        p.setPen(abs ? kTellAmber : kTellRed);
        p.setFont(font(abs ? 11 : 20, true));
        p.drawText(QRectF(17, 17, 30, 30), Qt::AlignCenter, abs ? QStringLiteral("ABS") : QStringLiteral("!"));
    } else if (name == QLatin1String("temperatura")) {
        pen(kTellRed);
        p.drawLine(QPointF(32, 12), QPointF(32, 38));
        p.drawLine(QPointF(32, 16), QPointF(38, 16));
        p.drawLine(QPointF(32, 22), QPointF(38, 22));
        p.drawLine(QPointF(32, 28), QPointF(38, 28));
        p.setBrush(kTellRed);
        p.drawEllipse(QPointF(32, 41), 4, 4);
        p.setBrush(Qt::NoBrush);
        for (double y : {48.0, 54.0}) {
            QPainterPath wave;
            wave.moveTo(12, y);
            wave.cubicTo(18, y - 4, 22, y + 4, 28, y);
            wave.cubicTo(34, y - 4, 38, y + 4, 44, y);
            wave.cubicTo(48, y - 3, 50, y + 2, 52, y);
            p.drawPath(wave);
        }
    } else if (name == QLatin1String("silnik")) {
        pen(kTellAmber);
        QPolygonF engine;
        engine << QPointF(14, 28) << QPointF(20, 28) << QPointF(20, 22) << QPointF(28, 22) << QPointF(28, 18)
               << QPointF(40, 18) << QPointF(40, 22) << QPointF(46, 22) << QPointF(46, 26) << QPointF(52, 24)
               << QPointF(52, 42) << QPointF(46, 40) << QPointF(46, 46) << QPointF(24, 46) << QPointF(20, 40)
               << QPointF(14, 40);
        p.drawPolygon(engine);
        p.drawLine(QPointF(8, 30), QPointF(8, 38));
        p.drawLine(QPointF(8, 34), QPointF(14, 34));
    } else if (name == QLatin1String("poduszka") || name == QLatin1String("pasy")) {
        const bool belt = name == QLatin1String("pasy");
        pen(kTellRed);
        p.setBrush(kTellRed);
        p.drawEllipse(QPointF(belt ? 32 : 24, 13), 5, 5);
        p.setBrush(Qt::NoBrush);
        pen(kTellRed, 5);
        const double x = belt ? 32 : 24;
        p.drawLine(QPointF(x, 22), QPointF(x - 2, 38));
        p.drawLine(QPointF(x - 2, 38), QPointF(x + 12, 40));
        p.drawLine(QPointF(x + 12, 40), QPointF(x + 12, 54));
        p.drawLine(QPointF(x, 26), QPointF(x + 10, 34));
        if (belt) {
            pen(kTellRed, 3);
            p.drawLine(QPointF(24, 20), QPointF(42, 42));
            p.drawLine(QPointF(24, 42), QPointF(42, 42));
        } else {
            pen(kTellRed, 3);
            p.drawEllipse(QPointF(44, 26), 9, 9);
        }
    } else if (name == QLatin1String("paliwo")) {
        pen(kTellAmber);
        p.drawRect(QRectF(16, 16, 20, 36));
        p.drawLine(QPointF(12, 52), QPointF(40, 52));
        p.drawRect(QRectF(20, 20, 12, 9));
        QPainterPath hose;
        hose.moveTo(36, 22);
        hose.lineTo(44, 28);
        hose.lineTo(44, 44);
        hose.quadTo(44, 48, 48, 46);
        hose.lineTo(48, 22);
        p.drawPath(hose);
    } else if (name == QLatin1String("mijania") || name == QLatin1String("drogowe") ||
               name == QLatin1String("przeciwmgielne_przod")) {
        const QColor c = name == QLatin1String("drogowe") ? kTellBlue : kTellGreen;
        pen(c);
        lampShape(p, QPointF(38, 32), 12, true);
        for (int i = 0; i < 5; ++i) {
            const double y = 22 + i * 5;
            if (name == QLatin1String("drogowe"))
                p.drawLine(QPointF(10, y), QPointF(28, y));
            else
                p.drawLine(QPointF(10, y + 5), QPointF(28, y));
        }
        if (name == QLatin1String("przeciwmgielne_przod")) {
            QPainterPath wave;
            wave.moveTo(20, 12);
            wave.cubicTo(14, 22, 26, 30, 18, 40);
            wave.cubicTo(12, 48, 24, 52, 20, 56);
            p.drawPath(wave);
        }
    } else if (name == QLatin1String("przeciwmgielne_tyl")) {
        pen(kTellAmber);
        lampShape(p, QPointF(24, 32), 12, false);
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(36, 24 + i * 8), QPointF(54, 24 + i * 8));
        QPainterPath wave;
        wave.moveTo(46, 12);
        wave.cubicTo(40, 22, 52, 30, 44, 40);
        wave.cubicTo(38, 48, 50, 52, 46, 56);
        p.drawPath(wave);
    } else if (name == QLatin1String("kierunkowskazy")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kTellGreen);
        QPolygonF left, right;
        left << QPointF(6, 32) << QPointF(20, 20) << QPointF(20, 27) << QPointF(28, 27) << QPointF(28, 37)
             << QPointF(20, 37) << QPointF(20, 44);
        right << QPointF(58, 32) << QPointF(44, 20) << QPointF(44, 27) << QPointF(36, 27) << QPointF(36, 37)
              << QPointF(44, 37) << QPointF(44, 44);
        p.drawPolygon(left);
        p.drawPolygon(right);
    } else if (name == QLatin1String("awaryjne")) {
        pen(kTellRed, 4);
        QPolygonF outer, inner;
        outer << QPointF(32, 10) << QPointF(54, 50) << QPointF(10, 50);
        inner << QPointF(32, 24) << QPointF(43, 44) << QPointF(21, 44);
        p.drawPolygon(outer);
        pen(kTellRed, 2.5);
        p.drawPolygon(inner);
    } else if (name == QLatin1String("drzwi")) {
        pen(kTellRed);
        p.drawRoundedRect(QRectF(22, 8, 20, 48), 7, 7);
        p.drawLine(QPointF(22, 26), QPointF(10, 36));
        p.drawLine(QPointF(42, 26), QPointF(54, 36));
        p.drawLine(QPointF(24, 20), QPointF(40, 20));
    } else if (name == QLatin1String("swiece")) {
        pen(kTellAmber);
        QPainterPath coil;
        coil.moveTo(8, 30);
        coil.lineTo(14, 30);
        for (int i = 0; i < 4; ++i) {
            const double x = 14 + i * 9;
            coil.cubicTo(x, 16, x + 9, 16, x + 9, 30);
            coil.cubicTo(x + 9, 40, x + 4, 40, x + 4, 30);
        }
        coil.lineTo(56, 30);
        p.drawPath(coil);
    } else if (name == QLatin1String("esp")) {
        pen(kTellAmber);
        p.drawRoundedRect(QRectF(16, 14, 32, 22), 5, 5);
        p.drawLine(QPointF(22, 36), QPointF(22, 40));
        p.drawLine(QPointF(42, 36), QPointF(42, 40));
        for (double x : {18.0, 38.0}) {
            QPainterPath skid;
            skid.moveTo(x, 56);
            skid.cubicTo(x - 6, 52, x + 10, 48, x + 4, 44);
            p.drawPath(skid);
        }
    }
}

} // namespace

void drawExamCar(QPainter &painter, const QSize &size, ExamCar car)
{
    drawExamCarImpl(painter, size, car);
}

void drawTellTale(QPainter &painter, const QSize &size, const QString &name)
{
    painter.save();
    painter.scale(size.width() / 64.0, size.height() / 64.0);
    tellTale(painter, name);
    painter.restore();
}

MediaRegistry::Drawing scene(const QString &key)
{
    // the table is filled on first use, when every part of the generator has been set up
    static const bool ready = [] {
        addMotorcycleScenes();
        addMotorcycleScenes2();
        addMotorcycleScenes3();
        addBusScenes();
        addTractorScenes();
        return true;
    }();
    Q_UNUSED(ready);
    const auto it = scenes().constFind(key);
    if (it == scenes().constEnd())
        return {};
    const SceneFn fn = it.value();
    return [fn](QPainter &p, const QSize &s) {
        p.save();
        designFrame(p, s);
        fn(p);
        p.restore();
    };
}

Media scenePicture(MediaRegistry &media, const QString &key)
{
    MediaRegistry::Drawing draw = scene(key);
    if (!draw)
        return {};
    return media.picture(QStringLiteral("adt_") + key + QStringLiteral(".jpg"), std::move(draw));
}

void appendRows(QList<ChoiceQuestion> &bank, MediaRegistry &media, const QuestionRow *rows, int count)
{
    // Every three rows in turn get the places A, B and C, in an order picked by the text of the
    // first of them: the letters stay balanced, yet do not run A, B, C through the file.
    static const int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    int order = 0;
    for (int i = 0; i < count; ++i) {
        const QuestionRow &r = rows[i];
        const QString text = QString::fromUtf8(r.text);
        if (i % 3 == 0) {
            // FNV-1a: stable from run to run, unlike qHash with its random seed
            quint32 h = 2166136261u;
            for (const QChar c : text) {
                h ^= c.unicode();
                h *= 16777619u;
            }
            order = int(h % 6);
        }
        const QString key = QString::fromUtf8(r.scene);
        Media picture;
        if (key.startsWith(QLatin1String("film:")))
            picture = ::scene::sceneFilm(media, key.mid(5));
        else if (key.startsWith(QLatin1String("sign:")))
            picture = signPicture(media, key.mid(5));
        else
            picture = scenePicture(media, key);
        if (picture.file.isEmpty()) {
            std::fprintf(stderr, "no scene called %s for \"%s\"\n", r.scene, r.text);
            continue;
        }
        ChoiceQuestion q;
        q.text = text;
        q.correct = kOrders[order][i % 3];
        q.answers[q.correct] = QString::fromUtf8(r.right);
        q.answers[(q.correct + 1) % 3] = QString::fromUtf8(r.wrong1);
        q.answers[(q.correct + 2) % 3] = QString::fromUtf8(r.wrong2);
        q.media = picture;
        q.weight = r.weight;
        q.topic = QString::fromUtf8(r.topic);
        bank << q;
    }
}

} // namespace specialdraw
