#include "kit/scenes.h"
#include "kit/paint.h"

#include "signs/signs_catalogue.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <functional>

namespace scene {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWidth = 480;
constexpr double kHeight = 360;
const QPointF kCentre(240, 180);
constexpr double kLane = 34;     // one lane from above, in pixels
constexpr double kPavement = 14; // pavement next to the road from above

using kit::sansPoints;

QColor glassColour()
{
    return QColor(45, 60, 78);
}

QColor indicatorColour()
{
    return QColor(255, 150, 0);
}

QColor beaconColour()
{
    return QColor(40, 110, 255);
}

void glow(QPainter &p, const QPointF &at, double radius, const QColor &colour)
{
    QRadialGradient g(at, radius);
    QColor inner = colour;
    inner.setAlpha(200);
    QColor outer = colour;
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

struct Size2
{
    double length;
    double width;
};

Size2 topSize(Vehicle v)
{
    switch (v) {
    case Vehicle::Car:
        return {46, 22};
    case Vehicle::Van:
        return {54, 24};
    case Vehicle::Lorry:
        return {84, 26};
    case Vehicle::Bus:
        return {94, 26};
    case Vehicle::Tram:
        return {150, 25};
    case Vehicle::Motorcycle:
        return {26, 10};
    case Vehicle::Moped:
        return {22, 9};
    case Vehicle::Bicycle:
        return {24, 9};
    case Vehicle::Tractor:
        return {40, 24};
    case Vehicle::CarWithTrailer:
        return {84, 22};
    case Vehicle::Ambulance:
        return {54, 24};
    case Vehicle::Police:
        return {48, 22};
    case Vehicle::FireEngine:
        return {84, 26};
    case Vehicle::Train:
        return {420, 30};
    }
    return {46, 22};
}

// The body of a passenger car from above, front up, centred on the origin.
void carBody(QPainter &p, double len, double w, const QColor &body)
{
    p.setPen(QPen(body.darker(170), 1.2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-w / 2, -len / 2, w, len), w * 0.32, w * 0.32);
    // The windscreen, the roof and the rear window.
    p.setPen(Qt::NoPen);
    p.setBrush(glassColour());
    QPolygonF screen;
    screen << QPointF(-w / 2 + 2, -len * 0.22) << QPointF(w / 2 - 2, -len * 0.22) << QPointF(w / 2 - 3.5, -len * 0.06)
           << QPointF(-w / 2 + 3.5, -len * 0.06);
    p.drawPolygon(screen);
    QPolygonF rear;
    rear << QPointF(-w / 2 + 3.5, len * 0.25) << QPointF(w / 2 - 3.5, len * 0.25) << QPointF(w / 2 - 2.5, len * 0.36)
         << QPointF(-w / 2 + 2.5, len * 0.36);
    p.drawPolygon(rear);
    p.setBrush(body.lighter(118));
    p.drawRoundedRect(QRectF(-w / 2 + 3.5, -len * 0.05, w - 7, len * 0.29), 2, 2);
    // Lamps: headlights in front, tail lights behind.
    p.setBrush(QColor(255, 250, 210));
    p.drawEllipse(QRectF(-w / 2 + 1.5, -len / 2 + 0.8, 5, 3));
    p.drawEllipse(QRectF(w / 2 - 6.5, -len / 2 + 0.8, 5, 3));
    p.setBrush(QColor(190, 20, 20));
    p.drawRect(QRectF(-w / 2 + 1.5, len / 2 - 2.6, 4.5, 2));
    p.drawRect(QRectF(w / 2 - 6, len / 2 - 2.6, 4.5, 2));
}

void boxBody(QPainter &p, double len, double w, double cab, const QColor &cabColour, const QColor &boxColour)
{
    p.setPen(QPen(cabColour.darker(170), 1.2));
    p.setBrush(cabColour);
    p.drawRoundedRect(QRectF(-w / 2, -len / 2, w, cab), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(glassColour());
    p.drawRect(QRectF(-w / 2 + 2, -len / 2 + 2.5, w - 4, 4));
    p.setPen(QPen(boxColour.darker(150), 1.2));
    p.setBrush(boxColour);
    p.drawRect(QRectF(-w / 2 + 0.5, -len / 2 + cab + 1.5, w - 1, len - cab - 1.5));
    p.setPen(QPen(boxColour.darker(125), 0.8));
    for (double y = -len / 2 + cab + 10; y < len / 2 - 4; y += 10)
        p.drawLine(QPointF(-w / 2 + 3, y), QPointF(w / 2 - 3, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 20, 20));
    p.drawRect(QRectF(-w / 2 + 1, len / 2 - 2.5, 4, 2));
    p.drawRect(QRectF(w / 2 - 5, len / 2 - 2.5, 4, 2));
}

void rider(QPainter &p, double y, const QColor &clothes, const QColor &helmet)
{
    p.setPen(QPen(clothes.darker(150), 0.8));
    p.setBrush(clothes);
    p.drawEllipse(QRectF(-7, y - 3.5, 14, 7));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(0, y - 0.5), 3.8, 3.8);
}

void beacons(QPainter &p, double y, double w, bool lit)
{
    for (double x : {-w / 2 + 4, w / 2 - 4}) {
        if (lit)
            glow(p, QPointF(x, y), 11, beaconColour());
        p.setPen(QPen(QColor(10, 30, 90), 0.8));
        p.setBrush(lit ? QColor(120, 180, 255) : QColor(30, 60, 140));
        p.drawEllipse(QPointF(x, y), 2.8, 2.8);
    }
}

void indicatorLamp(QPainter &p, const QPointF &at)
{
    glow(p, at, 8, indicatorColour());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    p.drawEllipse(at, 2.4, 2.4);
}

} // namespace

QColor grassColour()
{
    return QColor(118, 168, 88);
}

QColor asphaltColour()
{
    return QColor(104, 106, 110);
}

QColor pavementColour()
{
    return QColor(196, 192, 184);
}

QColor markingColour()
{
    return QColor(248, 248, 244);
}

QColor youColour()
{
    return QColor(214, 28, 28);
}

double vehicleLengthTop(Vehicle v)
{
    return topSize(v).length;
}

void drawVehicleTop(QPainter &p, Vehicle v, const QPointF &centre, double heading, const VehicleLook &look)
{
    const Size2 s = topSize(v);
    const double len = s.length;
    const double w = s.width;
    p.save();
    p.translate(centre);
    p.rotate(heading);
    // Two-wheelers are drawn a little larger than life so that they read at the picture's size.
    if (v == Vehicle::Bicycle || v == Vehicle::Motorcycle || v == Vehicle::Moped)
        p.scale(1.3, 1.3);
    // A soft shadow grounds the vehicle on the road.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(QRectF(-w / 2 + 1.5, -len / 2 + 2, w, len), 4, 4);
    switch (v) {
    case Vehicle::Car:
        carBody(p, len, w, look.body);
        break;
    case Vehicle::Police:
        carBody(p, len, w, QColor(236, 238, 242));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 50, 150));
        p.drawRect(QRectF(-w / 2, -len * 0.32, 2.2, len * 0.68));
        p.drawRect(QRectF(w / 2 - 2.2, -len * 0.32, 2.2, len * 0.68));
        p.setBrush(QColor(30, 30, 40));
        p.drawRect(QRectF(-w / 2 + 4, -1.5, w - 8, 3));
        beacons(p, 0, w - 2, look.beacons);
        break;
    case Vehicle::Van:
        boxBody(p, len, w, 15, look.body, look.body.lighter(125));
        break;
    case Vehicle::Ambulance:
        boxBody(p, len, w, 15, QColor(245, 245, 245), QColor(250, 250, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawRect(QRectF(-3, -len / 2 + 22, 6, 18));
        p.drawRect(QRectF(-9, -len / 2 + 28, 18, 6));
        p.setBrush(QColor(230, 200, 30));
        p.drawRect(QRectF(-w / 2 + 0.5, -len / 2 + 17, 2, len - 20));
        p.drawRect(QRectF(w / 2 - 2.5, -len / 2 + 17, 2, len - 20));
        beacons(p, -len / 2 + 15, w, look.beacons);
        break;
    case Vehicle::Lorry:
        boxBody(p, len, w, 18, look.body, QColor(222, 222, 214));
        break;
    case Vehicle::FireEngine:
        boxBody(p, len, w, 20, QColor(200, 20, 20), QColor(205, 30, 28));
        p.setPen(QPen(QColor(180, 180, 180), 2));
        p.drawLine(QPointF(-4, -len / 2 + 26), QPointF(-4, len / 2 - 6));
        p.drawLine(QPointF(4, -len / 2 + 26), QPointF(4, len / 2 - 6));
        for (double y = -len / 2 + 30; y < len / 2 - 6; y += 6)
            p.drawLine(QPointF(-4, y), QPointF(4, y));
        beacons(p, -len / 2 + 17, w, look.beacons);
        break;
    case Vehicle::Bus: {
        p.setPen(QPen(look.body.darker(170), 1.2));
        p.setBrush(look.body);
        p.drawRoundedRect(QRectF(-w / 2, -len / 2, w, len), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(glassColour());
        p.drawRect(QRectF(-w / 2 + 2, -len / 2 + 2, w - 4, 5));
        p.setBrush(look.body.lighter(115));
        p.drawRect(QRectF(-w / 2 + 4, -len / 2 + 10, w - 8, len - 16));
        p.setBrush(look.body.darker(115));
        p.drawRect(QRectF(-5, -len / 2 + 24, 10, 14));
        p.drawRect(QRectF(-5, len / 2 - 26, 10, 12));
        p.setBrush(QColor(190, 20, 20));
        p.drawRect(QRectF(-w / 2 + 1, len / 2 - 2.5, 4, 2));
        p.drawRect(QRectF(w / 2 - 5, len / 2 - 2.5, 4, 2));
        break;
    }
    case Vehicle::Tram: {
        const double seg = len / 3;
        for (int i = 0; i < 3; ++i) {
            const double y0 = -len / 2 + i * seg;
            p.setPen(QPen(QColor(120, 90, 10), 1.2));
            p.setBrush(look.body);
            p.drawRoundedRect(QRectF(-w / 2, y0 + (i ? 1.5 : 0), w, seg - 3), i == 0 || i == 2 ? 6 : 2, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(look.body.lighter(112));
            p.drawRect(QRectF(-w / 2 + 4, y0 + 6, w - 8, seg - 14));
        }
        p.setBrush(glassColour());
        p.drawRect(QRectF(-w / 2 + 2, -len / 2 + 1.5, w - 4, 4));
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.drawLine(QPointF(-7, -len / 2 + seg / 2), QPointF(7, -len / 2 + seg / 2 + 8));
        p.drawLine(QPointF(7, -len / 2 + seg / 2), QPointF(-7, -len / 2 + seg / 2 + 8));
        break;
    }
    case Vehicle::Motorcycle:
    case Vehicle::Moped: {
        p.setPen(QPen(QColor(25, 25, 25), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -len / 2), QPointF(0, len / 2));
        p.setPen(QPen(look.body.darker(160), 1));
        p.setBrush(look.body);
        p.drawEllipse(QRectF(-w / 2, -len / 2 + 4, w, len * 0.55));
        p.setPen(QPen(QColor(40, 40, 40), 1.6));
        p.drawLine(QPointF(-w / 2 - 2, -len / 2 + 5), QPointF(w / 2 + 2, -len / 2 + 5));
        rider(p, 2, QColor(50, 50, 60), look.body.lighter(130));
        break;
    }
    case Vehicle::Bicycle: {
        p.setPen(QPen(QColor(30, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -len / 2), QPointF(0, -len / 2 + 7));
        p.drawLine(QPointF(0, len / 2 - 7), QPointF(0, len / 2));
        p.setPen(QPen(look.body, 1.6));
        p.drawLine(QPointF(0, -len / 2 + 5), QPointF(0, len / 2 - 5));
        p.setPen(QPen(QColor(40, 40, 40), 1.6));
        p.drawLine(QPointF(-5, -len / 2 + 5), QPointF(5, -len / 2 + 5));
        rider(p, 2, look.body, QColor(250, 250, 250));
        break;
    }
    case Vehicle::Tractor: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(-w / 2 - 3, len / 2 - 16, 7, 15), 2, 2);
        p.drawRoundedRect(QRectF(w / 2 - 4, len / 2 - 16, 7, 15), 2, 2);
        p.drawRoundedRect(QRectF(-w / 2 + 1, -len / 2 + 2, 4, 8), 1, 1);
        p.drawRoundedRect(QRectF(w / 2 - 5, -len / 2 + 2, 4, 8), 1, 1);
        p.setPen(QPen(look.body.darker(160), 1));
        p.setBrush(look.body);
        p.drawRoundedRect(QRectF(-6, -len / 2, 12, len * 0.55), 3, 3);
        p.drawRoundedRect(QRectF(-w / 2 + 4, len / 2 - 20, w - 8, 18), 2, 2);
        p.setBrush(glassColour());
        p.drawRect(QRectF(-w / 2 + 6, len / 2 - 18, w - 12, 3));
        break;
    }
    case Vehicle::CarWithTrailer: {
        p.save();
        p.translate(0, -len / 2 + 23);
        carBody(p, 46, w, look.body);
        p.restore();
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(0, -len / 2 + 46), QPointF(0, -len / 2 + 54));
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        p.setBrush(QColor(170, 172, 176));
        p.drawRect(QRectF(-w / 2 + 1, -len / 2 + 54, w - 2, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 20, 20));
        p.drawRect(QRectF(-w / 2 + 2, len / 2 - 2.5, 4, 2));
        p.drawRect(QRectF(w / 2 - 6, len / 2 - 2.5, 4, 2));
        break;
    }
    case Vehicle::Train: {
        const int cars = 4;
        const double seg = len / cars;
        for (int i = 0; i < cars; ++i) {
            const double y0 = -len / 2 + i * seg;
            p.setPen(QPen(QColor(30, 40, 30), 1.2));
            p.setBrush(i == 0 ? QColor(210, 60, 30) : QColor(60, 110, 80));
            p.drawRoundedRect(QRectF(-w / 2, y0 + 2, w, seg - 4), i == 0 ? 8 : 3, 3);
            p.setPen(Qt::NoPen);
            p.setBrush(i == 0 ? QColor(230, 90, 60) : QColor(80, 130, 100));
            p.drawRect(QRectF(-w / 2 + 5, y0 + 10, w - 10, seg - 20));
        }
        p.setBrush(glassColour());
        p.drawRect(QRectF(-w / 2 + 3, -len / 2 + 4, w - 6, 5));
        p.setBrush(QColor(255, 250, 210));
        p.drawEllipse(QPointF(-w / 2 + 5, -len / 2 + 3), 2.5, 2.5);
        p.drawEllipse(QPointF(w / 2 - 5, -len / 2 + 3), 2.5, 2.5);
        break;
    }
    }
    if (look.brakeLights) {
        glow(p, QPointF(-w / 2 + 3, len / 2), 7, QColor(255, 0, 0));
        glow(p, QPointF(w / 2 - 3, len / 2), 7, QColor(255, 0, 0));
    }
    if (look.leftIndicator || look.hazard) {
        indicatorLamp(p, QPointF(-w / 2 + 1.5, -len / 2 + 2));
        indicatorLamp(p, QPointF(-w / 2 + 1.5, len / 2 - 2));
    }
    if (look.rightIndicator || look.hazard) {
        indicatorLamp(p, QPointF(w / 2 - 1.5, -len / 2 + 2));
        indicatorLamp(p, QPointF(w / 2 - 1.5, len / 2 - 2));
    }
    if (!look.label.isEmpty()) {
        // The label stays upright whichever way the vehicle faces.
        const QPointF at(0, v == Vehicle::Bicycle || v == Vehicle::Motorcycle || v == Vehicle::Moped ? len / 2 + 9 : 0);
        p.rotate(-heading);
        const QPointF c = QTransform().rotate(heading).map(at);
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(c, 8.5, 8.5);
        p.setFont(sansPoints(8.5, true));
        p.drawText(QRectF(c.x() - 9, c.y() - 9, 18, 18), Qt::AlignCenter, look.label);
    }
    p.restore();
}

void drawPedestrianTop(QPainter &p, const QPointF &centre, double heading, const QColor &clothes, double stride)
{
    p.save();
    p.translate(centre);
    p.rotate(heading);
    p.scale(1.3, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QRectF(-7, -4, 16, 10));
    // Legs show the step being taken.
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QRectF(-4.5, -3 - 4 * stride, 3.5, 6));
    p.drawEllipse(QRectF(1, -3 + 4 * stride, 3.5, 6));
    p.setPen(QPen(clothes.darker(160), 0.8));
    p.setBrush(clothes);
    p.drawEllipse(QRectF(-7.5, -3.5, 15, 7));
    p.setBrush(QColor(90, 60, 35));
    p.drawEllipse(QPointF(0, 0), 3.8, 3.8);
    p.restore();
}

