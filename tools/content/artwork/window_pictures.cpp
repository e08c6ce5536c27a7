// The program's window backgrounds, the splash, the pictures of the question area and of the
// test's end, and the stars and ticks.

#include "artwork/artwork_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>

namespace art {

using namespace artkit;

void mainBackground(QPainter &p, const QSize &s)
{
    verticalGradient(p, QRectF(QPointF(0, 0), s), QColor(232, 241, 249), QColor(214, 233, 228));
    hills(p, s, QColor(206, 228, 222), QColor(198, 224, 214));
    faintRoad(p, s, 40);
}

void startBackground(QPainter &p, const QSize &s)
{
    const qreal w = s.width(), h = s.height();
    verticalGradient(p, QRectF(0, 0, w, h), QColor(176, 210, 238), QColor(232, 242, 250));
    // a few soft clouds
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    const QPointF clouds[] = {QPointF(0.62 * w, 0.12 * h), QPointF(0.86 * w, 0.22 * h), QPointF(0.48 * w, 0.26 * h)};
    for (const QPointF &c : clouds) {
        p.drawEllipse(c, 60, 18);
        p.drawEllipse(c + QPointF(-26, -10), 30, 18);
        p.drawEllipse(c + QPointF(20, -14), 34, 22);
    }
    hills(p, s, QColor(150, 200, 170), QColor(120, 182, 146));
    // a road running into the distance, narrowing as it goes
    QPainterPath centre;
    centre.moveTo(0.36 * w, h);
    centre.cubicTo(0.44 * w, 0.8 * h, 0.74 * w, 0.74 * h, 0.66 * w, 0.6 * h);
    const int steps = 60;
    QPolygonF left, right;
    for (int k = 0; k <= steps; ++k) {
        const qreal t = qreal(k) / steps;
        const QPointF c = centre.pointAtPercent(t);
        const qreal a = qDegreesToRadians(centre.angleAtPercent(t) + 90);
        const qreal half = 70 * (1 - t) + 5 * t;
        left << c + QPointF(std::cos(a), -std::sin(a)) * half;
        right.prepend(c - QPointF(std::cos(a), -std::sin(a)) * half);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 104, 116));
    p.drawPolygon(left + right);
    p.setBrush(kLine);
    for (int k = 0; k < 14; ++k) {
        const qreal t0 = k / 14.0, t1 = t0 + 0.035;
        const QPointF a = centre.pointAtPercent(t0), b = centre.pointAtPercent(qMin(1.0, t1));
        p.setPen(QPen(kLine, 4 * (1 - t0) + 1, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
    // a traffic light by the road, at the right
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 76, 86));
    p.drawRect(QRectF(0.93 * w - 4, 0.25 * h + 100, 8, 0.5 * h - 100));
    trafficLight(p, QRectF(0.93 * w - 22, 0.25 * h, 44, 110));
    // the bottom, where the information line is written, stays light and calm
    QLinearGradient band(0, 0.8 * h, 0, h);
    band.setColorAt(0, QColor(242, 247, 251, 0));
    band.setColorAt(0.35, QColor(242, 247, 251, 225));
    band.setColorAt(1, QColor(242, 247, 251, 245));
    p.fillRect(QRectF(0, 0.8 * h, w, 0.2 * h), band);
}

void windowBackground(QPainter &p, const QSize &s)
{
    verticalGradient(p, QRectF(QPointF(0, 0), s), kPale, QColor(220, 236, 236));
    faintRoad(p, s, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kDeep.red(), kDeep.green(), kDeep.blue(), 24));
    p.drawRect(QRectF(0, s.height() - 6, s.width(), 6));
}

void splash(QPainter &p, const QSize &s, const QString &source)
{
    const QRectF all(QPointF(0, 0), s);
    const QRectF card(6, 6, s.width() - 12, s.height() - 12);
    QPainterPath shape;
    shape.addRoundedRect(card, 38, 38);
    // The card is drawn over its own light colour, and only at the end is everything outside its
    // shape painted in the key colour, with hard edges: so no pixel blends into the key colour and
    // leaves a green fringe when the window is cut to shape.
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, QColor(250, 252, 254));
    fill.setColorAt(1, QColor(226, 238, 246));
    p.fillRect(all, fill);
    p.save();
    p.setClipPath(shape);
    // a blue band along the top, a faint road low across the card
    QLinearGradient band(card.topLeft(), card.topRight());
    band.setColorAt(0, kDeep);
    band.setColorAt(1, kTeal);
    p.fillRect(QRectF(card.left(), card.top(), card.width(), 34), band);
    faintRoad(p, s, 38);
    p.restore();
    logo(p, QRectF(60, 70, 460, 170));
    text(p, QRectF(70, 250, 620, 40), QStringLiteral("Kwerdal 2013"), 30, kTeal, Qt::AlignLeft | Qt::AlignVCenter,
         true);
    // the category's name is written by the window at (376, 280); this line keeps clear of it
    text(p, QRectF(70, 330, 640, 34), QStringLiteral("program do nauki testów na prawo jazdy"), 22, kInk,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(70, 370, 640, 26), source, 14, QColor(90, 100, 116), Qt::AlignLeft | Qt::AlignVCenter);
    QPainterPath outside;
    outside.addRect(all);
    outside = outside.subtracted(shape);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(outside, kSplashKey);
}

