// The program's own pictures: window backgrounds, the logo and the splash, the pictures of the
// test's end, stars, ticks, and the icons of the menus and buttons. One palette for all of them –
// a calm deep blue, teal and soft green, with the traffic light and the road as the motif – so
// that the windows look like one program.

#include "content.h"
#include "kit/paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

const QColor kDeep(22, 66, 120);
const QColor kTeal(28, 118, 128);
const QColor kMint(126, 192, 164);
const QColor kSky(214, 232, 246);
const QColor kPale(242, 247, 251);
const QColor kRoad(88, 96, 108);
const QColor kLine(250, 250, 246);
const QColor kRedLamp(230, 62, 50);
const QColor kAmberLamp(246, 180, 40);
const QColor kGreenLamp(60, 190, 112);
const QColor kInk(30, 40, 56);

// The splash window is cut to the picture's shape by this colour; it appears nowhere else.
const QColor kSplashKey(0, 176, 80);

using kit::text;
using kit::verticalGradient;

// The largest pixel size (down to 6) at which `s` fits into `width`.
qreal fitting(const QString &s, qreal width, qreal px, bool bold)
{
    while (px > 6 && QFontMetricsF(kit::sansPixels(px, bold)).horizontalAdvance(s) > width)
        px -= 1;
    return px;
}

// A traffic light: a dark rounded body with three lamps, all lit softly (`lit` < 0) or one lit.
void trafficLight(QPainter &p, const QRectF &body, int lit = -1)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = body.width();
    QLinearGradient housing(body.topLeft(), body.topRight());
    housing.setColorAt(0, QColor(40, 46, 56));
    housing.setColorAt(0.5, QColor(62, 70, 82));
    housing.setColorAt(1, QColor(34, 40, 50));
    p.setPen(QPen(QColor(20, 24, 30), qMax(1.0, w / 40)));
    p.setBrush(housing);
    p.drawRoundedRect(body, w * 0.32, w * 0.32);
    const QColor lamps[3] = {kRedLamp, kAmberLamp, kGreenLamp};
    const qreal step = body.height() / 3;
    for (int k = 0; k < 3; ++k) {
        const QPointF c(body.center().x(), body.top() + step * (k + 0.5));
        const qreal r = qMin(w, step) * 0.34;
        const bool on = lit < 0 || lit == k;
        QRadialGradient glass(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
        glass.setColorAt(0, on ? lamps[k].lighter(150) : lamps[k].darker(300));
        glass.setColorAt(1, on ? lamps[k] : lamps[k].darker(420));
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawEllipse(c, r, r);
        // the visor over each lamp
        p.setBrush(QColor(24, 28, 36, 200));
        QPainterPath visor;
        visor.moveTo(c + QPointF(-r * 1.15, -r * 0.9));
        visor.quadTo(c + QPointF(0, -r * 1.6), c + QPointF(r * 1.15, -r * 0.9));
        visor.lineTo(c + QPointF(r * 1.05, -r * 0.75));
        visor.quadTo(c + QPointF(0, -r * 1.3), c + QPointF(-r * 1.05, -r * 0.75));
        visor.closeSubpath();
        p.drawPath(visor);
    }
    p.restore();
}

// A piece of road with its dashed centre line, running across `r`.
void roadBand(QPainter &p, const QRectF &r, const QColor &asphalt = kRoad)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(asphalt);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    QPen dash(kLine, qMax(1.0, r.height() / 9), Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({3, 2.4});
    p.setPen(dash);
    const qreal y = r.center().y();
    p.drawLine(QPointF(r.left() + r.height(), y), QPointF(r.right() - r.height(), y));
    p.restore();
}