void drawWarningTriangleTop(QPainter &p, const QPointF &centre, double heading)
{
    p.save();
    p.translate(centre);
    p.rotate(heading);
    QPolygonF t;
    t << QPointF(0, -8) << QPointF(8, 6) << QPointF(-8, 6);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.setBrush(QColor(255, 120, 120, 120));
    p.drawPolygon(t);
    p.restore();
}

void drawPathArrow(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    if (path.isEmpty())
        return;
    QColor c = colour;
    c.setAlpha(150);
    p.save();
    p.setPen(QPen(c, 7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Stop the line short of the tip so the head is not drawn over it.
    const double length = path.length();
    QPainterPath shaft;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double l = (length - 10) * i / steps;
        const QPointF pt = path.pointAtPercent(path.percentAtLength(qMax(0.0, l)));
        if (i == 0)
            shaft.moveTo(pt);
        else
            shaft.lineTo(pt);
    }
    p.drawPath(shaft);
    const QPointF tip = path.pointAtPercent(1);
    const double angle = path.angleAtPercent(1) * kPi / 180;
    const QPointF dir(std::cos(angle), -std::sin(angle));
    const QPointF normal(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * 14 + normal * 9 << tip - dir * 14 - normal * 9;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

void drawSign(QPainter &p, const QRectF &rect, const QString &code)
{
    drawRoadSign(p, rect, code);
}

void drawSignPost(QPainter &p, const QPointF &foot, const QStringList &codes, double size)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(foot + QPointF(1.5, 1.5), 3, 3);
    p.setBrush(QColor(120, 120, 125));
    p.drawEllipse(foot, 2.6, 2.6);
    double y = foot.y() - 4 - size * codes.size();
    for (const QString &code : codes) {
        drawSign(p, QRectF(foot.x() - size / 2, y, size, size), code);
        y += size;
    }
    p.restore();
}

void drawZebra(QPainter &p, const QPointF &centre, double heading, double roadWidth, double depth)
{
    p.save();
    p.translate(centre);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(markingColour());
    const double stripe = 6;
    for (double x = -roadWidth / 2 + 2; x + stripe <= roadWidth / 2 - 1; x += 2 * stripe)
        p.drawRect(QRectF(x, -depth / 2, stripe, depth));
    p.restore();
}

void drawCaption(QPainter &p, const QPointF &centre, const QString &text, double pointSize)
{
    p.save();
    const QFont f = sansPoints(pointSize, true);
    p.setFont(f);
    const QRectF box = p.fontMetrics().boundingRect(text).adjusted(-5, -2, 5, 2);
    const QRectF at(centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(), box.height());
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(at, 4, 4);
    p.setPen(QColor(20, 20, 20));
    p.drawText(at, Qt::AlignCenter, text);
    p.restore();
}

void drawDistance(QPainter &p, const QPointF &from, const QPointF &to, const QString &text)
{
    p.save();
    QLineF line(from, to);
    const QPointF n = QPointF(-line.dy(), line.dx()) / qMax(1.0, line.length()) * 6;
    p.setPen(QPen(QColor(255, 255, 255), 3.5));
    p.drawLine(line);
    p.setPen(QPen(QColor(20, 20, 20), 1.6));
    p.drawLine(line);
    p.drawLine(from - n, from + n);
    p.drawLine(to - n, to + n);
    p.restore();
    drawCaption(p, line.center(), text, 9.5);
}

// ---- traffic lights

void drawTrafficLight(QPainter &p, const QRectF &rect, Light light, bool greenArrowPlate)
{
    p.save();
    const double w = greenArrowPlate ? rect.width() * 0.62 : rect.width();
    const QRectF box(rect.left(), rect.top(), w, rect.height());
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(34, 34, 36));
    p.drawRoundedRect(box, w * 0.18, w * 0.18);
    const double d = qMin(w * 0.72, rect.height() / 3.4);
    const double gap = (rect.height() - 3 * d) / 4;
    const bool red = light == Light::Red || light == Light::RedYellow;
    const bool yellow = light == Light::Yellow || light == Light::RedYellow || light == Light::FlashingYellowOn;
    const bool green = light == Light::Green;
    const QColor on[3] = {QColor(255, 40, 25), QColor(255, 196, 0), QColor(30, 220, 90)};
    const QColor off[3] = {QColor(70, 25, 22), QColor(75, 62, 18), QColor(22, 62, 35)};
    const bool lit[3] = {red, yellow, green};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(box.center().x(), rect.top() + gap * (i + 1) + d * i + d / 2);
        if (lit[i])
            glow(p, c, d * 0.95, on[i]);
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(lit[i] ? on[i] : off[i]);
        p.drawEllipse(c, d / 2, d / 2);
    }
    if (greenArrowPlate) {
        // The plate is a sign, not a lamp: a green arrow on black, always visible.
        const double pw = rect.width() - w - 2;
        const QRectF plate(box.right() + 2, rect.top() + gap * 0.5, pw, d + gap);
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.setBrush(QColor(15, 15, 15));
        p.drawRect(plate);
        const double ah = plate.height() * 0.5;
        const QPointF c = plate.center();
        QPolygonF arrow;
        arrow << QPointF(c.x() - pw * 0.36, c.y() - ah * 0.18) << QPointF(c.x() + pw * 0.05, c.y() - ah * 0.18)
              << QPointF(c.x() + pw * 0.05, c.y() - ah * 0.5) << QPointF(c.x() + pw * 0.4, c.y())
              << QPointF(c.x() + pw * 0.05, c.y() + ah * 0.5) << QPointF(c.x() + pw * 0.05, c.y() + ah * 0.18)
              << QPointF(c.x() - pw * 0.36, c.y() + ah * 0.18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 200, 80));
        p.drawPolygon(arrow);
    }
    p.restore();
}

namespace {

void pictogramPerson(QPainter &p, const QPointF &c, double h, bool walking, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, h * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawEllipse(QPointF(c.x(), c.y() - h * 0.38), h * 0.09, h * 0.09);
    const QPointF neck(c.x(), c.y() - h * 0.25);
    const QPointF hip(c.x(), c.y() + h * 0.08);
    p.drawLine(neck, hip);
    if (walking) {
        p.drawLine(hip, QPointF(c.x() - h * 0.2, c.y() + h * 0.45));
        p.drawLine(hip, QPointF(c.x() + h * 0.16, c.y() + h * 0.45));
        p.drawLine(neck, QPointF(c.x() - h * 0.18, c.y() + h * 0.02));
        p.drawLine(neck, QPointF(c.x() + h * 0.18, c.y() - h * 0.02));
    } else {
        p.drawLine(hip, QPointF(c.x() - h * 0.06, c.y() + h * 0.45));
        p.drawLine(hip, QPointF(c.x() + h * 0.06, c.y() + h * 0.45));
        p.drawLine(neck, QPointF(c.x() - h * 0.1, c.y() + h * 0.1));
        p.drawLine(neck, QPointF(c.x() + h * 0.1, c.y() + h * 0.1));
    }
    p.restore();
}

} // namespace

void drawPedestrianLight(QPainter &p, const QRectF &rect, bool green, bool lit)
{
    p.save();
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(34, 34, 36));
    p.drawRoundedRect(rect, 4, 4);
    const double d = qMin(rect.width() * 0.8, rect.height() * 0.42);
    for (int i = 0; i < 2; ++i) {
        const QPointF c(rect.center().x(), rect.top() + rect.height() * (i == 0 ? 0.27 : 0.73));
        const bool on = lit && (i == 0 ? !green : green);
        const QColor colour = i == 0 ? QColor(255, 40, 25) : QColor(30, 220, 90);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(15, 15, 15));
        p.drawRect(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
        if (on)
            glow(p, c, d * 0.8, colour);
        pictogramPerson(p, c, d * 0.9, i == 1, on ? colour : colour.darker(380));
    }
    p.restore();
}

