// The A/D/T drawing kit: backgrounds, roads seen by a rider, signs in scenes, people and
// motorcycles.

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

void designFrame(QPainter &p, const QSize &s)
{
    p.scale(s.width() / kW, s.height() / kH);
}

QFont font(double px, bool bold)
{
    return kit::sansPixels(px, bold, kit::PixelRounding::Down);
}

void sky(QPainter &p, double horizon, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kW, horizon + 1), g);
}

void ground(QPainter &p, double horizon, QColor near, QColor far)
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

void tree(QPainter &p, QPointF base, double h, QColor crown)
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

void house(QPainter &p, QRectF r, QColor wall, QColor roof)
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

void caption(QPainter &p, const QString &text, QPointF at, double px, QColor bg)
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

void arrow(QPainter &p, QPointF a, QPointF b, QColor c, double width)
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

void paintLine(QPainter &p, const Persp &v, double u, double width, double dash, double gap, double far, QColor c)
{
    if (dash <= 0) {
        fillStrip(p, v, u - width / 2, u + width / 2, 0.8, far, c);
        return;
    }
    for (double d = 0.8; d < far; d += dash + gap)
        fillStrip(p, v, u - width / 2, u + width / 2, d, qMin(far, d + dash), c);
}

void countryRoad(QPainter &p, const Persp &v, double half, QColor asphalt)
{
    fillStrip(p, v, -half - 1.2, half + 1.2, 0.8, 200, QColor(175, 160, 120));
    fillStrip(p, v, -half, half, 0.8, 200, asphalt);
    paintLine(p, v, -half + 0.2, 0.12, 0, 0);
    paintLine(p, v, half - 0.2, 0.12, 0, 0);
    paintLine(p, v, 0, 0.12, 3, 6);
}

void signPost(QPainter &p, QPointF foot, double size, const std::function<void(QPainter &, QRectF)> &face)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 155));
    p.drawRect(QRectF(foot.x() - size * 0.04, foot.y() - size * 2.0, size * 0.08, size * 2.0));
    face(p, QRectF(foot.x() - size / 2, foot.y() - size * 2.6, size, size));
    p.restore();
}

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

void standingPerson(QPainter &p, QPointF feet, double h, QColor clothes, QColor legs)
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

void motoFront(QPainter &p, QPointF contact, double s, bool headlight, QColor body)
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

} // namespace specialdraw::detail