// The logo: a traffic light beside the word "Kwerdal", with a road running under the word.
void logo(QPainter &p, const QRectF &r, const QColor &word = kDeep)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal h = r.height();
    const QRectF light(r.left() + h * 0.04, r.top() + h * 0.04, h * 0.34, h * 0.92);
    trafficLight(p, light);
    const QRectF wordBox(light.right() + h * 0.14, r.top(), r.right() - light.right() - h * 0.16, h * 0.74);
    const QString name = QStringLiteral("Kwerdal");
    const qreal px = fitting(name, wordBox.width(), h * 0.5, true);
    text(p, wordBox, name, px, word, Qt::AlignLeft | Qt::AlignVCenter, true);
    const qreal wordWidth = QFontMetricsF(kit::sansPixels(px, true)).horizontalAdvance(name);
    roadBand(p, QRectF(wordBox.left(), r.top() + h * 0.74, wordWidth, h * 0.12));
    p.restore();
}

// A soft road sweeping across a picture, drawn faintly so that whatever lies over it stays legible.
void faintRoad(QPainter &p, const QSize &s, int alpha)
{
    const qreal w = s.width(), h = s.height();
    QPainterPath road;
    road.moveTo(-0.05 * w, 0.95 * h);
    road.cubicTo(0.3 * w, 0.7 * h, 0.55 * w, 0.88 * h, 1.05 * w, 0.55 * h);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(kRoad.red(), kRoad.green(), kRoad.blue(), alpha), h * 0.09, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(road);
    QPen dash(QColor(255, 255, 255, qMin(255, alpha * 2)), h * 0.006, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({6, 6});
    p.setPen(dash);
    p.drawPath(road);
}

void hills(QPainter &p, const QSize &s, const QColor &far, const QColor &near)
{
    const qreal w = s.width(), h = s.height();
    QPainterPath back;
    back.moveTo(0, 0.62 * h);
    back.cubicTo(0.25 * w, 0.5 * h, 0.45 * w, 0.6 * h, 0.65 * w, 0.55 * h);
    back.cubicTo(0.8 * w, 0.5 * h, 0.92 * w, 0.56 * h, w, 0.52 * h);
    back.lineTo(w, h);
    back.lineTo(0, h);
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(far);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(0, 0.74 * h);
    front.cubicTo(0.3 * w, 0.64 * h, 0.6 * w, 0.76 * h, w, 0.66 * h);
    front.lineTo(w, h);
    front.lineTo(0, h);
    front.closeSubpath();
    p.setBrush(near);
    p.drawPath(front);
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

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

// A calm background for the small windows: a gradient, a faint road, the light in a corner.
void windowBackground(QPainter &p, const QSize &s)
{
    verticalGradient(p, QRectF(QPointF(0, 0), s), kPale, QColor(220, 236, 236));
    faintRoad(p, s, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kDeep.red(), kDeep.green(), kDeep.blue(), 24));
    p.drawRect(QRectF(0, s.height() - 6, s.width(), 6));
}

void splash(QPainter &p, const QSize &s)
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
    text(p, QRectF(70, 370, 640, 26), QStringLiteral("pytania przykładowe, nie pochodzące z oficjalnej bazy"), 14,
         QColor(90, 100, 116), Qt::AlignLeft | Qt::AlignVCenter);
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

// The question area when there is no question, or while a question is being read.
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

// The picture at a test's end: passed (green, a tick) or failed (red, a cross).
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

// ---------------------------------------------------------------------------------------------
// Small pictures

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

// Every icon is drawn on a 100×100 grid and scaled to its size.
void onGrid(QPainter &p, const QSize &s, const std::function<void()> &draw)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s.width() / 100.0, s.height() / 100.0);
    draw();
    p.restore();
}

QPen thick(const QColor &c, qreal w = 6)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void iconBook(QPainter &p, bool paragraph)
{
    p.setPen(thick(kDeep, 4));
    p.setBrush(Qt::white);
    QPainterPath left, right;
    left.moveTo(50, 28);
    left.quadTo(32, 18, 12, 22);
    left.lineTo(12, 80);
    left.quadTo(32, 76, 50, 86);
    left.closeSubpath();
    right.moveTo(50, 28);
    right.quadTo(68, 18, 88, 22);
    right.lineTo(88, 80);
    right.quadTo(68, 76, 50, 86);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    if (paragraph) {
        text(p, QRectF(50, 28, 38, 50), QStringLiteral("§"), 36, kTeal, Qt::AlignCenter, true);
        p.setPen(thick(kMint, 3));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(20, 38 + k * 10), QPointF(42, 38 + k * 10));
    } else {
        p.setPen(thick(kMint, 3));
        for (int k = 0; k < 4; ++k) {
            p.drawLine(QPointF(20, 38 + k * 10), QPointF(42, 38 + k * 10));
            p.drawLine(QPointF(58, 38 + k * 10), QPointF(80, 38 + k * 10));
        }
    }
}