void drawCrossingLamps(QPainter &p, const QRectF &rect, int litLamp)
{
    p.save();
    const double d = qMin(rect.width() / 2.3, rect.height());
    for (int i = 0; i < 2; ++i) {
        const QPointF c(rect.left() + rect.width() * (i == 0 ? 0.25 : 0.75), rect.center().y());
        p.setPen(QPen(QColor(240, 240, 240), 1.2));
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(c, d / 2, d / 2);
        if (litLamp == i)
            glow(p, c, d * 0.9, QColor(255, 30, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(litLamp == i ? QColor(255, 45, 30) : QColor(80, 25, 22));
        p.drawEllipse(c, d * 0.32, d * 0.32);
    }
    p.restore();
}

// ---- the police officer

void drawOfficer(QPainter &p, const QRectF &rect, OfficerPose pose)
{
    p.save();
    const double u = rect.height() / 22;
    const double cx = rect.center().x();
    const double top = rect.top() + 2.5 * u;
    const bool side = pose == OfficerPose::SideArmsDown || pose == OfficerPose::SideArmsOut;
    const bool back = pose == OfficerPose::BackArmsDown || pose == OfficerPose::BackArmsOut;
    const QColor uniform(28, 38, 72);
    const QColor vest(205, 232, 40);
    const QColor reflective(215, 215, 220);
    const QColor skin(236, 200, 168);
    const QColor glove(250, 250, 250);
    const double halfTorso = side ? 1.5 * u : 2.5 * u;
    const double shoulderY = top + 4.6 * u;

    auto arm = [&](const QPointF &from, const QPointF &to) {
        p.setPen(QPen(uniform, 1.25 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        const QPointF d = (to - from) / qMax(0.001, QLineF(from, to).length());
        p.setPen(QPen(vest, 1.25 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from + d * 1.6 * u, from + d * 2.6 * u);
        p.setPen(QPen(QColor(120, 120, 120), 0.5));
        p.setBrush(glove);
        p.drawEllipse(to, 0.72 * u, 0.72 * u);
    };

    // Legs and shoes.
    p.setPen(Qt::NoPen);
    p.setBrush(uniform);
    if (side) {
        p.drawRect(QRectF(cx - 1.2 * u, top + 11 * u, 2.4 * u, 7.8 * u));
        p.setBrush(QColor(15, 15, 15));
        p.drawRoundedRect(QRectF(cx - 1.6 * u, top + 18.6 * u, 3.6 * u, 0.9 * u), 0.3 * u, 0.3 * u);
    } else {
        p.drawRect(QRectF(cx - 2.2 * u, top + 11 * u, 1.9 * u, 7.8 * u));
        p.drawRect(QRectF(cx + 0.3 * u, top + 11 * u, 1.9 * u, 7.8 * u));
        p.setBrush(QColor(15, 15, 15));
        p.drawRoundedRect(QRectF(cx - 2.4 * u, top + 18.6 * u, 2.3 * u, 0.9 * u), 0.3 * u, 0.3 * u);
        p.drawRoundedRect(QRectF(cx + 0.1 * u, top + 18.6 * u, 2.3 * u, 0.9 * u), 0.3 * u, 0.3 * u);
    }
    // The far arm in profile is hidden behind the body; draw it first.
    if (side && pose == OfficerPose::SideArmsDown)
        arm(QPointF(cx + 0.3 * u, shoulderY), QPointF(cx + 0.8 * u, top + 10.4 * u));
    // Torso with the high-visibility vest.
    p.setPen(QPen(uniform.darker(140), 0.6));
    p.setBrush(uniform);
    p.drawRoundedRect(QRectF(cx - halfTorso, top + 3.9 * u, 2 * halfTorso, 7.6 * u), 0.8 * u, 0.8 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(vest);
    p.drawRect(QRectF(cx - halfTorso + 0.15 * u, top + 4.5 * u, 2 * halfTorso - 0.3 * u, 6.4 * u));
    p.setBrush(reflective);
    p.drawRect(QRectF(cx - halfTorso + 0.15 * u, top + 8.1 * u, 2 * halfTorso - 0.3 * u, 0.55 * u));
    p.drawRect(QRectF(cx - halfTorso + 0.15 * u, top + 9.4 * u, 2 * halfTorso - 0.3 * u, 0.55 * u));
    if (!side) {
        p.setPen(QColor(25, 35, 80));
        QFont f = sansPoints(8, true);
        f.setPixelSize(qMax(3, int(back ? 0.85 * u : 0.6 * u)));
        p.setFont(f);
        const QRectF label = back ? QRectF(cx - halfTorso, top + 5.3 * u, 2 * halfTorso, 1.6 * u)
                                  : QRectF(cx - halfTorso, top + 5.0 * u, 2 * halfTorso, 1.0 * u);
        p.drawText(label, Qt::AlignCenter, QStringLiteral("POLICJA"));
    }
    // Head and the white cap of the traffic police.
    p.setPen(QPen(skin.darker(130), 0.5));
    p.setBrush(back ? QColor(80, 55, 35) : skin);
    p.drawEllipse(QPointF(cx, top + 2.4 * u), 1.45 * u, 1.6 * u);
    if (side) {
        p.setBrush(skin);
        p.drawEllipse(QPointF(cx - 0.9 * u, top + 2.6 * u), 0.55 * u, 0.7 * u);
    }
    p.setPen(QPen(QColor(160, 160, 160), 0.5));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(cx - 1.7 * u, top + 0.1 * u, 3.4 * u, 1.3 * u), 0.5 * u, 0.5 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    if (side)
        p.drawRect(QRectF(cx - 2.4 * u, top + 1.25 * u, 1.6 * u, 0.35 * u));
    else
        p.drawRect(QRectF(cx - 1.6 * u, top + 1.25 * u, 3.2 * u, 0.3 * u));
    if (!back && !side) {
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(QPointF(cx - 0.55 * u, top + 2.4 * u), 0.16 * u, 0.16 * u);
        p.drawEllipse(QPointF(cx + 0.55 * u, top + 2.4 * u), 0.16 * u, 0.16 * u);
    }
    // Arms.
    const QPointF leftShoulder(cx - halfTorso + 0.4 * u, shoulderY);
    const QPointF rightShoulder(cx + halfTorso - 0.4 * u, shoulderY);
    switch (pose) {
    case OfficerPose::FrontArmsDown:
    case OfficerPose::BackArmsDown:
        arm(leftShoulder, QPointF(cx - 3.2 * u, top + 10.6 * u));
        arm(rightShoulder, QPointF(cx + 3.2 * u, top + 10.6 * u));
        break;
    case OfficerPose::FrontArmsOut:
    case OfficerPose::BackArmsOut:
        arm(leftShoulder, QPointF(cx - 8.6 * u, shoulderY));
        arm(rightShoulder, QPointF(cx + 8.6 * u, shoulderY));
        break;
    case OfficerPose::SideArmsDown:
        arm(QPointF(cx - 0.2 * u, shoulderY), QPointF(cx - 0.6 * u, top + 10.6 * u));
        break;
    case OfficerPose::SideArmsOut:
        // In profile the outstretched arms point at the viewer and away: the near hand shows in front.
        p.setPen(QPen(uniform.darker(120), 1.4 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 0.2 * u, shoulderY), QPointF(cx - 0.9 * u, shoulderY + 1.2 * u));
        p.setPen(QPen(QColor(120, 120, 120), 0.5));
        p.setBrush(glove);
        p.drawEllipse(QPointF(cx - 0.9 * u, shoulderY + 1.3 * u), 0.95 * u, 0.95 * u);
        break;
    case OfficerPose::ArmRaised:
        arm(leftShoulder, QPointF(cx - 3.2 * u, top + 10.6 * u));
        arm(rightShoulder, QPointF(cx + 2.6 * u, top - 2.0 * u));
        break;
    }
    p.restore();
}

void drawOfficerTop(QPainter &p, const QPointF &centre, double facing, bool armsOut)
{
    p.save();
    p.translate(centre);
    p.rotate(facing);
    p.scale(1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawEllipse(QRectF(-9, -4, 20, 11));
    if (armsOut) {
        p.setPen(QPen(QColor(28, 38, 72), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-8, 0), QPointF(-20, 0));
        p.drawLine(QPointF(8, 0), QPointF(20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(-21, 0), 2.4, 2.4);
        p.drawEllipse(QPointF(21, 0), 2.4, 2.4);
    }
    p.setPen(QPen(QColor(110, 130, 20), 0.8));
    p.setBrush(QColor(205, 232, 40));
    p.drawEllipse(QRectF(-9, -4.5, 18, 9));
    p.setPen(QPen(QColor(150, 150, 150), 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 4.6, 4.6);
    // The visor shows which way he faces.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawChord(QRectF(-4.4, -7.4, 8.8, 7), 20 * 16, 140 * 16);
    p.restore();
}

// ---- the intersection from above

namespace {

double armAngle(Arm arm)
{
    switch (arm) {
    case Arm::South:
        return 0;
    case Arm::West:
        return 90;
    case Arm::North:
        return 180;
    case Arm::East:
        return 270;
    }
    return 0;
}

QTransform armTransform(Arm arm)
{
    return QTransform().translate(kCentre.x(), kCentre.y()).rotate(armAngle(arm)).translate(-kCentre.x(), -kCentre.y());
}

constexpr double kFar = 260; // how far off the picture the motion paths begin and end

// Where the front of a vehicle waits on the arm, in the frame of an approach from the south.
double waitingFront(const Crossroads &c, Arm arm)
{
    double front = kCentre.y() + kLane + 6;
    if (c.zebra[int(arm)])
        front += 34;
    return front;
}

// The whole way an actor drives, from far behind to far beyond, in picture coordinates.
QPainterPath motionPath(const Actor &a, double exitExtra)
{
    const double x = kCentre.x() + kLane / 2;
    QPainterPath path(QPointF(x, kHeight + kFar));
    path.lineTo(x, kCentre.y() + kLane);
    switch (a.turn) {
    case Turn::Straight:
        path.lineTo(x, kCentre.y() - kLane - exitExtra);
        break;
    case Turn::Right:
        path.quadTo(QPointF(x, kCentre.y() + kLane / 2), QPointF(kCentre.x() + kLane, kCentre.y() + kLane / 2));
        path.lineTo(kCentre.x() + kLane + exitExtra, kCentre.y() + kLane / 2);
        break;
    case Turn::Left:
        path.cubicTo(QPointF(x, kCentre.y() - kLane * 0.3), QPointF(kCentre.x() + kLane * 0.2, kCentre.y() - kLane / 2),
                     QPointF(kCentre.x() - kLane, kCentre.y() - kLane / 2));
        path.lineTo(kCentre.x() - kLane - exitExtra, kCentre.y() - kLane / 2);
        break;
    }
    return armTransform(a.from).map(path);
}

double headingAt(const QPainterPath &path, double percent)
{
    return 90 - path.angleAtPercent(qBound(0.0, percent, 1.0));
}

QPainterPath subPath(const QPainterPath &path, double from, double to)
{
    QPainterPath out;
    const int steps = qMax(8, int((to - from) / 4));
    for (int i = 0; i <= steps; ++i) {
        const double l = from + (to - from) * i / steps;
        const QPointF pt = path.pointAtPercent(path.percentAtLength(qBound(0.0, l, path.length())));
        if (i == 0)
            out.moveTo(pt);
        else
            out.lineTo(pt);
    }
    return out;
}

// Length along the motion path of the centre of the actor's waiting place.
double waitingLength(const Crossroads &c, const Actor &a)
{
    const double centreY = waitingFront(c, a.from) + vehicleLengthTop(a.vehicle) / 2 + a.back;
    return kHeight + kFar - centreY;
}

} // namespace

void drawTrack(QPainter &p, const QPainterPath &path)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(88, 88, 90), 16, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(150, 150, 155), 9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(92, 94, 98), 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

namespace {

QPainterPath roadCross(double halfWidth, double fillet)
{
    QPainterPath road;
    road.addRect(QRectF(kCentre.x() - halfWidth, -10, 2 * halfWidth, kHeight + 20));
    road.addRect(QRectF(-10, kCentre.y() - halfWidth, kWidth + 20, 2 * halfWidth));
    road.setFillRule(Qt::WindingFill);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            const QPointF corner(kCentre.x() + sx * halfWidth, kCentre.y() + sy * halfWidth);
            QPainterPath square;
            square.addRect(
                QRectF(corner.x() - (sx < 0 ? fillet : 0), corner.y() - (sy < 0 ? fillet : 0), fillet, fillet));
            QPainterPath circle;
            circle.addEllipse(QPointF(corner.x() + sx * fillet, corner.y() + sy * fillet), fillet, fillet);
            road = road.united(square.subtracted(circle));
        }
    return road.simplified();
}

void drawRoof(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRect(r.translated(4, 4));
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawRect(r);
    p.setPen(QPen(colour.darker(125), 1.5));
    if (r.width() > r.height())
        p.drawLine(QPointF(r.left() + 6, r.center().y()), QPointF(r.right() - 6, r.center().y()));
    else
        p.drawLine(QPointF(r.center().x(), r.top() + 6), QPointF(r.center().x(), r.bottom() - 6));
}

void drawTree(QPainter &p, const QPointF &c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(c + QPointF(3, 3), r, r);
    p.setPen(QPen(QColor(40, 90, 40), 1));
    p.setBrush(QColor(62, 122, 58));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(88, 150, 78));
    p.drawEllipse(c + QPointF(-r * 0.25, -r * 0.25), r * 0.5, r * 0.5);
}

// Shark's teeth across the lane where drivers give way.
void drawGiveWayLine(QPainter &p, double x0, double x1, double y)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(markingColour());
    for (double x = x0 + 2; x + 7 <= x1; x += 10) {
        QPolygonF t;
        t << QPointF(x, y) << QPointF(x + 7, y) << QPointF(x + 3.5, y + 8);
        p.drawPolygon(t);
    }
    p.restore();
}

void dashedLine(QPainter &p, const QPointF &a, const QPointF &b, double dash = 14, double gap = 10, double width = 2.5)
{
    p.save();
    QPen pen(markingColour(), width, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({dash / width, gap / width});
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

} // namespace

QPainterPath actorPath(const Crossroads &c, const Actor &a)
{
    const QPainterPath whole = motionPath(a, 40);
    const double centre = waitingLength(c, a) + a.travel;
    return subPath(whole, centre + vehicleLengthTop(a.vehicle) / 2 + 4, whole.length());
}

QPointF actorPosition(const Crossroads &c, const Actor &a, double *heading)
{
    const QPainterPath whole = motionPath(a, kFar);
    const double l = qBound(0.0, waitingLength(c, a) + a.travel, whole.length());
    const double percent = whole.percentAtLength(l);
    if (heading)
        *heading = headingAt(whole, percent);
    return whole.pointAtPercent(percent);
}

void drawCrossroads(QPainter &p, const Crossroads &c)
{
    p.save();
    p.fillRect(QRectF(0, 0, kWidth, kHeight), grassColour());
    const double pave = c.builtUp ? kPavement : 4;
    p.setPen(Qt::NoPen);
    p.setBrush(c.builtUp ? pavementColour() : QColor(150, 150, 140));
    p.drawPath(roadCross(kLane + pave, 16));
    if (c.builtUp) {
        const QColor roofs[4] = {QColor(178, 92, 64), QColor(150, 150, 156), QColor(170, 110, 70), QColor(140, 84, 70)};
        drawRoof(p, QRectF(318, 252, 150, 96), roofs[0]);
        drawRoof(p, QRectF(14, 252, 150, 96), roofs[1]);
        drawRoof(p, QRectF(14, 12, 150, 96), roofs[2]);
        drawRoof(p, QRectF(318, 12, 150, 96), roofs[3]);
    } else {
        for (const QPointF &t : {QPointF(360, 280), QPointF(420, 320), QPointF(90, 60), QPointF(40, 110),
                                 QPointF(110, 300), QPointF(400, 60)})
            drawTree(p, t, 16);
    }
    p.setBrush(asphaltColour());
    p.drawPath(roadCross(kLane, 16));

    // Centre lines on every arm, none inside the intersection.
    const double edge = kLane + 4;
    dashedLine(p, QPointF(kCentre.x(), 0), QPointF(kCentre.x(), kCentre.y() - edge));
    dashedLine(p, QPointF(kCentre.x(), kHeight), QPointF(kCentre.x(), kCentre.y() + edge));
    dashedLine(p, QPointF(0, kCentre.y()), QPointF(kCentre.x() - edge, kCentre.y()));
    dashedLine(p, QPointF(kWidth, kCentre.y()), QPointF(kCentre.x() + edge, kCentre.y()));

    if (c.tramNorthSouth)
        for (double x : {kCentre.x() - kLane / 2, kCentre.x() + kLane / 2}) {
            QPainterPath track(QPointF(x, -20));
            track.lineTo(x, kHeight + 20);
            drawTrack(p, track);
        }
    if (c.tramEastWest)
        for (double y : {kCentre.y() - kLane / 2, kCentre.y() + kLane / 2}) {
            QPainterPath track(QPointF(-20, y));
            track.lineTo(kWidth + 20, y);
            drawTrack(p, track);
        }
    for (const Actor &a : c.actors)
        if (a.vehicle == Vehicle::Tram && a.turn != Turn::Straight)
            drawTrack(p, motionPath(a, kFar));

    for (int arm = 0; arm < 4; ++arm) {
        const QTransform t = armTransform(Arm(arm));
        p.save();
        p.setTransform(t, true);
        const bool minor = (c.control == Control::MainNorthSouth && (arm == int(Arm::West) || arm == int(Arm::East))) ||
                           (c.control == Control::MainEastWest && (arm == int(Arm::South) || arm == int(Arm::North)));
        if (c.zebra[arm])
            drawZebra(p, QPointF(kCentre.x(), kCentre.y() + kLane + 8 + 13), 0, 2 * kLane);
        if (minor && c.signsShown && !c.stopSign)
            drawGiveWayLine(p, kCentre.x() + 1, kCentre.x() + kLane, kCentre.y() + kLane + 2);
        if ((minor && c.signsShown && c.stopSign) || c.control == Control::Lights) {
            p.setPen(QPen(markingColour(), 4));
            const double y = waitingFront(c, Arm(arm)) - 3;
            p.drawLine(QPointF(kCentre.x() + 1, y), QPointF(kCentre.x() + kLane, y));
        }
        p.restore();
    }

    if (c.bikeLaneSouth) {
        // A cycle path on the right of the learner's approach, over the east arm on a cycle crossing.
        const double x0 = kCentre.x() + kLane + 1;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 70, 60));
        p.drawRect(QRectF(x0, -10, 12, kHeight + 20));
        p.setBrush(markingColour());
        for (double y = kCentre.y() - kLane + 1; y < kCentre.y() + kLane; y += 8) {
            p.drawRect(QRectF(x0 - 3, y, 3, 4));
            p.drawRect(QRectF(x0 + 12, y, 3, 4));
        }
        drawSignPost(p, QPointF(x0 + 22, kCentre.y() + kLane + 64), {QStringLiteral("C-13")}, 24);
    }

    // Posts on the right of every approach.
    for (int arm = 0; arm < 4; ++arm) {
        const QPointF foot = armTransform(Arm(arm)).map(QPointF(kCentre.x() + kLane + 22, kCentre.y() + kLane + 30));
        QStringList codes;
        const bool minor = (c.control == Control::MainNorthSouth && (arm == int(Arm::West) || arm == int(Arm::East))) ||
                           (c.control == Control::MainEastWest && (arm == int(Arm::South) || arm == int(Arm::North)));
        const bool major =
            (c.control == Control::MainNorthSouth && !minor) || (c.control == Control::MainEastWest && !minor);
        if (c.signsShown && minor)
            codes << (c.stopSign ? QStringLiteral("B-20") : QStringLiteral("A-7"));
        if (c.signsShown && major)
            codes << QStringLiteral("D-1");
        codes << c.extraSigns[arm];
        if (c.control == Control::Lights) {
            const bool arrowPlate = arm == int(Arm::South) && c.greenArrowSouth;
            const QRectF r(foot.x() - (arrowPlate ? 11 : 7), foot.y() - 40, arrowPlate ? 24 : 14, 36);
            drawTrafficLight(p, r, c.lights[arm], arrowPlate);
            if (!codes.isEmpty())
                drawSignPost(p, foot + QPointF(18, 0), codes, 24);
        } else if (!codes.isEmpty()) {
            drawSignPost(p, foot, codes, 28);
        }
    }

    if (c.control == Control::Lights) {
        // The learner's own signal once more, large enough to read at a glance.
        const bool plate = c.greenArrowSouth;
        const QRectF box(plate ? 392 : 410, 236, plate ? 80 : 62, 116);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(255, 255, 255, 225));
        p.drawRoundedRect(box, 6, 6);
        drawTrafficLight(p, QRectF(box.left() + 12, box.top() + 8, plate ? 58 : 38, 100), c.lights[int(Arm::South)],
                         plate);
    }
    for (const Actor &a : c.actors)
        if (a.arrow)
            drawPathArrow(p, actorPath(c, a), a.look.body);
    for (const Actor &a : c.actors) {
        double heading = 0;
        const QPointF at = actorPosition(c, a, &heading);
        drawVehicleTop(p, a.vehicle, at, heading, a.look);
    }
    for (const Walker &w : c.walkers) {
        const QPointF local(kCentre.x() + kLane - w.across * 2 * kLane, kCentre.y() + kLane + 21);
        drawPedestrianTop(p, armTransform(w.arm).map(local), armAngle(w.arm) + (w.towardsLeft ? 270 : 90), w.clothes,
                          0.6);
    }
    if (c.officer)
        drawOfficerTop(p, kCentre, c.officerFacing, c.officerArmsOut);
    p.restore();
}

// ---- the roundabout

namespace {

constexpr double kIsland = 50;

double ringOuter(bool twoLanes)
{
    return twoLanes ? 112 : 100;
}

double armCompass(Arm arm)
{
    switch (arm) {
    case Arm::South:
        return 0;
    case Arm::East:
        return 90;
    case Arm::North:
        return 180;
    case Arm::West:
        return 270;
    }
    return 0;
}

double laneRadius(bool inner, bool twoLanes)
{
    if (!twoLanes)
        return (kIsland + ringOuter(false)) / 2;
    return inner ? kIsland + 15 : ringOuter(true) - 16;
}

QPointF compassPoint(double angle, double r)
{
    const double a = angle * kPi / 180;
    return QPointF(kCentre.x() + r * std::sin(a), kCentre.y() + r * std::cos(a));
}

} // namespace

QPointF ringPoint(double angle, bool innerLane, bool twoLanes, double *heading)
{
    if (heading)
        *heading = 90 - angle;
    return compassPoint(angle, laneRadius(innerLane, twoLanes));
}

QPainterPath ringRoute(Arm from, Arm to, bool innerLane, bool twoLanes, double lead, double tail)
{
    const double r = laneRadius(innerLane, twoLanes);
    const double outer = ringOuter(twoLanes);
    const double offset = kLane / 2;
    const double entryAngle = armCompass(from) + std::asin(offset / r) * 180 / kPi;
    double exitAngle = armCompass(to) - std::asin(offset / r) * 180 / kPi;
    while (exitAngle <= entryAngle + 1)
        exitAngle += 360;
    // The entry lane runs parallel to the arm, offset to the right of the arriving driver.
    const double a = armCompass(from) * kPi / 180;
    const QPointF out(std::sin(a), std::cos(a));
    const QPointF right(std::cos(a), -std::sin(a));
    const double entryDistance = std::sqrt(outer * outer - offset * offset);
    QPainterPath path(kCentre + out * (entryDistance + lead) + right * offset);
    path.lineTo(kCentre + out * entryDistance + right * offset);
    for (double angle = entryAngle; angle < exitAngle; angle += 3)
        path.lineTo(compassPoint(angle, r));
    path.lineTo(compassPoint(exitAngle, r));
    const double b = armCompass(to) * kPi / 180;
    const QPointF outB(std::sin(b), std::cos(b));
    const QPointF leftB(-std::cos(b), std::sin(b));
    path.lineTo(kCentre + outB * entryDistance + leftB * offset);
    path.lineTo(kCentre + outB * (outer + tail) + leftB * offset);
    return path;
}

QPointF ringEntryPosition(Arm arm, double length, bool twoLanes, double *heading)
{
    const double outer = ringOuter(twoLanes);
    const double offset = kLane / 2;
    const double a = armCompass(arm) * kPi / 180;
    const QPointF out(std::sin(a), std::cos(a));
    const QPointF right(std::cos(a), -std::sin(a));
    if (heading)
        *heading = armAngle(arm);
    return kCentre + out * (std::sqrt(outer * outer - offset * offset) + 8 + length / 2) + right * offset;
}

void drawRoundabout(QPainter &p, const Roundabout &r)
{
    p.save();
    p.fillRect(QRectF(0, 0, kWidth, kHeight), grassColour());
    const double outer = ringOuter(r.twoLanes);
    for (const QPointF &t : {QPointF(400, 300), QPointF(440, 250), QPointF(70, 60), QPointF(40, 300), QPointF(420, 50)})
        drawTree(p, t, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 140));
    p.drawEllipse(kCentre, outer + 4, outer + 4);
    p.drawRect(QRectF(kCentre.x() - kLane - 4, -10, 2 * kLane + 8, kHeight + 20));
    p.drawRect(QRectF(-10, kCentre.y() - kLane - 4, kWidth + 20, 2 * kLane + 8));
    p.setBrush(asphaltColour());
    p.drawEllipse(kCentre, outer, outer);
    p.drawRect(QRectF(kCentre.x() - kLane, -10, 2 * kLane, kHeight + 20));
    p.drawRect(QRectF(-10, kCentre.y() - kLane, kWidth + 20, 2 * kLane));
    // Splitter islands between the entry and the exit of every arm.
    for (int arm = 0; arm < 4; ++arm) {
        p.save();
        p.setTransform(armTransform(Arm(arm)), true);
        QPolygonF island;
        island << QPointF(kCentre.x() - 3, kCentre.y() + outer + 8) << QPointF(kCentre.x() + 3, kCentre.y() + outer + 8)
               << QPointF(kCentre.x() + 3, kCentre.y() + outer + 44) << QPointF(kCentre.x(), kCentre.y() + outer + 52)
               << QPointF(kCentre.x() - 3, kCentre.y() + outer + 44);
        p.setPen(QPen(markingColour(), 1.5));
        p.setBrush(pavementColour());
        p.drawPolygon(island);
        dashedLine(p, QPointF(kCentre.x(), kCentre.y() + outer + 56), QPointF(kCentre.x(), kHeight + 200));
        if (r.giveWaySigns)
            drawGiveWayLine(p, kCentre.x() + 4, kCentre.x() + kLane,
                            kCentre.y() + std::sqrt(outer * outer - kLane * kLane / 4.0) + 1);
        p.restore();
    }
    if (r.twoLanes) {
        QPen pen(markingColour(), 2.2, Qt::CustomDashLine);
        pen.setDashPattern({5, 4});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const double mid = (kIsland + outer) / 2;
        p.drawEllipse(kCentre, mid, mid);
    }
    // The island.
    p.setPen(QPen(QColor(200, 200, 196), 4));
    p.setBrush(grassColour().darker(105));
    p.drawEllipse(kCentre, kIsland, kIsland);
    drawTree(p, kCentre + QPointF(-12, -8), 14);
    drawTree(p, kCentre + QPointF(14, 10), 11);
    for (int arm = 0; arm < 4; ++arm) {
        const QPointF foot = armTransform(Arm(arm)).map(QPointF(kCentre.x() + kLane + 22, kCentre.y() + outer + 22));
        QStringList codes{QStringLiteral("C-12")};
        if (r.giveWaySigns)
            codes << QStringLiteral("A-7");
        drawSignPost(p, foot, codes, 24);
    }
    const QColor arrowColour = r.actors.isEmpty() ? r.arrowColour : r.actors.first().look.body;
    for (const QPainterPath &path : r.arrows)
        drawPathArrow(p, path, arrowColour);
    for (const RingActor &a : r.actors) {
        double heading = 0;
        const QPointF at = a.onRing ? ringPoint(a.angle, a.innerLane, r.twoLanes, &heading)
                                    : ringEntryPosition(a.arm, vehicleLengthTop(a.vehicle), r.twoLanes, &heading);
        drawVehicleTop(p, a.vehicle, at, heading, a.look);
    }
    p.restore();
}

// ---- a straight road from above

namespace {

double median(const StraightRoad &r)
{
    return r.dualCarriageway ? 18 : 0;
}

void drawHalfBarrier(QPainter &p, const QPointF &pivot, double direction, double length, double down)
{
    // Seen from above a raised barrier is short; lowering it swings it over the lane.
    const double shown = length * std::sin(down * kPi / 180);
    const QPointF end = pivot + QPointF(0, direction * qMax(4.0, shown));
    p.save();
    p.setPen(QPen(QColor(240, 240, 240), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(pivot, end);
    QPen red(QColor(210, 20, 20), 5, Qt::CustomDashLine, Qt::FlatCap);
    red.setDashPattern({1.6, 1.6});
    p.setPen(red);
    p.drawLine(pivot, end);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(pivot.x() - 5, pivot.y() - 5, 10, 10));
    p.restore();
}

} // namespace

double lowerEdge(const StraightRoad &r)
{
    return kCentre.y() + median(r) / 2 + kLane * r.lanesRight;
}

double upperEdge(const StraightRoad &r)
{
    return kCentre.y() - median(r) / 2 - kLane * r.lanesLeft;
}

double laneY(const StraightRoad &r, int lane)
{
    if (lane >= 0)
        return lowerEdge(r) - kLane / 2 - kLane * lane;
    return kCentre.y() - median(r) / 2 - kLane / 2 - kLane * (-lane - 1);
}

void drawStraightRoad(QPainter &p, const StraightRoad &r)
{
    p.save();
    p.fillRect(QRectF(0, 0, kWidth, kHeight), grassColour());
    const double lo = lowerEdge(r);
    const double up = upperEdge(r);
    const double shoulder = r.hardShoulder ? 22 : 0;
    if (r.builtUp) {
        p.setPen(Qt::NoPen);
        p.setBrush(pavementColour());
        p.drawRect(QRectF(-10, up - 20, kWidth + 20, 20));
        p.drawRect(QRectF(-10, lo, kWidth + 20, 20));
        const QColor roofs[3] = {QColor(178, 92, 64), QColor(150, 150, 156), QColor(170, 110, 70)};
        for (int i = 0; i < 5; ++i) {
            drawRoof(p, QRectF(8 + i * 96, up - 20 - 80, 80, 70), roofs[i % 3]);
            drawRoof(p, QRectF(8 + i * 96 + 40, lo + 28, 80, 70), roofs[(i + 1) % 3]);
        }
    } else {
        for (int i = 0; i < 6; ++i) {
            drawTree(p, QPointF(30 + i * 86, up - shoulder - 34), 14);
            drawTree(p, QPointF(70 + i * 86, lo + shoulder + 34), 14);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(asphaltColour());
    const double endX = r.endingLaneAt >= 0 ? r.endingLaneAt : kWidth + 20;
    if (r.endingLaneAt >= 0) {
        p.drawRect(QRectF(-10, up - shoulder, kWidth + 20, lo - kLane - up + 2 * shoulder));
        QPolygonF ending;
        ending << QPointF(-10, lo - kLane) << QPointF(-10, lo) << QPointF(endX - 90, lo) << QPointF(endX, lo - kLane);
        p.drawPolygon(ending);
    } else {
        p.drawRect(QRectF(-10, up - shoulder, kWidth + 20, lo - up + 2 * shoulder));
    }
    if (r.dualCarriageway) {
        p.setBrush(grassColour());
        p.drawRect(QRectF(-10, kCentre.y() - median(r) / 2 + 3, kWidth + 20, median(r) - 6));
        p.setPen(QPen(QColor(170, 170, 175), 2));
        p.drawLine(QPointF(-10, kCentre.y()), QPointF(kWidth + 10, kCentre.y()));
    }
    // Markings.
    p.setPen(QPen(markingColour(), 2.5));
    if (!r.builtUp || r.hardShoulder) {
        p.drawLine(QPointF(-10, up + 1.5), QPointF(kWidth + 10, up + 1.5));
        if (r.endingLaneAt < 0)
            p.drawLine(QPointF(-10, lo - 1.5), QPointF(kWidth + 10, lo - 1.5));
    }
    if (r.dualCarriageway) {
        p.drawLine(QPointF(-10, kCentre.y() - median(r) / 2 - 1.5),
                   QPointF(kWidth + 10, kCentre.y() - median(r) / 2 - 1.5));
        p.drawLine(QPointF(-10, kCentre.y() + median(r) / 2 + 1.5),
                   QPointF(kWidth + 10, kCentre.y() + median(r) / 2 + 1.5));
    } else if (r.lanesLeft == 0) {
        // A one-way road: its upper edge is a kerb or an edge line, not a centre line.
        if (!r.builtUp)
            p.drawLine(QPointF(-10, kCentre.y() + 1.5), QPointF(kWidth + 10, kCentre.y() + 1.5));
    } else if (r.solidCentre) {
        p.drawLine(QPointF(-10, kCentre.y()), QPointF(kWidth + 10, kCentre.y()));
    } else {
        dashedLine(p, QPointF(-10, kCentre.y()), QPointF(kWidth + 10, kCentre.y()), 16, 12);
    }
    for (int lane = 1; lane < r.lanesRight; ++lane) {
        const double y = lo - kLane * lane;
        const double stop = lane == 1 && r.endingLaneAt >= 0 ? r.endingLaneAt - 90 : kWidth + 10;
        dashedLine(p, QPointF(-10, y), QPointF(stop, y), 12, 12, 2);
    }
    for (int lane = 1; lane < r.lanesLeft; ++lane)
        dashedLine(p, QPointF(-10, up + kLane * lane), QPointF(kWidth + 10, up + kLane * lane), 12, 12, 2);
    if (r.zebraAt >= 0)
        drawZebra(p, QPointF(r.zebraAt, (up + lo) / 2), 90, lo - up, 28);
    if (r.bikeCrossingAt >= 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 70, 60));
        p.drawRect(QRectF(r.bikeCrossingAt - 8, up, 16, lo - up));
        p.setBrush(markingColour());
        for (double y = up + 1; y < lo; y += 8) {
            p.drawRect(QRectF(r.bikeCrossingAt - 11, y, 3, 4));
            p.drawRect(QRectF(r.bikeCrossingAt + 8, y, 3, 4));
        }
    }
    if (r.busBayAt >= 0) {
        QPolygonF bay;
        bay << QPointF(r.busBayAt, lo) << QPointF(r.busBayAt + 30, lo + 26) << QPointF(r.busBayAt + 130, lo + 26)
            << QPointF(r.busBayAt + 160, lo);
        p.setPen(Qt::NoPen);
        p.setBrush(asphaltColour());
        p.drawPolygon(bay);
        QPen pen(markingColour(), 2, Qt::CustomDashLine);
        pen.setDashPattern({4, 3});
        p.setPen(pen);
        p.drawLine(QPointF(r.busBayAt, lo), QPointF(r.busBayAt + 160, lo));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(160, 190, 210, 200));
        p.drawRect(QRectF(r.busBayAt + 60, lo + 30, 50, 10));
        drawSignPost(p, QPointF(r.busBayAt + 126, lo + 34), {QStringLiteral("D-15")}, 22);
    }
    if (r.railwayAt >= 0) {
        const double x = r.railwayAt;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 135, 115));
        p.drawRect(QRectF(x - 22, -10, 44, up - shoulder + 10));
        p.drawRect(QRectF(x - 22, lo + shoulder, 44, kHeight - lo));
        p.setBrush(QColor(110, 84, 60));
        for (double y = -6; y < kHeight; y += 9)
            if (y < up - shoulder - 4 || y > lo + shoulder)
                p.drawRect(QRectF(x - 17, y, 34, 4));
        p.setBrush(QColor(120, 120, 118));
        p.drawRect(QRectF(x - 15, up - shoulder, 30, lo - up + 2 * shoulder));
        p.setPen(QPen(QColor(70, 70, 75), 2.5));
        p.drawLine(QPointF(x - 8, -10), QPointF(x - 8, kHeight + 10));
        p.drawLine(QPointF(x + 8, -10), QPointF(x + 8, kHeight + 10));
        const double down = r.barriersDown ? 90 : r.barrierAngle;
        drawHalfBarrier(p, QPointF(x - 40, lo + 10), -1, kLane * r.lanesRight + 6, down);
        drawHalfBarrier(p, QPointF(x + 40, up - 10), 1, kLane * r.lanesLeft + 6, down);
        drawSignPost(p, QPointF(x - 58, lo + 16), {QStringLiteral("G-3")}, 26);
        drawSignPost(p, QPointF(x + 58, up - 12), {QStringLiteral("G-3")}, 26);
    }
    p.restore();
}

// ---- the view through the windscreen

namespace {

constexpr double kFocal = 520;
constexpr double kHorizon = 150;
constexpr double kEye = 1.25;
constexpr double kNear = 1.6;
constexpr double kFarZ = 1600;

struct Layout
{
    double lane;     // width of a lane, m
    int own;         // lanes of the camera's direction
    int opposite;    // lanes of the other direction
    double median;   // between the carriageways, m (0: a single carriageway)
    double shoulder; // on the outer side of each carriageway, m
    bool edgeLines;
    bool pavements;
    bool paving; // a paved street without markings
    bool solidCentre;
};

Layout layoutOf(RoadKind kind)
{
    switch (kind) {
    case RoadKind::TownStreet:
        return {3.5, 1, 1, 0, 0, false, true, false, false};
    case RoadKind::ResidentialZone:
        return {2.8, 1, 1, 0, 0, false, true, true, false};
    case RoadKind::CountryRoad:
        return {3.5, 1, 1, 0, 1.0, true, false, false, false};
    case RoadKind::DualCarriageway:
        return {3.5, 2, 2, 4, 0.75, true, false, false, false};
    case RoadKind::Expressway:
        return {3.75, 2, 2, 4, 2.5, true, false, false, false};
    case RoadKind::SingleExpressway:
        return {3.75, 1, 1, 0, 2.5, true, false, false, true};
    case RoadKind::Motorway:
        return {3.75, 3, 3, 4, 3.0, true, false, false, false};
    }
    return {3.5, 1, 1, 0, 1.0, true, false, false, false};
}

// Lateral positions relative to the camera, positive to the right.
struct Lateral
{
    double ownRight; // right edge of the camera's carriageway
    double ownLeft;
    double oppRight; // the edge of the other carriageway nearest the camera
    double oppLeft;  // its far edge
};

Lateral lateralOf(const View &v)
{
    const Layout l = layoutOf(v.kind);
    Lateral x;
    x.ownRight = (v.ownLane + 0.5) * l.lane - v.sideways;
    x.ownLeft = x.ownRight - l.own * l.lane;
    x.oppRight = x.ownLeft - l.median;
    x.oppLeft = x.oppRight - l.opposite * l.lane;
    return x;
}

// A strip of road surface; on a bend it is cut into short pieces so that it follows the curve.
QPolygonF groundQuad(const View &v, double x0, double x1, double z0, double z1, double h = 0)
{
    QPolygonF q;
    if (v.curve == 0) {
        q << project(v, x0, z0, h) << project(v, x1, z0, h) << project(v, x1, z1, h) << project(v, x0, z1, h);
        return q;
    }
    QList<double> zs;
    for (double z = z0; z < z1; z = qMax(z + 0.5, z * 1.12))
        zs << z;
    zs << z1;
    for (double z : zs)
        q << project(v, x1, z, h);
    for (auto it = zs.crbegin(); it != zs.crend(); ++it)
        q << project(v, x0, *it, h);
    return q;
}

QPolygonF wallQuad(const View &v, double x, double z0, double z1, double h0, double h1)
{
    QPolygonF q;
    q << project(v, x, z0, h0) << project(v, x, z1, h0) << project(v, x, z1, h1) << project(v, x, z0, h1);
    return q;
}

void lineOnRoad(QPainter &p, const View &v, double x, double z0, double z1, double width = 0.14)
{
    p.drawPolygon(groundQuad(v, x - width / 2, x + width / 2, z0, z1));
}

void dashedOnRoad(QPainter &p, const View &v, double x, double dash, double gap, double from = kNear, double to = 260)
{
    if (v.crestAt > 0)
        to = qMin(to, v.crestAt);
    const double period = dash + gap;
    double z = from - std::fmod(v.travelled, period);
    for (; z < to; z += period) {
        const double a = qMax(from, z);
        const double b = qMin(to, z + dash);
        if (b > a)
            lineOnRoad(p, v, x, a, b);
    }
}

QColor nightly(const View &v, const QColor &c)
{
    return v.night ? c.darker(330) : c;
}

void treeAt(QPainter &p, const View &v, double x, double z)
{
    const QPointF foot = project(v, x, z);
    const double s = kFocal / z;
    p.setPen(Qt::NoPen);
    p.setBrush(nightly(v, QColor(95, 70, 45)));
    p.drawRect(QRectF(foot.x() - 0.15 * s, foot.y() - 2.5 * s, 0.3 * s, 2.5 * s));
    p.setBrush(nightly(v, QColor(58, 112, 52)));
    p.drawEllipse(project(v, x, z, 4.0), 2.0 * s, 2.3 * s);
    p.setBrush(nightly(v, QColor(80, 138, 70)));
    p.drawEllipse(project(v, x, z, 4.4) + QPointF(-0.5 * s, -0.4 * s), 1.0 * s, 1.0 * s);
}

void facade(QPainter &p, const View &v, double x, double z0, double z1, double height, const QColor &colour, bool roof)
{
    p.setPen(QPen(nightly(v, colour.darker(140)), 1));
    p.setBrush(nightly(v, colour));
    p.drawPolygon(wallQuad(v, x, z0, z1, 0, height));
    if (roof) {
        QPolygonF r;
        r << project(v, x, z0, height) << project(v, x, z1, height) << project(v, x + (x > 0 ? 2 : -2), z1, height + 3)
          << project(v, x + (x > 0 ? 2 : -2), z0, height + 3);
        p.setBrush(nightly(v, QColor(160, 70, 50)));
        p.drawPolygon(r);
    }
    // Windows in rows.
    p.setPen(Qt::NoPen);
    p.setBrush(v.night ? QColor(230, 200, 120) : QColor(70, 90, 110));
    const int rows = qMax(1, int(height / 3.2));
    for (int row = 0; row < rows; ++row) {
        const double h0 = 1.0 + row * 3.0;
        for (double z = z0 + 1.2; z + 1.4 < z1; z += 3.4)
            p.drawPolygon(wallQuad(v, x, z, z + 1.4, h0, h0 + 1.5));
    }
}

} // namespace

QPointF project(const View &v, double x, double z, double height)
{
    const double zz = qMax(0.2, z);
    return QPointF(kWidth / 2 + kFocal * (x + v.curve * zz * zz) / zz, kHorizon + kFocal * (kEye - height) / zz);
}

double laneCentre(const View &v, int lane)
{
    const Layout l = layoutOf(v.kind);
    const Lateral x = lateralOf(v);
    if (lane >= 0)
        return x.ownRight - (lane + 0.5) * l.lane;
    return x.oppRight - (-lane - 0.5) * l.lane;
}

void drawView(QPainter &p, const View &v)
{
    p.save();
    const Layout l = layoutOf(v.kind);
    const Lateral x = lateralOf(v);
    // Over a crest the land ends where the hill tops out; the sky comes down to meet it.
    const double farZ = v.crestAt > 0 ? v.crestAt : kFarZ;
    const double skyBottom = v.crestAt > 0 ? project(v, 0, v.crestAt).y() : kHorizon;
    QLinearGradient sky(0, 0, 0, skyBottom);
    sky.setColorAt(0, v.night ? QColor(8, 10, 28) : QColor(120, 170, 225));
    sky.setColorAt(1, v.night ? QColor(25, 28, 50) : QColor(205, 225, 242));
    p.fillRect(QRectF(0, 0, kWidth, skyBottom + 1), sky);
    // In town the ground beside the street is paved; elsewhere it is fields.
    const QColor ground = v.kind == RoadKind::TownStreet ? pavementColour() : QColor(122, 160, 90);
    p.fillRect(QRectF(0, skyBottom, kWidth, kHeight - skyBottom), nightly(v, ground));
    p.setPen(Qt::NoPen);
    if (!v.night && !v.tunnel && v.crestAt <= 0) {
        p.setBrush(QColor(150, 180, 150));
        QPolygonF hills;
        hills << QPointF(0, kHorizon) << QPointF(60, kHorizon - 10) << QPointF(150, kHorizon - 4)
              << QPointF(260, kHorizon - 14) << QPointF(380, kHorizon - 6) << QPointF(480, kHorizon - 12)
              << QPointF(480, kHorizon);
        p.drawPolygon(hills);
    }

    const double outerRight = x.ownRight + l.shoulder;
    const double outerLeft = x.oppLeft - l.shoulder;
    // Verges, pavements, carriageways and the median.
    if (l.pavements) {
        p.setBrush(nightly(v, pavementColour()));
        p.drawPolygon(groundQuad(v, x.ownRight, x.ownRight + 3.2, kNear, farZ));
        p.drawPolygon(groundQuad(v, x.oppLeft - 3.2, x.oppLeft, kNear, farZ));
    }
    if (l.shoulder > 0) {
        p.setBrush(nightly(v, l.median > 0 || v.kind == RoadKind::SingleExpressway ? asphaltColour().lighter(106)
                                                                                   : QColor(170, 165, 150)));
        p.drawPolygon(groundQuad(v, x.ownRight, outerRight, kNear, farZ));
        p.drawPolygon(groundQuad(v, outerLeft, x.oppLeft, kNear, farZ));
    }
    p.setBrush(nightly(v, l.paving ? QColor(150, 130, 120) : asphaltColour()));
    p.drawPolygon(groundQuad(v, x.ownLeft, x.ownRight, kNear, farZ));
    p.drawPolygon(groundQuad(v, x.oppLeft, x.oppRight, kNear, farZ));
    if (l.median > 0) {
        p.setBrush(nightly(v, QColor(110, 150, 85)));
        p.drawPolygon(groundQuad(v, x.oppRight + 0.6, x.ownLeft - 0.6, kNear, farZ));
        p.setBrush(nightly(v, asphaltColour()));
        p.drawPolygon(groundQuad(v, x.ownLeft - 0.6, x.ownLeft, kNear, farZ));
        p.drawPolygon(groundQuad(v, x.oppRight, x.oppRight + 0.6, kNear, farZ));
    }
    if (l.paving) {
        // Paving stones: faint joints across the street.
        p.setBrush(nightly(v, QColor(130, 112, 104)));
        for (double z = 3 - std::fmod(v.travelled, 2.0); z < 120; z += 2.0)
            p.drawPolygon(groundQuad(v, x.oppLeft, x.ownRight, z, z + 0.12));
    }

    // Markings.
    p.setBrush(nightly(v, markingColour()));
    if (l.edgeLines) {
        lineOnRoad(p, v, x.ownRight - 0.15, kNear, farZ, 0.2);
        lineOnRoad(p, v, x.oppLeft + 0.15, kNear, farZ, 0.2);
        if (l.median > 0) {
            lineOnRoad(p, v, x.ownLeft + 0.15, kNear, farZ, 0.2);
            lineOnRoad(p, v, x.oppRight - 0.15, kNear, farZ, 0.2);
        }
    }
    if (!l.paving) {
        if (l.median == 0) {
            if (l.solidCentre || v.solidCentre)
                lineOnRoad(p, v, x.ownLeft, kNear, farZ, 0.15);
            else
                dashedOnRoad(p, v, x.ownLeft, 4, 8);
        }
        for (int i = 1; i < l.own; ++i)
            dashedOnRoad(p, v, x.ownRight - i * l.lane, 6, 12);
        for (int i = 1; i < l.opposite; ++i)
            dashedOnRoad(p, v, x.oppRight - i * l.lane, 6, 12);
    }

    if (v.crossroadsAhead) {
        const double z0 = v.crossroadsAt;
        const double z1 = v.crossroadsAt + 9;
        if (l.pavements) {
            p.setBrush(nightly(v, pavementColour()));
            p.drawPolygon(groundQuad(v, -200, 200, z0 - 3.2, z1 + 3.2));
        }
        p.setBrush(nightly(v, l.paving ? QColor(150, 130, 120) : asphaltColour()));
        p.drawPolygon(groundQuad(v, -200, 200, z0, z1));
    }
    if (v.zebraAt >= 0) {
        p.setBrush(nightly(v, markingColour()));
        for (double s = x.oppLeft + 0.3; s + 0.5 <= x.ownRight - 0.2; s += 1.0)
            p.drawPolygon(groundQuad(v, s, s + 0.5, v.zebraAt, v.zebraAt + 4));
    }

    // What stands beside the road.
    if (v.tunnel) {
        const double left = x.ownLeft - 0.8;
        const double right = outerRight + 0.5;
        p.setBrush(QColor(50, 50, 55));
        p.drawRect(QRectF(0, 0, kWidth, kHorizon + 2));
        p.setBrush(QColor(250, 245, 225));
        QPolygonF mouth;
        mouth << project(v, left, 420, 0) << project(v, right, 420, 0) << project(v, right, 420, 5.5)
              << project(v, left, 420, 5.5);
        p.drawPolygon(mouth);
        p.setBrush(QColor(140, 140, 135));
        p.drawPolygon(wallQuad(v, right, kNear, 420, 0, 5.5));
        p.drawPolygon(wallQuad(v, left, kNear, 420, 0, 5.5));
        QPolygonF ceiling;
        ceiling << project(v, left, kNear, 5.5) << project(v, right, kNear, 5.5) << project(v, right, 420, 5.5)
                << project(v, left, 420, 5.5);
        p.setBrush(QColor(90, 90, 92));
        p.drawPolygon(ceiling);
        p.setBrush(QColor(255, 240, 190));
        for (double z = 4 - std::fmod(v.travelled, 12.0); z < 400; z += 12)
            if (z > kNear)
                p.drawPolygon(groundQuad(v, (left + right) / 2 - 0.3, (left + right) / 2 + 0.3, z, z + 2, 5.45));
    } else {
        switch (v.kind) {
        case RoadKind::TownStreet: {
            const QColor colours[4] = {QColor(215, 200, 170), QColor(190, 200, 210), QColor(220, 180, 150),
                                       QColor(200, 205, 185)};
            int i = 0;
            for (double z = 4; z < 180; z += 16, ++i) {
                if (v.crossroadsAhead && z + 14 > v.crossroadsAt - 3.5 && z < v.crossroadsAt + 12.5)
                    continue;
                facade(p, v, x.ownRight + 3.4, z, z + 14, 9 + (i % 3) * 3, colours[i % 4], false);
                facade(p, v, x.oppLeft - 3.4, z, z + 14, 12 - (i % 2) * 3, colours[(i + 2) % 4], false);
            }
            break;
        }
        case RoadKind::ResidentialZone: {
            int i = 0;
            for (double z = 6; z < 120; z += 15, ++i) {
                facade(p, v, x.ownRight + 6, z, z + 9, 5, i % 2 ? QColor(235, 225, 200) : QColor(210, 220, 200), true);
                facade(p, v, x.oppLeft - 6, z + 4, z + 13, 5, i % 2 ? QColor(205, 215, 225) : QColor(235, 215, 190),
                       true);
                treeAt(p, v, x.ownRight + 3.5, z + 11);
            }
            break;
        }
        case RoadKind::CountryRoad:
        case RoadKind::SingleExpressway:
            for (double z = 8 - std::fmod(v.travelled, 22.0); z < qMin(300.0, farZ); z += 22)
                if (z > kNear + 1) {
                    treeAt(p, v, outerRight + 4, z);
                    treeAt(p, v, outerLeft - 4, z + 11);
                }
            break;
        case RoadKind::DualCarriageway:
        case RoadKind::Expressway:
        case RoadKind::Motorway: {
            // A guardrail along the median.
            const double mid = (x.ownLeft + x.oppRight) / 2;
            p.setBrush(nightly(v, QColor(185, 188, 192)));
            p.drawPolygon(wallQuad(v, mid, kNear + 1, kFarZ, 0.5, 0.8));
            p.setBrush(nightly(v, QColor(110, 110, 115)));
            for (double z = 4 - std::fmod(v.travelled, 4.0); z < 200; z += 4)
                if (z > kNear + 1)
                    p.drawPolygon(wallQuad(v, mid, z, z + 0.15, 0, 0.5));
            break;
        }
        }
    }

    if (v.night) {
        p.fillRect(QRectF(0, kHorizon, kWidth, kHeight - kHorizon), QColor(0, 0, 15, 120));
        // The camera's own dipped beams on the road ahead.
        QPolygonF beam;
        beam << project(v, -1.6, 4) << project(v, 1.4, 4) << project(v, 3.5, 45) << project(v, -2.5, 45);
        QLinearGradient g(0, project(v, 0, 4).y(), 0, project(v, 0, 45).y());
        g.setColorAt(0, QColor(255, 240, 190, 120));
        g.setColorAt(1, QColor(255, 240, 190, 0));
        p.setBrush(g);
        p.drawPolygon(beam);
    }
    p.restore();
}

void finishView(QPainter &p, const View &v)
{
    if (v.fog <= 0)
        return;
    QLinearGradient g(0, 0, 0, kHeight);
    const QColor fog = v.night ? QColor(70, 72, 80) : QColor(222, 224, 226);
    QColor top = fog;
    top.setAlphaF(qMin(1.0, v.fog));
    QColor horizon = fog;
    horizon.setAlphaF(qMin(1.0, v.fog * 0.98));
    QColor bottom = fog;
    bottom.setAlphaF(v.fog * 0.35);
    g.setColorAt(0, top);
    g.setColorAt(kHorizon / kHeight, horizon);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
}

namespace {

struct Box
{
    double width;
    double height;
};

Box boxOf(Vehicle vehicle)
{
    switch (vehicle) {
    case Vehicle::Car:
    case Vehicle::Police:
    case Vehicle::CarWithTrailer:
        return {1.8, 1.45};
    case Vehicle::Van:
        return {2.0, 2.4};
    case Vehicle::Ambulance:
        return {2.1, 2.6};
    case Vehicle::Lorry:
    case Vehicle::FireEngine:
        return {2.5, 3.6};
    case Vehicle::Bus:
        return {2.55, 3.1};
    case Vehicle::Tram:
        return {2.4, 3.4};
    case Vehicle::Motorcycle:
        return {0.8, 1.55};
    case Vehicle::Moped:
        return {0.7, 1.45};
    case Vehicle::Bicycle:
        return {0.6, 1.75};
    case Vehicle::Tractor:
        return {2.2, 2.8};
    case Vehicle::Train:
        return {3.0, 4.0};
    }
    return {1.8, 1.45};
}

QRectF rectAt(const View &v, double x, double z, double w, double h, double lift = 0)
{
    const QPointF bl = project(v, x - w / 2, z, lift);
    const QPointF tr = project(v, x + w / 2, z, lift + h);
    return QRectF(QPointF(bl.x(), tr.y()), QPointF(tr.x(), bl.y()));
}

void lamp(QPainter &p, const QRectF &r, const QColor &colour, bool lit, double glowRadius)
{
    if (lit)
        glow(p, r.center(), glowRadius, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? colour.lighter(130) : colour.darker(160));
    p.drawRoundedRect(r, r.height() * 0.3, r.height() * 0.3);
}

void wheels(QPainter &p, const QRectF &r, double s, double inset)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(r.left() + inset * s, r.bottom() - 0.45 * s, 0.3 * s, 0.45 * s), 0.05 * s, 0.05 * s);
    p.drawRoundedRect(QRectF(r.right() - (inset + 0.3) * s, r.bottom() - 0.45 * s, 0.3 * s, 0.45 * s), 0.05 * s,
                      0.05 * s);
}

void rearOfCar(QPainter &p, const View &v, const QRectF &r, double s, const QColor &body, bool brake, bool hazard,
               bool police, bool beaconsOn)
{
    wheels(p, r, s, 0.15);
    const QColor b = nightly(v, body);
    // Lower body and the cabin above it.
    const QRectF lower(r.left(), r.bottom() - 0.95 * s, r.width(), 0.68 * s);
    p.setPen(QPen(b.darker(150), 1));
    p.setBrush(b);
    QPolygonF cabin;
    cabin << QPointF(r.left() + 0.1 * s, lower.top() + 1) << QPointF(r.right() - 0.1 * s, lower.top() + 1)
          << QPointF(r.right() - 0.3 * s, r.top()) << QPointF(r.left() + 0.3 * s, r.top());
    p.drawPolygon(cabin);
    p.drawRoundedRect(lower, 0.12 * s, 0.12 * s);
    p.setBrush(nightly(v, glassColour()));
    QPolygonF glass;
    glass << QPointF(r.left() + 0.22 * s, lower.top() - 0.05 * s)
          << QPointF(r.right() - 0.22 * s, lower.top() - 0.05 * s) << QPointF(r.right() - 0.36 * s, r.top() + 0.08 * s)
          << QPointF(r.left() + 0.36 * s, r.top() + 0.08 * s);
    p.drawPolygon(glass);
    if (police) {
        p.setPen(Qt::NoPen);
        p.setBrush(nightly(v, QColor(20, 50, 150)));
        p.drawRect(QRectF(lower.left(), lower.top() + 0.32 * s, lower.width(), 0.14 * s));
        const QRectF bar(r.center().x() - 0.5 * s, r.top() - 0.12 * s, 1.0 * s, 0.12 * s);
        p.setBrush(QColor(30, 30, 40));
        p.drawRect(bar);
        lamp(p, QRectF(bar.left(), bar.top(), 0.4 * s, bar.height()), beaconColour(), beaconsOn, 0.9 * s);
        lamp(p, QRectF(bar.right() - 0.4 * s, bar.top(), 0.4 * s, bar.height()), beaconColour(), beaconsOn, 0.9 * s);
    }
    p.setPen(QPen(QColor(30, 30, 30), 0.6));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(r.center().x() - 0.26 * s, lower.top() + 0.36 * s, 0.52 * s, 0.12 * s));
    const QRectF leftLamp(lower.left() + 0.05 * s, lower.top() + 0.08 * s, 0.34 * s, 0.15 * s);
    const QRectF rightLamp(lower.right() - 0.39 * s, lower.top() + 0.08 * s, 0.34 * s, 0.15 * s);
    lamp(p, leftLamp, QColor(230, 20, 20), brake || v.night, brake ? 0.5 * s : 0.35 * s);
    lamp(p, rightLamp, QColor(230, 20, 20), brake || v.night, brake ? 0.5 * s : 0.35 * s);
    if (brake)
        lamp(p, QRectF(r.center().x() - 0.2 * s, r.top() + 0.1 * s, 0.4 * s, 0.05 * s), QColor(230, 20, 20), true,
             0.5 * s);
    if (hazard) {
        glow(p, leftLamp.bottomLeft(), 0.6 * s, indicatorColour());
        glow(p, rightLamp.bottomRight(), 0.6 * s, indicatorColour());
    }
}

