#include "special_drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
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
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, int(px)));
    f.setBold(bold);
    return f;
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
    const QRectF r(at.x() - m.horizontalAdvance(text) / 2 - 6, at.y() - px * 0.8 - 4,
                   m.horizontalAdvance(text) + 12, px * 1.6 + 2);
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
    const QLineF l(b, a);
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
    Q_UNUSED(l);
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
    double yOf(double d) const { return horizon + (bottom - horizon) * d0 / d; }
    QPointF at(double u, double d) const
    {
        const double k = d0 / d;
        const double shift = curve * (d - d0) * (d - d0);
        return {vx + (u + shift) * sx * k, yOf(d)};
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
    left << QPointF(r.left() + r.width() * 0.05, r.bottom()) << QPointF(r.center().x() - r.width() * 0.08, r.top() + r.height() * 0.35)
         << QPointF(r.center().x() - r.width() * 0.02, r.top() + r.height() * 0.35)
         << QPointF(r.center().x() - r.width() * 0.1, r.bottom());
    right << QPointF(r.right() - r.width() * 0.05, r.bottom()) << QPointF(r.center().x() + r.width() * 0.08, r.top() + r.height() * 0.35)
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
    p.drawEllipse(QPointF(body.left() + body.width() * 0.18, body.center().y()), body.width() * 0.08, body.width() * 0.08);
    p.drawEllipse(QPointF(body.right() - body.width() * 0.18, body.center().y()), body.width() * 0.08, body.width() * 0.08);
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
        const QRectF h(in.left() + in.width() * 0.05, in.top() + in.height() * 0.35, in.width() * 0.3, in.height() * 0.3);
        q.drawRect(h);
        QPolygonF roof;
        roof << QPointF(h.left() - 2, h.top()) << QPointF(h.center().x(), h.top() - h.height() * 0.6)
             << QPointF(h.right() + 2, h.top());
        q.drawPolygon(roof);
        q.drawEllipse(QPointF(in.left() + in.width() * 0.55, in.top() + in.height() * 0.3), in.width() * 0.05,
                      in.width() * 0.05);
        q.drawRect(QRectF(in.left() + in.width() * 0.51, in.top() + in.height() * 0.37, in.width() * 0.08,
                          in.height() * 0.3));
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

void warningTriangle(QPainter &p, QPointF centre, double side)
{
    const double h = side * std::sqrt(3.0) / 2;
    QPolygonF outer;
    outer << QPointF(centre.x(), centre.y() - h * 2 / 3) << QPointF(centre.x() + side / 2, centre.y() + h / 3)
          << QPointF(centre.x() - side / 2, centre.y() + h / 3);
    p.save();
    p.setPen(QPen(kRed, side * 0.12, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outer);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.drawLine(QPointF(centre.x() - side * 0.3, centre.y() + h / 3 + side * 0.1),
               QPointF(centre.x() + side * 0.3, centre.y() + h / 3 + side * 0.1));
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
        p.drawRoundedRect(QRectF(x - w * 0.07 * scale, top + w * 0.16 * scale, w * 0.14 * scale, w * 0.3 * scale), 2, 2);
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
    wheelSide(p, rear, 30, false);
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
        p.drawRoundedRect(QRectF(-14, -92, 44, 34), 5, 5); // pannier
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
    QColor body = QColor(200, 35, 40);
    QColor jacket = QColor(45, 45, 55);
    bool passenger = false;
    bool brake = false;
    int indicator = 0; // -1 left, 1 right
    bool plateCovered = false;
    bool riderLeansMore = false;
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
    p.rotate(m.riderLeansMore ? 6 : 0);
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
    bool lowFloorRamp = false;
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
    p.drawText(QRectF(-100, -H - 6, 70, 10), Qt::AlignCenter, b.coach ? QStringLiteral("WYCIECZKA") : QStringLiteral("12  DWORZEC"));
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
    if (b.lowFloorRamp) {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(170, 170, 175));
        QPolygonF ramp;
        ramp << QPointF(-L * 0.55, -14) << QPointF(-L * 0.55 + 34, -14) << QPointF(-L * 0.55 + 34, 14)
             << QPointF(-L * 0.55, 14);
        Q_UNUSED(ramp);
    }
    p.restore();
}

// A bus seen from the front, for the plates of a school run and the hazard lights.
void busFront(QPainter &p, QPointF bottom, double s, bool plates, bool hazard)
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
    p.drawText(QRectF(-60, -186, 120, 14), Qt::AlignCenter, QStringLiteral("SZKOŁA"));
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

void lorrySide(QPainter &p, QPointF front, double s, QColor cab = QColor(40, 90, 170))
{
    p.save();
    p.translate(front);
    p.scale(s, s);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(225, 225, 230));
    p.drawRect(QRectF(-290, -130, 230, 112));
    p.setBrush(cab);
    p.drawRoundedRect(QRectF(-58, -120, 58, 102), 6, 6);
    p.setBrush(QColor(120, 160, 195));
    p.drawRect(QRectF(-40, -110, 36, 36));
    wheelSide(p, QPointF(-30, -16), 18, false);
    wheelSide(p, QPointF(-220, -16), 18, false);
    wheelSide(p, QPointF(-258, -16), 18, false);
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
    bool wideImplement = false;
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
            for (int i = 0; i < 5; ++i)
                p.drawRect(QRectF(x1 + 4 + i * 39, -104 - 30 - row * 30, 38, 29));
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
        p.drawLine(QPointF(std::cos(a) * 38, -44 + std::sin(a) * 38), QPointF(std::cos(a) * 44, -44 + std::sin(a) * 44));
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
        const double by = t.loaderRaised ? -210 : -40;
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
    if (t.wideImplement) {
        p.setBrush(QColor(220, 120, 30));
        p.drawRect(QRectF(-110, -150, 60, 110));
        p.setPen(QPen(Qt::white, 6));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(-110, -150 + i * 30), QPointF(-80, -120 + i * 30));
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

void countrySides(QPainter &p, const Persp &v, double from = 8)
{
    for (double d = from; d < 90; d *= 1.35) {
        const QPointF l = v.at(-9, d), r = v.at(9.5, d * 1.1);
        tree(p, l, 260 * v.d0 / d + 6);
        tree(p, r, 240 * v.d0 / d + 6, QColor(70, 140, 65));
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

void drawTractorSilhouette(QPainter &p, QRectF r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double w = r.width();
    p.drawEllipse(QPointF(r.left() + w * 0.3, r.bottom() - w * 0.22), w * 0.22, w * 0.22);
    p.drawEllipse(QPointF(r.left() + w * 0.8, r.bottom() - w * 0.12), w * 0.12, w * 0.12);
    p.drawRect(QRectF(r.left() + w * 0.3, r.bottom() - w * 0.42, w * 0.6, w * 0.2));
    p.drawRect(QRectF(r.left() + w * 0.15, r.top() + w * 0.05, w * 0.32, w * 0.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + w * 0.2, r.top() + w * 0.1, w * 0.22, w * 0.18));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(r.left() + w * 0.65, r.top() + w * 0.2, w * 0.04, w * 0.25));
    p.restore();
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
            motoSide(p, QPointF(190, 300), bikeScale, true, m);
            licenceCard(p, QRectF(250, 40, 210, 132), cat);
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
        v.curve = 0.0006;
        dayBackground(p, v.horizon);
        countryRoad(p, v);
        countrySides(p, v);
        riderView(p, v);
    });
    auto dualScene = [](int lanes, bool barrier, int signKind, bool rider) {
        return [=](QPainter &p) {
            Persp v;
            v.horizon = 150;
            v.vx = 200;
            v.sx = 44;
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
                motoRear(p, QPointF(v.at(1.5 + lw * (lanes - 0.5), 1).x(), kH + 10), 0.8, m);
            }
        };
    };
    scene(QStringLiteral("a_autostrada"), dualScene(2, true, 1, true));
    scene(QStringLiteral("a_ekspresowa2"), dualScene(2, true, 2, true));
    scene(QStringLiteral("a_dwujezdniowa"), dualScene(2, true, 0, true));
    scene(QStringLiteral("d_autostrada_widok"), dualScene(2, true, 1, false));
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

} // namespace

MediaRegistry::Drawing scene(const QString &key)
{
    static const bool ready = [] {
        addMotorcycleScenes();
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

QStringList sceneKeys()
{
    scene(QStringLiteral("a_miasto"));
    return scenes().keys();
}

} // namespace specialdraw