void iconClipboard(QPainter &p)
{
    p.setPen(thick(kDeep, 4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 14, 60, 78), 6, 6);
    p.setBrush(kTeal);
    p.drawRoundedRect(QRectF(36, 8, 28, 14), 4, 4);
    for (int k = 0; k < 3; ++k) {
        const qreal y = 36 + k * 18;
        p.setPen(thick(k == 1 ? QColor(210, 56, 48) : QColor(60, 170, 90), 4));
        if (k == 1) {
            p.drawLine(QPointF(29, y - 5), QPointF(39, y + 5));
            p.drawLine(QPointF(39, y - 5), QPointF(29, y + 5));
        } else {
            p.drawPolyline(QPolygonF() << QPointF(28, y) << QPointF(33, y + 5) << QPointF(41, y - 5));
        }
        p.setPen(thick(kMint, 4));
        p.drawLine(QPointF(48, y), QPointF(72, y));
    }
}

void iconWarningSign(QPainter &p, const QRectF &r)
{
    QPolygonF t;
    t << QPointF(r.center().x(), r.top()) << r.bottomRight() << r.bottomLeft();
    p.setPen(QPen(QColor(200, 40, 36), r.width() * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 210, 40));
    p.drawPolygon(t);
}

void iconProhibition(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(200, 40, 36), r.width() * 0.12));
    p.setBrush(Qt::white);
    p.drawEllipse(r.adjusted(r.width() * 0.06, r.width() * 0.06, -r.width() * 0.06, -r.width() * 0.06));
}

// A side view of a car in the icon grid, `body` its colour; `shape` changes the roof line a little
// so that the vehicle buttons can be told apart.
void iconCar(QPainter &p, const QColor &body, int shape = 0)
{
    QPainterPath car;
    car.moveTo(8, 66);
    car.lineTo(8, 54);
    car.quadTo(10, 48, 20, 47);
    car.lineTo(30, 46);
    const qreal roof = shape == 1 ? 28 : (shape == 2 ? 32 : 30);
    const qreal back = shape == 3 ? 68 : 72;
    car.quadTo(36, roof, 50, roof);
    car.lineTo(back - 6, roof);
    car.quadTo(back + 2, roof + 2, back + 8, 46);
    car.lineTo(88, 49);
    car.quadTo(94, 52, 93, 62);
    car.lineTo(92, 66);
    car.closeSubpath();
    p.setPen(QPen(body.darker(150), 2));
    p.setBrush(body);
    p.drawPath(car);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 210, 236));
    QPainterPath glass;
    glass.moveTo(34, 46);
    glass.quadTo(40, roof + 4, 50, roof + 4);
    glass.lineTo(back - 6, roof + 4);
    glass.quadTo(back, roof + 6, back + 3, 46);
    glass.closeSubpath();
    p.drawPath(glass);
    p.setBrush(body);
    p.drawRect(QRectF(55, roof + 2, 3, 16));
    for (qreal x : {26.0, 74.0}) {
        p.setBrush(QColor(30, 32, 36));
        p.drawEllipse(QPointF(x, 66), 10, 10);
        p.setBrush(QColor(190, 196, 204));
        p.drawEllipse(QPointF(x, 66), 4.5, 4.5);
    }
}