void rearOfBox(QPainter &p, const View &v, const QRectF &r, double s, const QColor &body, double clearance, bool doors,
               bool window, bool brake, bool hazard)
{
    wheels(p, r, s, 0.2);
    const QColor b = nightly(v, body);
    const QRectF box(r.left(), r.top(), r.width(), r.height() - clearance * s);
    p.setPen(QPen(b.darker(150), 1));
    p.setBrush(b);
    p.drawRoundedRect(box, 0.08 * s, 0.08 * s);
    if (doors) {
        p.setPen(QPen(b.darker(140), 1));
        p.drawLine(QPointF(box.center().x(), box.top() + 0.1 * s), QPointF(box.center().x(), box.bottom() - 0.1 * s));
    }
    if (window) {
        p.setPen(Qt::NoPen);
        p.setBrush(nightly(v, glassColour()));
        p.drawRect(QRectF(box.left() + 0.15 * s, box.top() + 0.15 * s, box.width() - 0.3 * s, box.height() * 0.3));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 35, 35));
    p.drawRect(QRectF(r.left(), box.bottom(), r.width(), 0.14 * s));
    const QRectF leftLamp(box.left() + 0.05 * s, box.bottom() - 0.32 * s, 0.22 * s, 0.26 * s);
    const QRectF rightLamp(box.right() - 0.27 * s, box.bottom() - 0.32 * s, 0.22 * s, 0.26 * s);
    lamp(p, leftLamp, QColor(230, 20, 20), brake || v.night, brake ? 0.55 * s : 0.35 * s);
    lamp(p, rightLamp, QColor(230, 20, 20), brake || v.night, brake ? 0.55 * s : 0.35 * s);
    p.setPen(QPen(QColor(30, 30, 30), 0.6));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(r.center().x() - 0.26 * s, box.bottom() - 0.3 * s, 0.52 * s, 0.12 * s));
    if (hazard) {
        glow(p, leftLamp.center(), 0.7 * s, indicatorColour());
        glow(p, rightLamp.center(), 0.7 * s, indicatorColour());
    }
}