void titlePicture(QPainter &p, const QSize &s)
{
    verticalGradient(p, QRectF(QPointF(0, 0), s), QColor(238, 245, 251), QColor(214, 234, 230));
    faintRoad(p, s, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 76, 86));
    p.drawRect(QRectF(96, 250, 10, 90));
    trafficLight(p, QRectF(56, 40, 90, 220));
    text(p, QRectF(170, 90, 290, 80), QStringLiteral("Kwerdal"), 58, kDeep, Qt::AlignLeft | Qt::AlignVCenter, true);
    roadBand(p, QRectF(172, 170, 250, 18));
    text(p, QRectF(172, 200, 290, 60), QStringLiteral("nauka testów\nna prawo jazdy"), 20, kTeal,
         Qt::AlignLeft | Qt::AlignTop);
}

void placeholder(QPainter &p, const QSize &s, const QString &caption, bool reading)
{
    verticalGradient(p, QRectF(QPointF(0, 0), s), QColor(236, 242, 248), QColor(222, 232, 240));
    p.setOpacity(0.18);
    trafficLight(p, QRectF(200, 40, 80, 190));
    p.setOpacity(1);
    if (reading) {
        // an open page with lines, the question being read
        p.setPen(QPen(kDeep, 3));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(150, 90, 180, 120), 8, 8);
        p.drawLine(QPointF(240, 90), QPointF(240, 210));
        p.setPen(QPen(kMint, 4, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 4; ++k) {
            p.drawLine(QPointF(164, 116 + k * 22), QPointF(226, 116 + k * 22));
            p.drawLine(QPointF(254, 116 + k * 22), QPointF(316 - (k % 2) * 18, 116 + k * 22));
        }
    }
    text(p, QRectF(0, 250, s.width(), 50), caption, 28, kDeep, Qt::AlignCenter, true);
}

void testEnd(QPainter &p, const QSize &s, bool passed)
{
    const QColor top = passed ? QColor(214, 240, 222) : QColor(248, 222, 218);
    const QColor bottom = passed ? QColor(170, 222, 186) : QColor(238, 180, 172);
    verticalGradient(p, QRectF(QPointF(0, 0), s), top, bottom);
    const QColor mark = passed ? QColor(40, 150, 80) : QColor(200, 50, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(240, 140), 92, 92);
    p.setPen(QPen(mark, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (passed) {
        p.drawPolyline(QPolygonF() << QPointF(196, 142) << QPointF(228, 176) << QPointF(290, 104));
    } else {
        p.drawLine(QPointF(204, 104), QPointF(276, 176));
        p.drawLine(QPointF(276, 104), QPointF(204, 176));
    }
    text(p, QRectF(0, 250, s.width(), 60),
         passed ? QStringLiteral("Wynik pozytywny") : QStringLiteral("Wynik negatywny"), 34, mark.darker(120),
         Qt::AlignCenter, true);
    text(p, QRectF(0, 306, s.width(), 30),
         passed ? QStringLiteral("gratulacje!") : QStringLiteral("spróbuj jeszcze raz"), 18, kInk, Qt::AlignCenter);
}

void star(QPainter &p, const QSize &s, const QColor &fill)
{
    const QPointF c(s.width() / 2.0, s.height() / 2.0 + 0.5);
    const qreal outer = s.width() * 0.48, inner = outer * 0.42;
    QPolygonF poly;
    for (int k = 0; k < 10; ++k) {
        const qreal a = -M_PI / 2 + k * M_PI / 5;
        const qreal r = k % 2 ? inner : outer;
        poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.setPen(QPen(fill.darker(160), 1));
    p.setBrush(fill);
    p.drawPolygon(poly);
}

void tick(QPainter &p, const QSize &s)
{
    const qreal w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 90));
    p.drawEllipse(QRectF(w * 0.04, w * 0.04, w * 0.92, w * 0.92));
    p.setPen(QPen(Qt::white, w * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(w * 0.28, w * 0.52) << QPointF(w * 0.44, w * 0.68)
                               << QPointF(w * 0.73, w * 0.34));
}

void cross(QPainter &p, const QSize &s)
{
    const qreal w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 56, 48));
    p.drawEllipse(QRectF(w * 0.04, w * 0.04, w * 0.92, w * 0.92));
    p.setPen(QPen(Qt::white, w * 0.13, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.32, w * 0.32), QPointF(w * 0.68, w * 0.68));
    p.drawLine(QPointF(w * 0.68, w * 0.32), QPointF(w * 0.32, w * 0.68));
}

} // namespace art