void iconLorry(QPainter &p)
{
    p.setPen(QPen(QColor(120, 124, 130), 2));
    p.setBrush(QColor(240, 242, 244));
    p.drawRect(QRectF(6, 22, 60, 40));
    p.setPen(QPen(kDeep.darker(140), 2));
    p.setBrush(kDeep);
    QPainterPath cab;
    cab.moveTo(68, 66);
    cab.lineTo(68, 30);
    cab.lineTo(86, 30);
    cab.quadTo(94, 34, 95, 50);
    cab.lineTo(95, 66);
    cab.closeSubpath();
    p.drawPath(cab);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 210, 236));
    p.drawRect(QRectF(78, 35, 12, 12));
    p.setBrush(QColor(50, 52, 56));
    p.drawRect(QRectF(6, 62, 90, 5));
    for (qreal x : {20.0, 36.0, 82.0}) {
        p.setBrush(QColor(30, 32, 36));
        p.drawEllipse(QPointF(x, 70), 8, 8);
        p.setBrush(QColor(190, 196, 204));
        p.drawEllipse(QPointF(x, 70), 3.5, 3.5);
    }
}

void iconBus(QPainter &p)
{
    p.setPen(QPen(kTeal.darker(150), 2));
    p.setBrush(kTeal);
    p.drawRoundedRect(QRectF(6, 26, 88, 40), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 218, 238));
    for (int k = 0; k < 5; ++k)
        p.drawRect(QRectF(12 + k * 14, 32, 11, 14));
    p.drawRect(QRectF(82, 32, 9, 20));
    p.setBrush(QColor(250, 210, 40));
    p.drawRect(QRectF(6, 52, 88, 3));
    for (qreal x : {24.0, 76.0}) {
        p.setBrush(QColor(30, 32, 36));
        p.drawEllipse(QPointF(x, 68), 8, 8);
        p.setBrush(QColor(190, 196, 204));
        p.drawEllipse(QPointF(x, 68), 3.5, 3.5);
    }
}

void iconTractor(QPainter &p)
{
    p.setPen(QPen(QColor(40, 110, 60), 2));
    p.setBrush(QColor(60, 150, 80));
    p.drawRect(QRectF(44, 44, 46, 16));
    p.drawRect(QRectF(20, 24, 28, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 210, 236));
    p.drawRect(QRectF(25, 29, 18, 14));
    p.setBrush(QColor(60, 60, 64));
    p.drawRect(QRectF(70, 32, 4, 12)); // exhaust
    p.setBrush(QColor(30, 32, 36));
    p.drawEllipse(QPointF(30, 66), 20, 20);
    p.drawEllipse(QPointF(80, 72), 12, 12);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(30, 66), 9, 9);
    p.drawEllipse(QPointF(80, 72), 5, 5);
}

void iconMotorcycle(QPainter &p)
{
    for (qreal x : {22.0, 78.0}) {
        p.setPen(QPen(QColor(30, 32, 36), 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, 68), 14, 14);
    }
    p.setPen(thick(QColor(60, 62, 66), 4));
    p.drawLine(QPointF(22, 68), QPointF(44, 50));
    p.drawLine(QPointF(78, 68), QPointF(66, 34));
    p.drawLine(QPointF(62, 30), QPointF(72, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 50, 44));
    QPainterPath tank;
    tank.moveTo(36, 48);
    tank.quadTo(48, 34, 66, 40);
    tank.lineTo(64, 54);
    tank.lineTo(40, 56);
    tank.closeSubpath();
    p.drawPath(tank);
    p.setBrush(QColor(40, 42, 46));
    p.drawRoundedRect(QRectF(24, 42, 20, 7), 3, 3);
    p.setBrush(QColor(150, 156, 164));
    p.drawRoundedRect(QRectF(42, 54, 20, 12), 3, 3);
}

void iconGauge(QPainter &p, const QString &value)
{
    p.setPen(thick(kDeep, 5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 54), 40, 40);
    for (int k = 0; k <= 8; ++k) {
        const qreal a = qDegreesToRadians(210.0 - k * 30);
        const QPointF d(std::cos(a), -std::sin(a));
        p.setPen(thick(k >= 7 ? QColor(210, 56, 48) : kTeal, 3));
        p.drawLine(QPointF(50, 54) + d * 30, QPointF(50, 54) + d * 36);
    }
    p.setPen(thick(QColor(230, 90, 40), 4));
    p.drawLine(QPointF(50, 54), QPointF(50, 54) + QPointF(std::cos(0.9), -std::sin(0.9)) * 28);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeep);
    p.drawEllipse(QPointF(50, 54), 5, 5);
    if (!value.isEmpty())
        text(p, QRectF(30, 66, 40, 20), value, 13, kDeep, Qt::AlignCenter, true);
}