void twoWheeler(QPainter &p, const View &v, const QRectF &r, double s, const QColor &jacket, bool motor, bool coming)
{
    const double cx = r.center().x();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(cx - 0.07 * s, r.bottom() - 0.62 * s, 0.14 * s, 0.62 * s), 0.05 * s, 0.05 * s);
    if (motor) {
        p.setBrush(nightly(v, QColor(40, 40, 45)));
        p.drawRoundedRect(QRectF(cx - 0.28 * s, r.bottom() - 0.9 * s, 0.56 * s, 0.4 * s), 0.1 * s, 0.1 * s);
    }
    // The rider.
    p.setBrush(nightly(v, QColor(40, 40, 60)));
    p.drawRect(QRectF(cx - 0.2 * s, r.bottom() - 1.0 * s, 0.14 * s, 0.45 * s));
    p.drawRect(QRectF(cx + 0.06 * s, r.bottom() - 1.0 * s, 0.14 * s, 0.45 * s));
    p.setBrush(nightly(v, jacket));
    QPolygonF torso;
    torso << QPointF(cx - 0.22 * s, r.bottom() - 0.95 * s) << QPointF(cx + 0.22 * s, r.bottom() - 0.95 * s)
          << QPointF(cx + 0.26 * s, r.top() + 0.35 * s) << QPointF(cx - 0.26 * s, r.top() + 0.35 * s);
    p.drawPolygon(torso);
    p.setPen(QPen(nightly(v, jacket), 0.12 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 0.24 * s, r.top() + 0.45 * s), QPointF(cx - 0.35 * s, r.top() + 0.75 * s));
    p.drawLine(QPointF(cx + 0.24 * s, r.top() + 0.45 * s), QPointF(cx + 0.35 * s, r.top() + 0.75 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(motor ? nightly(v, QColor(230, 230, 230)) : nightly(v, QColor(90, 60, 35)));
    p.drawEllipse(QPointF(cx, r.top() + 0.17 * s), 0.15 * s, 0.17 * s);
    const QRectF light(cx - 0.06 * s, r.bottom() - 0.75 * s, 0.12 * s, 0.08 * s);
    if (coming)
        lamp(p, light, QColor(255, 250, 220), true, 0.5 * s);
    else
        lamp(p, light, QColor(230, 20, 20), true, 0.3 * s);
}

} // namespace

void drawVehicleAway(QPainter &p, const View &v, Vehicle vehicle, double x, double z, const QColor &body,
                     bool brakeLights, bool beaconsOn, bool hazard)
{
    if (z <= kNear)
        return;
    p.save();
    const Box b = boxOf(vehicle);
    const double s = kFocal / z;
    const QRectF r = rectAt(v, x, z, b.width, b.height);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(r.left() - 0.1 * s, r.bottom() - 0.12 * s, r.width() + 0.2 * s, 0.24 * s));
    switch (vehicle) {
    case Vehicle::Car:
    case Vehicle::Train:
        rearOfCar(p, v, r, s, body, brakeLights, hazard, false, false);
        break;
    case Vehicle::Police:
        rearOfCar(p, v, r, s, QColor(236, 238, 242), brakeLights, hazard, true, beaconsOn);
        break;
    case Vehicle::CarWithTrailer: {
        rearOfCar(p, v, rectAt(v, x, z + 5, b.width, b.height), kFocal / (z + 5), body, brakeLights, hazard, false,
                  false);
        const QRectF t = rectAt(v, x, z, 1.7, 1.15);
        rearOfBox(p, v, t, s, QColor(150, 152, 158), 0.35, false, false, brakeLights, hazard);
        break;
    }
    case Vehicle::Van:
        rearOfBox(p, v, r, s, body, 0.3, true, true, brakeLights, hazard);
        break;
    case Vehicle::Ambulance: {
        rearOfBox(p, v, r, s, QColor(248, 248, 248), 0.3, true, true, brakeLights, hazard);
        p.setPen(Qt::NoPen);
        p.setBrush(nightly(v, QColor(220, 30, 30)));
        p.drawRect(QRectF(r.left(), r.top() + 1.35 * s, r.width(), 0.2 * s));
        p.setBrush(nightly(v, QColor(230, 200, 30)));
        p.drawRect(QRectF(r.left(), r.top() + 1.55 * s, r.width(), 0.18 * s));
        lamp(p, QRectF(r.left() + 0.05 * s, r.top() - 0.15 * s, 0.3 * s, 0.18 * s), beaconColour(), beaconsOn, 1.0 * s);
        lamp(p, QRectF(r.right() - 0.35 * s, r.top() - 0.15 * s, 0.3 * s, 0.18 * s), beaconColour(), beaconsOn,
             1.0 * s);
        break;
    }
    case Vehicle::Lorry:
        rearOfBox(p, v, r, s, QColor(225, 225, 218), 0.95, true, false, brakeLights, hazard);
        break;
    case Vehicle::FireEngine: {
        rearOfBox(p, v, r, s, QColor(205, 30, 28), 0.9, false, false, brakeLights, hazard);
        lamp(p, QRectF(r.left() + 0.05 * s, r.top() - 0.15 * s, 0.3 * s, 0.18 * s), beaconColour(), beaconsOn, 1.0 * s);
        lamp(p, QRectF(r.right() - 0.35 * s, r.top() - 0.15 * s, 0.3 * s, 0.18 * s), beaconColour(), beaconsOn,
             1.0 * s);
        break;
    }
    case Vehicle::Bus:
    case Vehicle::Tram:
        rearOfBox(p, v, r, s, body, 0.35, false, true, brakeLights, hazard);
        break;
    case Vehicle::Motorcycle:
        twoWheeler(p, v, r, s, body, true, false);
        break;
    case Vehicle::Moped:
        twoWheeler(p, v, r, s, body, true, false);
        break;
    case Vehicle::Bicycle:
        twoWheeler(p, v, r, s, body, false, false);
        break;
    case Vehicle::Tractor: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 25));
        p.drawRoundedRect(QRectF(r.left(), r.bottom() - 1.5 * s, 0.5 * s, 1.5 * s), 0.1 * s, 0.1 * s);
        p.drawRoundedRect(QRectF(r.right() - 0.5 * s, r.bottom() - 1.5 * s, 0.5 * s, 1.5 * s), 0.1 * s, 0.1 * s);
        p.setBrush(nightly(v, body));
        p.drawRect(QRectF(r.left() + 0.5 * s, r.bottom() - 1.3 * s, r.width() - 1.0 * s, 0.5 * s));
        p.setPen(QPen(nightly(v, QColor(40, 40, 40)), 0.08 * s));
        p.setBrush(nightly(v, QColor(150, 180, 200, 120)));
        p.drawRect(QRectF(r.left() + 0.55 * s, r.top() + 0.1 * s, r.width() - 1.1 * s, 1.4 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(nightly(v, body));
        p.drawRect(QRectF(r.left() + 0.45 * s, r.top(), r.width() - 0.9 * s, 0.14 * s));
        lamp(p, QRectF(r.left() + 0.55 * s, r.bottom() - 1.2 * s, 0.18 * s, 0.14 * s), QColor(230, 20, 20), true,
             0.3 * s);
        lamp(p, QRectF(r.right() - 0.73 * s, r.bottom() - 1.2 * s, 0.18 * s, 0.14 * s), QColor(230, 20, 20), true,
             0.3 * s);
        break;
    }
    }
    p.restore();
}