void iconMore(QPainter &p)
{
    p.setPen(thick(kDeep, 5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 50), 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    for (int k = -1; k <= 1; ++k)
        p.drawEllipse(QPointF(50 + k * 20, 50), 7, 7);
}

void iconLicence(QPainter &p)
{
    p.setPen(thick(kDeep, 4));
    QLinearGradient g(10, 20, 90, 80);
    g.setColorAt(0, QColor(246, 222, 230));
    g.setColorAt(1, QColor(226, 236, 248));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(8, 22, 84, 56), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 186, 64));
    p.drawRoundedRect(QRectF(16, 40, 16, 13), 3, 3);
    p.setBrush(kDeep);
    p.drawEllipse(QPointF(80, 33), 6, 6);
    text(p, QRectF(40, 36, 48, 30), QStringLiteral("A B C"), 14, kDeep, Qt::AlignCenter, true);
    p.setPen(thick(kMint, 3));
    p.drawLine(QPointF(16, 66), QPointF(60, 66));
}

void iconBars(QPainter &p)
{
    p.setPen(thick(kDeep, 4));
    p.drawLine(QPointF(12, 88), QPointF(90, 88));
    p.drawLine(QPointF(12, 88), QPointF(12, 12));
    const qreal heights[] = {30, 52, 40, 66};
    const QColor cols[] = {kMint, kTeal, kMint, QColor(60, 170, 90)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
        p.setBrush(cols[k]);
        p.drawRoundedRect(QRectF(20 + k * 17, 86 - heights[k], 12, heights[k]), 2, 2);
    }
}

void iconUpdate(QPainter &p)
{
    p.setPen(thick(kTeal, 8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(16, 16, 68, 68), 40 * 16, 230 * 16);
    p.drawArc(QRectF(16, 16, 68, 68), 220 * 16, 70 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawPolygon(QPolygonF() << QPointF(80, 10) << QPointF(84, 40) << QPointF(56, 30));
    p.setPen(thick(kDeep, 7));
    p.drawLine(QPointF(50, 34), QPointF(50, 62));
    p.drawPolyline(QPolygonF() << QPointF(38, 52) << QPointF(50, 64) << QPointF(62, 52));
}

void iconInfo(QPainter &p)
{
    p.setPen(thick(kDeep, 5));
    p.setBrush(QColor(232, 242, 250));
    p.drawEllipse(QPointF(50, 50), 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(QPointF(50, 30), 6, 6);
    p.drawRoundedRect(QRectF(44, 42, 12, 34), 4, 4);
}

void iconPrinter(QPainter &p)
{
    p.setPen(thick(kDeep, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 10, 44, 30));
    p.setBrush(QColor(200, 214, 228));
    p.drawRoundedRect(QRectF(10, 36, 80, 36), 8, 8);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 58, 44, 32));
    p.setPen(thick(kMint, 3));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(34, 66 + k * 8), QPointF(66, 66 + k * 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 90));
    p.drawEllipse(QPointF(78, 46), 4, 4);
}