void drawVehicleComing(QPainter &p, const View &v, Vehicle vehicle, double x, double z, const QColor &body,
                       bool headlightsMain)
{
    if (z <= kNear)
        return;
    p.save();
    const Box b = boxOf(vehicle);
    const double s = kFocal / z;
    const QRectF r = rectAt(v, x, z, b.width, b.height);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(r.left() - 0.1 * s, r.bottom() - 0.12 * s, r.width() + 0.2 * s, 0.24 * s));
    if (vehicle == Vehicle::Motorcycle || vehicle == Vehicle::Moped || vehicle == Vehicle::Bicycle) {
        twoWheeler(p, v, r, s, body, vehicle != Vehicle::Bicycle, true);
        p.restore();
        return;
    }
    wheels(p, r, s, 0.15);
    const QColor c = nightly(v, body);
    const bool tall = b.height > 2;
    const QRectF lower(r.left(), tall ? r.top() + r.height() * 0.45 : r.bottom() - 0.95 * s, r.width(),
                       tall ? r.height() * 0.45 : 0.68 * s);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    if (tall) {
        p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() - 0.3 * s), 0.1 * s, 0.1 * s);
        p.setBrush(nightly(v, glassColour()));
        p.drawRect(QRectF(r.left() + 0.12 * s, r.top() + 0.2 * s, r.width() - 0.24 * s, r.height() * 0.32));
    } else {
        QPolygonF cabin;
        cabin << QPointF(r.left() + 0.1 * s, lower.top() + 1) << QPointF(r.right() - 0.1 * s, lower.top() + 1)
              << QPointF(r.right() - 0.3 * s, r.top()) << QPointF(r.left() + 0.3 * s, r.top());
        p.drawPolygon(cabin);
        p.drawRoundedRect(lower, 0.12 * s, 0.12 * s);
        p.setBrush(nightly(v, glassColour()));
        QPolygonF glass;
        glass << QPointF(r.left() + 0.16 * s, lower.top() - 0.04 * s)
              << QPointF(r.right() - 0.16 * s, lower.top() - 0.04 * s)
              << QPointF(r.right() - 0.34 * s, r.top() + 0.07 * s) << QPointF(r.left() + 0.34 * s, r.top() + 0.07 * s);
        p.drawPolygon(glass);
    }
    if (vehicle == Vehicle::Ambulance || vehicle == Vehicle::Police || vehicle == Vehicle::FireEngine) {
        lamp(p, QRectF(r.left() + 0.1 * s, r.top() - 0.16 * s, 0.32 * s, 0.18 * s), beaconColour(), true, 1.0 * s);
        lamp(p, QRectF(r.right() - 0.42 * s, r.top() - 0.16 * s, 0.32 * s, 0.18 * s), beaconColour(), true, 1.0 * s);
    }
    const double lampY = r.bottom() - (tall ? 0.75 : 0.62) * s;
    const QRectF leftLamp(r.left() + 0.08 * s, lampY, 0.36 * s, 0.16 * s);
    const QRectF rightLamp(r.right() - 0.44 * s, lampY, 0.36 * s, 0.16 * s);
    const double radius = headlightsMain ? 4.0 * s : (v.night ? 1.2 * s : 0.4 * s);
    lamp(p, leftLamp, QColor(255, 250, 225), true, radius);
    lamp(p, rightLamp, QColor(255, 250, 225), true, radius);
    if (headlightsMain) {
        glow(p, leftLamp.center(), radius * 1.6, QColor(255, 255, 240));
        glow(p, rightLamp.center(), radius * 1.6, QColor(255, 255, 240));
    }
    p.restore();
}