void iconDisk(QPainter &p)
{
    p.setPen(thick(kDeep, 4));
    p.setBrush(kTeal);
    QPainterPath body;
    body.moveTo(12, 12);
    body.lineTo(74, 12);
    body.lineTo(88, 26);
    body.lineTo(88, 88);
    body.lineTo(12, 88);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 12, 42, 26));
    p.drawRect(QRectF(22, 54, 56, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(kDeep);
    p.drawRect(QRectF(54, 16, 9, 18));
}

// A police officer's raised arm and white glove: directing traffic.
void iconDirecting(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(50, 22), 10, 11);
    p.setBrush(kDeep);
    p.drawRoundedRect(QRectF(38, 8, 24, 8), 3, 3);
    p.drawRoundedRect(QRectF(34, 34, 32, 42), 8, 8);
    p.setPen(thick(kDeep, 9));
    p.drawLine(QPointF(62, 40), QPointF(84, 16));
    p.drawLine(QPointF(38, 40), QPointF(20, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(86, 13), 6, 6);
    p.drawEllipse(QPointF(18, 65), 6, 6);
    p.setBrush(QColor(40, 44, 60));
    p.drawRect(QRectF(38, 74, 10, 20));
    p.drawRect(QRectF(52, 74, 10, 20));
}

void iconTicket(QPainter &p)
{
    p.setPen(thick(kDeep, 4));
    p.setBrush(Qt::white);
    QPainterPath paper;
    paper.moveTo(20, 8);
    paper.lineTo(80, 8);
    paper.lineTo(80, 88);
    for (int k = 0; k < 6; ++k)
        paper.lineTo(80 - k * 10 - 5, k % 2 ? 88 : 82);
    paper.lineTo(20, 88);
    paper.closeSubpath();
    p.drawPath(paper);
    p.setPen(thick(kMint, 3));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(30, 24 + k * 10), QPointF(70, 24 + k * 10));
    text(p, QRectF(20, 52, 60, 26), QStringLiteral("zł"), 22, QColor(200, 50, 44), Qt::AlignCenter, true);
}

void iconPoints(QPainter &p)
{
    p.setPen(thick(kDeep, 4));
    p.setBrush(QColor(232, 242, 250));
    p.drawRoundedRect(QRectF(10, 20, 80, 60), 10, 10);
    for (int k = 0; k < 6; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(k < 4 ? QColor(210, 56, 48) : QColor(190, 196, 204));
        p.drawEllipse(QPointF(22 + k * 11.2, 40), 4.5, 4.5);
    }
    text(p, QRectF(10, 48, 80, 28), QStringLiteral("pkt"), 18, kDeep, Qt::AlignCenter, true);
}

// The groups of the road signs, each shown by one typical shape.
enum class Group {
    Warning,
    Prohibition,
    Mandatory,
    Information,
    Direction,
    Supplementary,
    Plates,
    Additional,
    Markings,
    Lights
};

void iconSignGroup(QPainter &p, Group g)
{
    const QRectF r(14, 14, 72, 72);
    switch (g) {
    case Group::Warning:
        iconWarningSign(p, QRectF(10, 16, 80, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(47, 40, 6, 24));
        p.drawEllipse(QPointF(50, 72), 3.5, 3.5);
        break;
    case Group::Prohibition:
        iconProhibition(p, r);
        break;
    case Group::Mandatory:
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(30, 90, 180));
        p.drawEllipse(r);
        p.setPen(thick(Qt::white, 8));
        p.drawLine(QPointF(50, 72), QPointF(50, 32));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(50, 22) << QPointF(64, 40) << QPointF(36, 40));
        break;
    case Group::Information:
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(30, 90, 180));
        p.drawRoundedRect(r, 6, 6);
        text(p, r, QStringLiteral("P"), 52, Qt::white, Qt::AlignCenter, true);
        break;
    case Group::Direction:
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(40, 140, 80));
        p.drawRoundedRect(QRectF(8, 26, 84, 48), 6, 6);
        p.setPen(thick(Qt::white, 6));
        p.drawLine(QPointF(22, 50), QPointF(70, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(84, 50) << QPointF(68, 38) << QPointF(68, 62));
        break;
    case Group::Supplementary:
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(30, 90, 180));
        p.drawRoundedRect(QRectF(16, 10, 68, 80), 6, 6);
        p.setPen(thick(Qt::white, 6));
        p.drawLine(QPointF(36, 80), QPointF(36, 30));
        p.drawLine(QPointF(64, 80), QPointF(64, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (qreal x : {36.0, 64.0})
            p.drawPolygon(QPolygonF() << QPointF(x, 20) << QPointF(x + 9, 34) << QPointF(x - 9, 34));
        break;
    case Group::Plates:
        iconProhibition(p, QRectF(24, 4, 52, 52));
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(22, 62, 56, 28));
        text(p, QRectF(22, 62, 56, 28), QStringLiteral("100 m"), 14, QColor(30, 30, 30), Qt::AlignCenter, true);
        break;
    case Group::Additional:
        for (int k = 0; k < 3; ++k) {
            const QRectF post(14 + k * 26, 14 + k * 10, 18, 76 - k * 10);
            p.setPen(QPen(QColor(60, 60, 60), 2));
            p.setBrush(Qt::white);
            p.drawRect(post);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(210, 50, 44));
            for (int s = 0; s < 3 - k; ++s) {
                const qreal y = post.top() + 8 + s * 18;
                p.drawPolygon(QPolygonF() << QPointF(post.left(), y + 10) << QPointF(post.right(), y)
                                          << QPointF(post.right(), y + 8) << QPointF(post.left(), y + 18));
            }
        }
        break;
    case Group::Markings:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 96, 106));
        p.drawRoundedRect(QRectF(8, 8, 84, 84), 10, 10);
        p.setBrush(Qt::white);
        for (int k = 0; k < 5; ++k)
            p.drawRect(QRectF(16 + k * 15, 30, 9, 40));
        break;
    case Group::Lights:
        trafficLight(p, QRectF(32, 6, 36, 88));
        break;
    }
}