void drawTriangleAt(QPainter &p, const View &v, double x, double z)
{
    const QPointF foot = project(v, x, z);
    const double s = kFocal / z;
    QPolygonF t;
    t << QPointF(foot.x() - 0.25 * s, foot.y()) << QPointF(foot.x() + 0.25 * s, foot.y())
      << QPointF(foot.x(), foot.y() - 0.45 * s);
    p.save();
    glow(p, QPointF(foot.x(), foot.y() - 0.18 * s), 0.5 * s, QColor(255, 40, 30));
    p.setPen(QPen(QColor(215, 20, 20), qMax(1.5, 0.07 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 140, 120, 90));
    p.drawPolygon(t);
    p.restore();
}

void drawSignAt(QPainter &p, const View &v, double x, double z, const QString &code, double sizeMetres)
{
    const double s = kFocal / z;
    p.save();
    p.setPen(QPen(nightly(v, QColor(120, 120, 125)), qMax(1.0, 0.07 * s)));
    p.drawLine(project(v, x, z), project(v, x, z, 2.0 + sizeMetres * 0.5));
    const QPointF c = project(v, x, z, 2.0 + sizeMetres * 0.5);
    drawSign(p, QRectF(c.x() - sizeMetres * s / 2, c.y() - sizeMetres * s / 2, sizeMetres * s, sizeMetres * s), code);
    p.restore();
}

void drawTrafficLightAt(QPainter &p, const View &v, double x, double z, Light light, bool arrowPlate)
{
    const double s = kFocal / z;
    p.save();
    p.setPen(QPen(nightly(v, QColor(90, 90, 95)), qMax(1.5, 0.12 * s)));
    p.drawLine(project(v, x, z), project(v, x, z, 2.4));
    const QPointF top = project(v, x, z, 3.6);
    const double w = (arrowPlate ? 0.65 : 0.4) * s;
    drawTrafficLight(p, QRectF(top.x() - 0.2 * s, top.y(), w, 1.15 * s), light, arrowPlate);
    p.restore();
}

void drawOfficerAt(QPainter &p, const View &v, double x, double z, OfficerPose pose)
{
    const double s = kFocal / z;
    const double u = 1.8 / 19.4;
    const QPointF foot = project(v, x, z);
    const QRectF r(foot.x() - 9 * u * s, foot.y() - 22 * u * s, 18 * u * s, 22 * u * s);
    drawOfficer(p, r, pose);
}

// ---- films

namespace {

constexpr double kFps = 15;

double clamp01(double x)
{
    return qBound(0.0, x, 1.0);
}

double smooth(double x)
{
    const double t = clamp01(x);
    return t * t * (3 - 2 * t);
}

// Slows down to a stop: covers the whole way by u = 1.
double easeOut(double x)
{
    const double t = clamp01(x);
    return 1 - (1 - t) * (1 - t);
}

double easeIn(double x)
{
    const double t = clamp01(x);
    return t * t;
}

bool blinkOn(double t, double period = 0.7)
{
    return std::fmod(t, period) < period / 2;
}

void reversingLights(QPainter &p, const QPointF &centre, double heading, double length)
{
    const double a = heading * kPi / 180;
    const QPointF back = centre - QPointF(std::sin(a), -std::cos(a)) * (length / 2);
    const QPointF side(std::cos(a) * 7, std::sin(a) * 7);
    glow(p, back + side, 7, QColor(255, 255, 255));
    glow(p, back - side, 7, QColor(255, 255, 255));
}

void filmPedestrianCrossing(QPainter &p, double t)
{
    StraightRoad road;
    road.zebraAt = 330;
    drawStraightRoad(p, road);
    const double stopX = 330 - 14 - 6 - 23;
    const double x = 30 + (stopX - 30) * easeOut(t / 3.4);
    VehicleLook you;
    you.body = youColour();
    you.brakeLights = t > 1.2;
    const double oncomingX = 330 + 14 + 6 + 23;
    VehicleLook other;
    other.body = QColor(40, 90, 190);
    other.brakeLights = true;
    drawVehicleTop(p, Vehicle::Car, QPointF(oncomingX, laneY(road, -1)), 270, other);
    const double walk = qMax(0.0, t - 0.8);
    const double y = qMax(laneY(road, -1) - 40, laneY(road, 0) + 32 - 24 * walk);
    drawPedestrianTop(p, QPointF(330, y), 0, QColor(200, 60, 120), walk > 0 ? std::sin(walk * 9) : 0);
    drawVehicleTop(p, Vehicle::Car, QPointF(x, laneY(road, 0)), 90, you);
}

void filmTrafficLights(QPainter &p, double t)
{
    View v;
    v.kind = RoadKind::TownStreet;
    const double driven = 8 * t - 0.8 * t * t;
    v.travelled = driven;
    v.crossroadsAhead = true;
    v.crossroadsAt = 40 - driven;
    v.zebraAt = v.crossroadsAt - 5;
    const Light light = t < 1.5 ? Light::Green : (t < 3.0 ? Light::Yellow : Light::Red);
    drawView(p, v);
    drawTrafficLightAt(p, v, laneCentre(v, 0) + 2.6, v.crossroadsAt - 6, light);
    drawVehicleComing(p, v, Vehicle::Car, laneCentre(v, -1), v.crossroadsAt + 30 - 6 * t, QColor(90, 150, 90));
    finishView(p, v);
    // The signal once more, large, so that its colour is plain to see.
    p.fillRect(QRectF(404, 14, 62, 150), QColor(255, 255, 255, 200));
    drawTrafficLight(p, QRectF(416, 22, 38, 134), light);
}

void filmRailwayCrossing(QPainter &p, double t)
{
    StraightRoad road;
    road.builtUp = false;
    road.railwayAt = 300;
    road.barrierAngle = 90 * smooth((t - 1.0) / 2.0);
    drawStraightRoad(p, road);
    const int lit = blinkOn(t, 1.0) ? 0 : 1;
    drawCrossingLamps(p, QRectF(300 - 72, lowerEdge(road) + 22, 28, 12), lit);
    drawCrossingLamps(p, QRectF(300 + 44, upperEdge(road) - 34, 28, 12), lit);
    VehicleLook you;
    you.body = youColour();
    you.brakeLights = t > 1.0;
    const double stopX = 300 - 40 - 12 - 23;
    drawVehicleTop(p, Vehicle::Car, QPointF(20 + (stopX - 20) * easeOut(t / 3.5), laneY(road, 0)), 90, you);
    const double trainY = -260 + 150 * (t - 2.5);
    drawVehicleTop(p, Vehicle::Train, QPointF(300, trainY), 180);
}

void filmZipper(QPainter &p, double t)
{
    StraightRoad road;
    road.builtUp = false;
    road.lanesRight = 2;
    road.lanesLeft = 2;
    road.dualCarriageway = true;
    road.endingLaneAt = 360;
    drawStraightRoad(p, road);
    const double speed = 26;
    const double y0 = laneY(road, 0);
    const double y1 = laneY(road, 1);
    const QColor colours[6] = {QColor(40, 90, 190),   QColor(230, 190, 40), QColor(90, 150, 90),
                               QColor(120, 120, 130), QColor(150, 70, 160), QColor(60, 160, 170)};
    for (int k = 0; k < 6; ++k) {
        VehicleLook look;
        look.body = colours[k];
        const double x = -240 + 112 * k + speed * t;
        drawVehicleTop(p, Vehicle::Car, QPointF(x, y1), 90, look);
    }
    for (int j = 0; j < 5; ++j) {
        VehicleLook look;
        look.body = j == 2 ? youColour() : colours[(j + 3) % 6];
        const double x = -184 + 112 * j + speed * t * 1.0;
        const double u = smooth((x - 250) / 70);
        const double y = y0 + (y1 - y0) * u;
        const double slope = (y1 - y0) * 6 * clamp01((x - 250) / 70) * (1 - clamp01((x - 250) / 70)) / 70;
        look.leftIndicator = x > 200 && u < 0.98 && blinkOn(t);
        drawVehicleTop(p, Vehicle::Car, QPointF(x, y), 90 + std::atan(slope) * 180 / kPi, look);
    }
}

void filmAmbulance(QPainter &p, double t)
{
    StraightRoad road;
    drawStraightRoad(p, road);
    VehicleLook you;
    you.body = youColour();
    const double aside = smooth((t - 0.8) / 1.2);
    you.rightIndicator = t > 0.6 && blinkOn(t);
    you.brakeLights = t > 0.8 && t < 3.6;
    const double youX = 150 + 40 * t - 22 * smooth((t - 0.8) / 2.4) * t;
    drawVehicleTop(p, Vehicle::Car, QPointF(youX, laneY(road, 0) + 9 * aside), 90, you);
    VehicleLook amb;
    amb.beacons = blinkOn(t, 0.4);
    const double ax = -80 + 125 * t;
    const double ay = laneY(road, 0) - 17 * smooth((ax - (youX - 140)) / 60);
    drawVehicleTop(p, Vehicle::Ambulance, QPointF(ax, ay), 90, amb);
}

void filmOvertaking(QPainter &p, double t)
{
    StraightRoad road;
    road.builtUp = false;
    drawStraightRoad(p, road);
    const double lorryX = 140 + 28 * t;
    VehicleLook lorry;
    lorry.body = QColor(230, 180, 30);
    drawVehicleTop(p, Vehicle::Lorry, QPointF(lorryX, laneY(road, 0)), 90, lorry);
    const double carX = 10 + 88 * t;
    const double rel = carX - lorryX;
    const double out = smooth((rel + 110) / 50) * (1 - smooth((rel - 75) / 50));
    VehicleLook car;
    car.body = QColor(40, 90, 190);
    car.leftIndicator = rel > -140 && rel < -60 && blinkOn(t);
    car.rightIndicator = rel > 55 && rel < 125 && blinkOn(t);
    const double y = laneY(road, 0) + (laneY(road, -1) - laneY(road, 0)) * out;
    const double turning =
        ((rel + 110) / 50 > 0 && (rel + 110) / 50 < 1) ? -8 : ((rel - 75) / 50 > 0 && (rel - 75) / 50 < 1 ? 8 : 0);
    drawVehicleTop(p, Vehicle::Car, QPointF(carX, y), 90 + turning, car);
}

void filmRoundabout(QPainter &p, double t)
{
    Roundabout r;
    const QPainterPath route = ringRoute(Arm::South, Arm::North, false, false, 200, 300);
    RingActor other;
    other.onRing = true;
    other.angle = 300 + 62 * t;
    other.look.body = QColor(40, 90, 190);
    r.actors << other;
    drawRoundabout(p, r);
    const double stop = 200 - 8 - 23;
    double s;
    if (t < 1.6)
        s = 40 + (stop - 40) * easeOut(t / 1.6);
    else if (t < 2.6)
        s = stop;
    else
        s = stop + 70 * (t - 2.6) * (t - 2.6);
    const double percent = route.percentAtLength(qMin(s, route.length()));
    VehicleLook you;
    you.body = youColour();
    you.brakeLights = t > 1.0 && t < 2.6;
    drawVehicleTop(p, Vehicle::Car, route.pointAtPercent(percent), headingAt(route, percent), you);
}

void filmReversing(QPainter &p, double t)
{
    p.fillRect(QRectF(0, 0, kWidth, kHeight), grassColour());
    p.fillRect(QRectF(0, 40, kWidth, 300), asphaltColour());
    p.setPen(QPen(markingColour(), 2));
    for (double x = 20; x <= 470; x += 30) {
        p.drawLine(QPointF(x, 40), QPointF(x, 100));
        p.drawLine(QPointF(x, 280), QPointF(x, 340));
    }
    const QColor parked[6] = {QColor(120, 120, 130), QColor(40, 90, 190),   QColor(230, 190, 40),
                              QColor(90, 150, 90),   QColor(240, 240, 240), QColor(60, 60, 70)};
    for (int i = 0; i < 15; ++i) {
        VehicleLook look;
        look.body = parked[i % 6];
        if (i != 8)
            drawVehicleTop(p, Vehicle::Car, QPointF(35 + 30 * i, 70), 0, look);
        if (i % 4 != 1)
            drawVehicleTop(p, Vehicle::Car, QPointF(35 + 30 * i, 310), 180, look);
    }
    // Out of the bay backwards, a wait while the other car goes by, then on.
    double back;
    double heading = 0;
    QPointF at;
    if (t < 1.4) {
        back = 36 * smooth(t / 1.4);
        at = QPointF(275, 70 + back);
    } else if (t < 3.4) {
        at = QPointF(275, 106);
    } else {
        const double u = smooth((t - 3.4) / 1.6);
        at = QPointF(275 - 30 * u, 106 + 52 * u);
        heading = -70 * u;
    }
    VehicleLook you;
    you.body = youColour();
    you.brakeLights = t > 1.0 && t < 3.5;
    drawVehicleTop(p, Vehicle::Car, at, heading, you);
    reversingLights(p, at, heading, 46);
    VehicleLook other;
    other.body = QColor(40, 90, 190);
    const double ox = -40 + 130 * t;
    drawVehicleTop(p, Vehicle::Car, QPointF(ox, 205), 90, other);
}

void filmCyclistRightTurn(QPainter &p, double t)
{
    Crossroads c;
    c.bikeLaneSouth = true;
    Actor you;
    you.from = Arm::South;
    you.turn = Turn::Right;
    you.look.body = youColour();
    you.look.rightIndicator = blinkOn(t);
    you.look.brakeLights = t > 0.8 && t < 3.2;
    you.arrow = false;
    if (t < 1.6)
        you.travel = -110 * (1 - easeOut(t / 1.6));
    else if (t < 3.1)
        you.travel = 8 * smooth((t - 1.6) / 0.5);
    else
        you.travel = 8 + 60 * (t - 3.1) * (t - 3.1);
    c.actors << you;
    drawCrossroads(p, c);
    VehicleLook bike;
    bike.body = QColor(30, 130, 60);
    drawVehicleTop(p, Vehicle::Bicycle, QPointF(kCentre.x() + kLane + 7, 330 - 78 * (t - 0.6)), 0, bike);
}

void filmBusStop(QPainter &p, double t)
{
    StraightRoad road;
    road.busBayAt = 200;
    drawStraightRoad(p, road);
    const double bayY = lowerEdge(road) + 13;
    const double u = smooth((t - 1.4) / 2.6);
    const double busX = 285 + 120 * easeIn((t - 1.4) / 3.6) * (t > 1.4 ? 1 : 0);
    VehicleLook bus;
    bus.body = QColor(240, 200, 40);
    bus.leftIndicator = t < 3.8 && blinkOn(t);
    drawVehicleTop(p, Vehicle::Bus, QPointF(busX, bayY + (laneY(road, 0) - bayY) * u), 90 - 12 * std::sin(u * kPi),
                   bus);
    VehicleLook you;
    you.body = youColour();
    you.brakeLights = t > 1.0 && t < 3.6;
    double x;
    if (t < 2.6)
        x = -30 + 170 * easeOut(t / 2.6);
    else if (t < 3.6)
        x = 140;
    else
        x = 140 + 30 * (t - 3.6) * (t - 3.6);
    drawVehicleTop(p, Vehicle::Car, QPointF(x, laneY(road, 0)), 90, you);
}

void filmTram(QPainter &p, double t)
{
    Crossroads c;
    c.tramEastWest = true;
    Actor tram;
    tram.vehicle = Vehicle::Tram;
    tram.from = Arm::West;
    tram.turn = Turn::Straight;
    tram.look.body = QColor(240, 200, 40);
    tram.arrow = false;
    tram.travel = -260 + 140 * t;
    Actor you;
    you.from = Arm::South;
    you.look.body = youColour();
    you.arrow = false;
    you.look.brakeLights = t > 0.6 && t < 3.7;
    if (t < 1.3)
        you.travel = -90 * (1 - easeOut(t / 1.3));
    else if (t < 3.6)
        you.travel = 0;
    else
        you.travel = 80 * (t - 3.6) * (t - 3.6);
    c.actors << you << tram;
    drawCrossroads(p, c);
}

void filmPassingStoppedCar(QPainter &p, double t)
{
    StraightRoad road;
    road.lanesRight = 2;
    road.lanesLeft = 1;
    road.zebraAt = 330;
    drawStraightRoad(p, road);
    const double stopX = 330 - 14 - 6 - 23;
    VehicleLook blue;
    blue.body = QColor(40, 90, 190);
    blue.brakeLights = true;
    drawVehicleTop(p, Vehicle::Car, QPointF(stopX, laneY(road, 1)), 90, blue);
    const double walk = qMax(0.0, t - 0.4);
    const double y = qMin(laneY(road, 0) + 34, upperEdge(road) - 12 + 23 * walk);
    drawPedestrianTop(p, QPointF(330, y), 180, QColor(40, 140, 150), std::sin(walk * 9));
    VehicleLook you;
    you.body = youColour();
    you.brakeLights = t > 1.0;
    drawVehicleTop(p, Vehicle::Car, QPointF(-20 + (stopX + 20) * easeOut(t / 3.0), laneY(road, 0)), 90, you);
}

void filmEmergencyCorridor(QPainter &p, double t)
{
    StraightRoad road;
    road.builtUp = false;
    road.lanesRight = 3;
    road.lanesLeft = 2;
    road.dualCarriageway = true;
    road.hardShoulder = true;
    drawStraightRoad(p, road);
    const double apart = smooth(t / 2.0);
    const QColor colours[7] = {QColor(40, 90, 190),  QColor(230, 190, 40), QColor(90, 150, 90),  QColor(120, 120, 130),
                               QColor(150, 70, 160), QColor(60, 160, 170), QColor(240, 240, 240)};
    for (int lane = 0; lane < 3; ++lane)
        for (int k = 0; k < 6; ++k) {
            const Vehicle v = (lane == 0 && k % 3 == 1) ? Vehicle::Lorry : Vehicle::Car;
            const double x = 40 + 78 * k + (lane == 1 ? 20 : (lane == 2 ? 40 : 0)) + (v == Vehicle::Lorry ? 16 : 0);
            const double shift = lane == 2 ? -10 * apart : 10 * apart;
            VehicleLook look;
            look.body = (lane == 1 && k == 3) ? youColour() : colours[(lane * 3 + k) % 7];
            look.brakeLights = true;
            drawVehicleTop(p, v, QPointF(x, laneY(road, lane) + shift),
                           90 - (shift != 0 ? 3 * (1 - apart) * (lane == 2 ? -1 : 1) : 0), look);
        }
    VehicleLook amb;
    amb.beacons = blinkOn(t, 0.4);
    const double between = (laneY(road, 1) + laneY(road, 2)) / 2;
    drawVehicleTop(p, Vehicle::Ambulance, QPointF(-60 + 105 * qMax(0.0, t - 1.6), between), 90, amb);
}

void filmGreenArrow(QPainter &p, double t)
{
    Crossroads c;
    c.control = Control::Lights;
    c.lights[int(Arm::South)] = Light::Red;
    c.lights[int(Arm::North)] = Light::Red;
    c.lights[int(Arm::West)] = Light::Green;
    c.lights[int(Arm::East)] = Light::Green;
    c.greenArrowSouth = true;
    Actor other;
    other.from = Arm::West;
    other.look.body = QColor(40, 90, 190);
    other.arrow = false;
    other.travel = -170 + 130 * t;
    Actor you;
    you.from = Arm::South;
    you.turn = Turn::Right;
    you.look.body = youColour();
    you.look.rightIndicator = blinkOn(t);
    you.look.brakeLights = t > 0.8 && t < 3.3;
    you.arrow = false;
    if (t < 1.5)
        you.travel = -100 * (1 - easeOut(t / 1.5));
    else if (t < 3.2)
        you.travel = 0;
    else
        you.travel = 70 * (t - 3.2) * (t - 3.2);
    c.actors << other << you;
    drawCrossroads(p, c);
}

struct FilmScript
{
    const char *name;
    double seconds;
    void (*draw)(QPainter &, double);
};

const FilmScript kFilms[] = {
    {"pieszy_przejscie", 4.6, filmPedestrianCrossing},
    {"sygnalizacja", 5.0, filmTrafficLights},
    {"przejazd_kolejowy", 6.0, filmRailwayCrossing},
    {"suwak", 6.0, filmZipper},
    {"karetka", 5.0, filmAmbulance},
    {"wyprzedzanie", 5.0, filmOvertaking},
    {"rondo", 5.0, filmRoundabout},
    {"cofanie_parking", 5.0, filmReversing},
    {"rowerzysta_skret", 5.0, filmCyclistRightTurn},
    {"autobus_przystanek", 5.4, filmBusStop},
    {"tramwaj", 5.0, filmTram},
    {"omijanie_pieszy", 5.0, filmPassingStoppedCar},
    {"korytarz_zycia", 6.0, filmEmergencyCorridor},
    {"zielona_strzalka", 5.0, filmGreenArrow},
};

} // namespace

QStringList filmNames()
{
    QStringList names;
    for (const FilmScript &f : kFilms)
        names << QString::fromLatin1(f.name);
    return names;
}

Media sceneFilm(MediaRegistry &media, const QString &name)
{
    for (const FilmScript &f : kFilms) {
        if (name != QLatin1String(f.name))
            continue;
        auto draw = f.draw;
        return media.film(QStringLiteral("film_%1.wmv").arg(name), f.seconds,
                          [draw](QPainter &p, const QSize &size, int frame, int) {
                              p.save();
                              p.scale(size.width() / kWidth, size.height() / kHeight);
                              p.setRenderHint(QPainter::Antialiasing);
                              draw(p, frame / kFps);
                              p.restore();
                          });
    }
    qFatal("no film called %s", qPrintable(name));
    return {};
}

} // namespace scene