struct Icon
{
    const char *path;
    int w, h;
    std::function<void(QPainter &)> draw;
};

void artwork(ContentParts &parts, MediaRegistry &media)
{
    Q_UNUSED(parts);
    media.artwork(QStringLiteral("tlo.jpg"), QSize(1600, 1000), mainBackground);
    media.artwork(QStringLiteral("start_tlo.jpg"), QSize(939, 650), startBackground);
    media.artwork(QStringLiteral("logo.png"), QSize(360, 140),
                  [](QPainter &p, const QSize &s) { logo(p, QRectF(QPointF(0, 0), s)); });
    media.artwork(QStringLiteral("splash.png"), QSize(751, 462), splash);
    media.artwork(QStringLiteral("tytul.jpg"), QSize(480, 360), titlePicture);
    media.artwork(QStringLiteral("empty.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { placeholder(p, s, QStringLiteral("brak pytania"), false); });
    media.artwork(QStringLiteral("empty2.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { placeholder(p, s, QStringLiteral("Przeczytaj pytanie"), true); });
    media.artwork(QStringLiteral("testkoniecok.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { testEnd(p, s, true); });
    media.artwork(QStringLiteral("testkonieczle.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { testEnd(p, s, false); });
    media.artwork(QStringLiteral("redstar.png"), QSize(16, 16),
                  [](QPainter &p, const QSize &s) { star(p, s, QColor(220, 60, 50)); });
    media.artwork(QStringLiteral("greenstar.png"), QSize(16, 16),
                  [](QPainter &p, const QSize &s) { star(p, s, QColor(60, 170, 90)); });
    media.artwork(QStringLiteral("greystar.png"), QSize(16, 16),
                  [](QPainter &p, const QSize &s) { star(p, s, QColor(176, 182, 190)); });
    media.artwork(QStringLiteral("tak.png"), QSize(105, 105), tick);
    media.artwork(QStringLiteral("nie.png"), QSize(73, 73), cross);
    media.artwork(QStringLiteral("aktualizacje_tlo.jpg"), QSize(713, 377), windowBackground);
    media.artwork(QStringLiteral("oprogramie_tlo.jpg"), QSize(688, 380), windowBackground);
    media.artwork(QStringLiteral("statystyki_tlo.jpg"), QSize(939, 650), windowBackground);
    media.artwork(QStringLiteral("oprogramie.png"), QSize(344, 257), [](QPainter &p, const QSize &s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(QPointF(8, 8), s - QSize(16, 16)), 24, 24);
        logo(p, QRectF(24, 26, s.width() - 48, 110));
        roadBand(p, QRectF(40, 226, s.width() - 80, 14));
        p.save();
        p.translate(92, 112);
        p.scale(1.6, 1.6);
        iconCar(p, kTeal);
        p.restore();
    });

    const Icon icons[] = {
        {"aktualizacje.png", 137, 135, [](QPainter &p) { iconUpdate(p); }},
        {"menu_nauka.png", 64, 64, [](QPainter &p) { iconBook(p, false); }},
        {"menu_test.png", 64, 64, [](QPainter &p) { iconClipboard(p); }},
        {"menu_kodeks.png", 64, 64, [](QPainter &p) { iconBook(p, true); }},
        {"menu_pojazdy.png", 64, 64, [](QPainter &p) { iconCar(p, kTeal); }},
        {"menu_znaki.png", 64, 64, [](QPainter &p) { iconSignGroup(p, Group::Warning); }},
        {"menu_kategoria.png", 64, 64, [](QPainter &p) { iconLicence(p); }},
        {"menu_wiecej.png", 64, 64, [](QPainter &p) { iconMore(p); }},
        {"kategoria_a.png", 96, 96, [](QPainter &p) { iconMotorcycle(p); }},
        {"kategoria_b.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(200, 50, 44)); }},
        {"kategoria_c.png", 96, 96, [](QPainter &p) { iconLorry(p); }},
        {"kategoria_d.png", 96, 96, [](QPainter &p) { iconBus(p); }},
        {"kategoria_t.png", 96, 96, [](QPainter &p) { iconTractor(p); }},
        {"wiecej_statystyki.png", 96, 96, [](QPainter &p) { iconBars(p); }},
        {"wiecej_aktualizacje.png", 96, 96, [](QPainter &p) { iconUpdate(p); }},
        {"wiecej_oprogramie.png", 96, 96, [](QPainter &p) { iconInfo(p); }},
        {"raport_drukuj.png", 48, 48, [](QPainter &p) { iconPrinter(p); }},
        {"raport_zapisz.png", 48, 48, [](QPainter &p) { iconDisk(p); }},
        {"grupa_ostrzegawcze.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Warning); }},
        {"grupa_zakazu.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Prohibition); }},
        {"grupa_nakazu.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Mandatory); }},
        {"grupa_informacyjne.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Information); }},
        {"grupa_kierunku.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Direction); }},
        {"grupa_uzupelniajace.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Supplementary); }},
        {"grupa_tabliczki.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Plates); }},
        {"grupa_dodatkowe.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Additional); }},
        {"grupa_poziome.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Markings); }},
        {"grupa_swietlne.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Lights); }},
        // the five cars of the vehicle pages differ by colour and roof line
        {"pojazd_yaris.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(200, 50, 44), 1); }},
        {"pojazd_clio.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(40, 90, 170), 0); }},
        {"pojazd_grandepunto.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(236, 180, 40), 2); }},
        {"pojazd_micra.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(60, 150, 90), 3); }},
        {"pojazd_fabia.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(170, 176, 186), 0); }},
        {"pojazd_kontrolki.png", 96, 96, [](QPainter &p) { iconGauge(p, QString()); }},
        {"przepisy_kodeks.png", 96, 96, [](QPainter &p) { iconBook(p, true); }},
        {"przepisy_kierowanie.png", 96, 96, [](QPainter &p) { iconDirecting(p); }},
        {"przepisy_predkosci.png", 96, 96, [](QPainter &p) { iconGauge(p, QStringLiteral("km/h")); }},
        {"przepisy_mandaty.png", 96, 96, [](QPainter &p) { iconTicket(p); }},
        {"przepisy_punkty.png", 96, 96, [](QPainter &p) { iconPoints(p); }},
    };
    for (const Icon &icon : icons) {
        const auto draw = icon.draw;
        media.artwork(QString::fromLatin1(icon.path), QSize(icon.w, icon.h),
                      [draw](QPainter &p, const QSize &s) { onGrid(p, s, [&] { draw(p); }); });
    }
}

} // namespace

KWERDAL_CONTENT_PART("50-grafika", artwork);
