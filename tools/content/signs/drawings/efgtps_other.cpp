// Direction signs, supplementary signs, plates, the posts and crosses before railway crossings,
// road markings (white on a square of asphalt, the driver coming from the bottom) and the heads of
// light signals. Also the extents the stacking of signs on one post needs.

#include "kit/sign_shapes.h"
#include "signs/signs_internal.h"

#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <cmath>
#include <functional>

using namespace signdraw;

namespace {

const QRectF kPlate(8, 31, 84, 38);
const QRectF kSquarePlate(20, 20, 60, 60);

// Another sign drawn small inside this one, centred on `centre`, `size` units across.
void inset(QPainter &p, const QString &code, QPointF centre, double size)
{
    p.save();
    p.translate(centre);
    p.scale(size / 100, size / 100);
    p.translate(-50, -50);
    drawSignUnits(p, code);
    p.restore();
}

void doubleArrowVertical(QPainter &p, double x, double top, double bottom, const QColor &c)
{
    const double mid = (top + bottom) / 2;
    arrow(p, QPointF(x, mid), QPointF(x, top), 2.6, c, 6, 7);
    arrow(p, QPointF(x, mid), QPointF(x, bottom), 2.6, c, 6, 7);
}

void arrowBoard(QPainter &p, const QString &name, const QString &detail, bool roadNumber)
{
    QPainterPath outer, inner;
    outer.addPolygon(QPolygonF{{4, 34}, {80, 34}, {96, 50}, {80, 66}, {4, 66}});
    outer.closeSubpath();
    inner.addPolygon(QPolygonF{{6, 36}, {79, 36}, {93, 50}, {79, 64}, {6, 64}});
    inner.closeSubpath();
    fill(p, outer, white());
    fill(p, inner, green());
    if (roadNumber) {
        box(p, QRectF(10, 41, 17, 18), white(), 2);
        box(p, QRectF(11.5, 42.5, 14, 15), red(), 1.5);
        text(p, QPointF(18.5, 50), detail, 8, white(), 11);
        text(p, QPointF(54, 50), name, 10, white(), 48);
    } else {
        text(p, QPointF(38, 50), name, 10, white(), 52);
        text(p, QPointF(78, 50), detail, 7, white(), 18);
    }
}

void markingLine(QPainter &p, double x, double width, double dash, double gap)
{
    if (gap <= 0) {
        box(p, QRectF(x - width / 2, 4, width, 92), white());
        return;
    }
    for (double y = 96 - dash; y > 4 - dash; y -= dash + gap)
        box(p, QRectF(x - width / 2, qMax(4.0, y), width, qMin(dash, y + dash - 4)), white());
}

void stretched(QPainter &p, double factor, const std::function<void()> &draw)
{
    p.save();
    p.translate(50, 50);
    p.scale(1, factor);
    p.translate(-50, -50);
    draw();
    p.restore();
}

QColor lampColour(const QColor &lit, bool on)
{
    return on ? lit : QColor(lit.red() / 4 + 30, lit.green() / 4 + 30, lit.blue() / 4 + 30);
}

const QColor kRedLamp(236, 34, 30);
const QColor kYellowLamp(255, 186, 0);
const QColor kGreenLamp(20, 205, 95);

void lamp(QPainter &p, QPointF c, double r, const QColor &colour, bool on)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    fill(p, disc, lampColour(colour, on));
}

void rays(QPainter &p, QPointF c, double r, const QColor &colour)
{
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979323846 / 4;
        const QPointF d(std::cos(a), std::sin(a));
        line(p, c + d * (r + 2), c + d * (r + 6), 1.6, colour);
    }
}

void standingFigure(QPainter &p, QPointF c, double h, const QColor &colour)
{
    QPainterPath head;
    head.addEllipse(c + QPointF(0, -h * 0.38), h * 0.1, h * 0.1);
    fill(p, head, colour);
    box(p, QRectF(c.x() - h * 0.12, c.y() - h * 0.26, h * 0.24, h * 0.34), colour, h * 0.05);
    box(p, QRectF(c.x() - h * 0.11, c.y() + h * 0.06, h * 0.09, h * 0.36), colour);
    box(p, QRectF(c.x() + h * 0.02, c.y() + h * 0.06, h * 0.09, h * 0.36), colour);
}

void twoLampHead(QPainter &p, bool green, bool bicycles)
{
    box(p, QRectF(36, 10, 28, 80), ink(), 6);
    lamp(p, QPointF(50, 30), 12, QColor(40, 40, 40), false);
    lamp(p, QPointF(50, 70), 12, QColor(40, 40, 40), false);
    const QColor top = lampColour(kRedLamp, !green);
    const QColor bottom = lampColour(kGreenLamp, green);
    if (bicycles) {
        bicycle(p, QRectF(40, 24, 20, 13), top);
        bicycle(p, QRectF(40, 64, 20, 13), bottom);
    } else {
        standingFigure(p, QPointF(50, 30), 20, top);
        pedestrian(p, QRectF(43, 60, 14, 21), bottom);
    }
}

} // namespace

void drawVehicleSignal(QPainter &p, int lamps)
{
    const bool arrowModule = lamps & LampGreenArrowRight;
    const double x = arrowModule ? 38 : 50;
    box(p, QRectF(x - 16, 4, 32, 92), ink(), 6);
    lamp(p, QPointF(x, 20), 11, kRedLamp, lamps & LampRed);
    const bool yellowOn = lamps & (LampYellow | LampYellowFlashing);
    lamp(p, QPointF(x, 50), 11, kYellowLamp, yellowOn);
    if (lamps & LampYellowFlashing)
        rays(p, QPointF(x, 50), 11, kYellowLamp);
    lamp(p, QPointF(x, 80), 11, kGreenLamp, lamps & LampGreen);
    if (arrowModule) {
        box(p, QRectF(54, 66, 24, 28), ink(), 4);
        arrow(p, QPointF(58, 80), QPointF(75, 80), 3.6, kGreenLamp, 7, 10);
    }
}

void drawPedestrianSignal(QPainter &p, bool green)
{
    twoLampHead(p, green, false);
}

QSizeF signExtent(const QString &code)
{
    const SignEntry *row = findSignRow(code);
    if (!row)
        return {100, 100};
    const QString c = code.mid(2);
    switch (row->group) {
    case SignGroup::Ostrzegawcze:
        return {92, 86};
    case SignGroup::Zakazu:
        if (c == QLatin1String("20"))
            return {96, 96};
        if (QStringList{"39", "40", "43", "44"}.contains(c))
            return {72, 92};
        return {92, 92};
    case SignGroup::Nakazu:
        return {92, 92};
    case SignGroup::Informacyjne:
        if (c == QLatin1String("1") || c == QLatin1String("2"))
            return {94, 94};
        if (QStringList{"23", "23a", "24", "26", "27", "28", "29"}.contains(c))
            return {72, 92};
        if (c == QLatin1String("40") || c == QLatin1String("41"))
            return {92, 68};
        if (c == QLatin1String("42") || c == QLatin1String("43"))
            return {92, 56};
        if (c == QLatin1String("46") || c == QLatin1String("47"))
            return {92, 52};
        return {88, 88};
    case SignGroup::Kierunku:
        if (c == QLatin1String("1"))
            return {92, 80};
        if (c == QLatin1String("2a"))
            return {92, 56};
        if (c == QLatin1String("3") || c == QLatin1String("4"))
            return {92, 32};
        return {92, 40};
    case SignGroup::Uzupelniajace:
        if (c == QLatin1String("5") || c == QLatin1String("8"))
            return {80, 92};
        if (c == QLatin1String("9"))
            return {88, 44};
        if (c == QLatin1String("10"))
            return {92, 84};
        return {88, 88};
    case SignGroup::Tabliczki:
        if (c.startsWith(QLatin1String("6")))
            return {60, 60};
        return {84, 38};
    case SignGroup::Dodatkowe:
        if (c.startsWith(QLatin1String("1")))
            return {24, 92};
        if (c == QLatin1String("3"))
            return {96, 68};
        return {96, 96};
    case SignGroup::Poziome:
        return {92, 92};
    case SignGroup::Swietlne:
        if (c == QLatin1String("2"))
            return {56, 92};
        if (c == QLatin1String("4"))
            return {72, 40};
        if (c == QLatin1String("5") || c == QLatin1String("6"))
            return {28, 80};
        return {32, 92};
    }
    return {100, 100};
}

bool drawOtherSign(QPainter &p, const QString &code)
{
    const QColor w = white();
    const QColor k = ink();
    const QString c = code.mid(2);
    const QChar group = code.at(0);
    if (group == QLatin1Char('E')) {
        if (c == QLatin1String("1")) {
            board(p, QRectF(4, 10, 92, 80), green());
            line(p, QPointF(50, 86), QPointF(50, 52), 6, w, false);
            line(p, QPointF(16, 52), QPointF(84, 52), 6, w, false);
            text(p, QPointF(28, 36), QStringLiteral("Lipno"), 7, w, 36);
            text(p, QPointF(72, 36), QStringLiteral("Zawady"), 7, w, 36);
            text(p, QPointF(72, 70), QStringLiteral("Borek"), 7, w, 30);
        } else if (c == QLatin1String("2a")) {
            board(p, QRectF(4, 22, 92, 56), green());
            line(p, QPointF(8, 50), QPointF(92, 50), 1.2, w, false);
            arrow(p, QPointF(24, 36), QPointF(10, 36), 3, w, 6, 8);
            text(p, QPointF(50, 36), QStringLiteral("Lipno"), 8, w, 40);
            text(p, QPointF(84, 36), QStringLiteral("12"), 8, w);
            arrow(p, QPointF(76, 64), QPointF(90, 64), 3, w, 6, 8);
            text(p, QPointF(44, 64), QStringLiteral("Zawady"), 8, w, 44);
            text(p, QPointF(14, 64), QStringLiteral("8"), 8, w);
        } else if (c == QLatin1String("3")) {
            arrowBoard(p, QStringLiteral("Lipno"), QStringLiteral("12"), true);
        } else if (c == QLatin1String("4")) {
            arrowBoard(p, QStringLiteral("Zawady"), QStringLiteral("8 km"), false);
        } else if (c == QLatin1String("17a") || c == QLatin1String("18a")) {
            board(p, QRectF(4, 30, 92, 40), green());
            text(p, QPointF(50, 50), QStringLiteral("Zalesie"), 13, w, 76);
            if (c == QLatin1String("18a"))
                endSlash(p, QRectF(4, 30, 92, 40));
        } else {
            return false;
        }
        return true;
    }
    if (group == QLatin1Char('F')) {
        if (c == QLatin1String("5")) {
            board(p, QRectF(10, 4, 80, 92), blue());
            inset(p, QStringLiteral("B-5"), QPointF(50, 38), 54);
            text(p, QPointF(50, 80), QStringLiteral("300 m"), 10, w, 60);
        } else if (c == QLatin1String("6")) {
            board(p, QRectF(6, 6, 88, 88), blue());
            line(p, QPointF(50, 90), QPointF(50, 58), 7, w, false);
            line(p, QPointF(12, 58), QPointF(88, 58), 7, w, false);
            line(p, QPointF(70, 58), QPointF(70, 44), 2, w, false);
            inset(p, QStringLiteral("B-18"), QPointF(70, 28), 30);
        } else if (c == QLatin1String("7")) {
            board(p, QRectF(6, 6, 88, 88), blue());
            line(p, QPointF(10, 62), QPointF(90, 62), 3, w, false);
            line(p, QPointF(40, 92), QPointF(40, 10), 3, w, false);
            arrow(p, polyline({{40, 86}, {40, 26}, {72, 26}, {72, 62}, {16, 62}}), 5, w, 9, 13);
        } else if (c == QLatin1String("8")) {
            plainBoard(p, QRectF(10, 4, 80, 92), yellow());
            text(p, QPointF(50, 18), QStringLiteral("OBJAZD"), 8, k, 60);
            line(p, QPointF(50, 88), QPointF(50, 30), 6, k, false);
            inset(p, QStringLiteral("B-1"), QPointF(50, 42), 20);
            arrow(p, polyline({{50, 80}, {50, 70}, {74, 70}, {74, 36}}), 4.5, k, 9, 12);
        } else if (c == QLatin1String("9")) {
            plainBoard(p, QRectF(6, 28, 88, 44), yellow());
            text(p, QPointF(42, 50), QStringLiteral("OBJAZD"), 10, k, 56);
            arrow(p, QPointF(74, 50), QPointF(90, 50), 4, k, 8, 11);
        } else if (c == QLatin1String("10")) {
            board(p, QRectF(4, 8, 92, 84), blue());
            for (double x : {35.0, 65.0})
                for (double y = 14; y < 88; y += 14)
                    box(p, QRectF(x - 1, y, 2, 8), w);
            QPainterPath left(QPointF(20, 86));
            left.lineTo(20, 44);
            left.cubicTo(20, 32, 16, 28, 8, 28);
            arrow(p, left, 5, w, 9, 13);
            arrow(p, QPointF(50, 86), QPointF(50, 18), 5, w, 9, 13);
            arrow(p, QPointF(80, 86), QPointF(80, 18), 5, w, 9, 13);
            QPainterPath right(QPointF(80, 60));
            right.cubicTo(80, 48, 84, 44, 92, 44);
            arrow(p, right, 5, w, 8, 12);
        } else if (c == QLatin1String("11")) {
            board(p, QRectF(6, 6, 88, 88), blue());
            arrow(p, QPointF(56, 86), QPointF(56, 16), 8, w, 14, 21);
            QPainterPath left(QPointF(56, 62));
            left.cubicTo(56, 46, 48, 42, 20, 42);
            arrow(p, left, 8, w, 14, 21);
        } else {
            return false;
        }
        return true;
    }
    if (group == QLatin1Char('T')) {
        if (c == QLatin1String("1")) {
            plainBoard(p, kPlate, yellow());
            text(p, QPointF(50, 50), QStringLiteral("150 m"), 13, k, 60);
        } else if (c == QLatin1String("2")) {
            plainBoard(p, kPlate, yellow());
            doubleArrowVertical(p, 24, 36, 64, k);
            text(p, QPointF(58, 50), QStringLiteral("500 m"), 13, k, 50);
        } else if (c == QLatin1String("6a") || c == QLatin1String("6b") || c == QLatin1String("6c")) {
            plainBoard(p, kSquarePlate, c == QLatin1String("6c") ? yellow() : w);
            if (c == QLatin1String("6a")) {
                line(p, polyline({{50, 74}, {50, 50}, {26, 50}}), 6, k, false);
                line(p, QPointF(50, 50), QPointF(50, 26), 2.4, k, false);
                line(p, QPointF(50, 50), QPointF(74, 50), 2.4, k, false);
            } else if (c == QLatin1String("6b")) {
                line(p, QPointF(50, 74), QPointF(50, 26), 6, k, false);
                line(p, QPointF(50, 40), QPointF(26, 34), 2.4, k, false);
                line(p, QPointF(50, 58), QPointF(74, 58), 2.4, k, false);
            } else {
                line(p, polyline({{26, 50}, {50, 50}, {50, 26}}), 6, k, false);
                line(p, QPointF(50, 74), QPointF(50, 50), 2.4, k, false);
                line(p, QPointF(50, 50), QPointF(74, 50), 2.4, k, false);
            }
        } else if (c == QLatin1String("9")) {
            plainBoard(p, kPlate, yellow());
            poly(p, {{16, 40}, {40, 62}, {16, 62}}, k);
            text(p, QPointF(64, 50), QStringLiteral("10%"), 13, k, 40);
        } else if (c == QLatin1String("20")) {
            plainBoard(p, kPlate, w);
            doubleArrowVertical(p, 24, 36, 64, k);
            text(p, QPointF(58, 50), QStringLiteral("100 m"), 13, k, 50);
        } else if (c == QLatin1String("25a")) {
            plainBoard(p, kPlate, w);
            line(p, QPointF(40, 64), QPointF(60, 64), 3, k, false);
            arrow(p, QPointF(50, 64), QPointF(50, 35), 3.4, k, 8, 10);
        } else if (c == QLatin1String("25b")) {
            plainBoard(p, kPlate, w);
            doubleArrowVertical(p, 50, 35, 65, k);
        } else if (c == QLatin1String("25c")) {
            plainBoard(p, kPlate, w);
            line(p, QPointF(40, 65), QPointF(60, 65), 3, k, false);
            arrow(p, QPointF(50, 35), QPointF(50, 63), 3.4, k, 8, 10);
        } else {
            return false;
        }
        return true;
    }
    if (group == QLatin1Char('G')) {
        if (c.startsWith(QLatin1String("1")) && c.size() == 2) {
            const int index = c.at(1).unicode() - 'a'; // a..f
            if (index < 0 || index > 5)
                return false;
            const int stripes = 3 - index % 3;
            const bool leftSide = index >= 3;
            plainBoard(p, QRectF(38, 4, 24, 92), w);
            p.save();
            QPainterPath clip;
            clip.addRect(QRectF(40, 6, 20, 88));
            p.setClipPath(clip);
            for (int i = 0; i < stripes; ++i) {
                const double y = 12 + i * 22;
                if (leftSide)
                    poly(p, {{38, y}, {62, y + 9}, {62, y + 19}, {38, y + 10}}, red());
                else
                    poly(p, {{38, y + 9}, {62, y}, {62, y + 10}, {38, y + 19}}, red());
            }
            p.restore();
            return true;
        }
        if (c == QLatin1String("3") || c == QLatin1String("4")) {
            const bool multi = c == QLatin1String("4");
            const double cy = multi ? 36 : 50;
            auto arm = [&](double angle, double length, QPointF centre) {
                p.save();
                p.translate(centre);
                p.rotate(angle);
                box(p, QRectF(-length / 2, -8, length, 16), red(), 1);
                box(p, QRectF(-length / 2 + 2.5, -5.5, length - 5, 11), w);
                p.restore();
            };
            arm(31, 104, QPointF(50, cy));
            arm(-31, 104, QPointF(50, cy));
            if (multi) {
                // The lower pair stands as an inverted V under the cross.
                arm(-31, 36, QPointF(34.6, 86.3));
                arm(31, 36, QPointF(65.4, 86.3));
            }
            return true;
        }
        return false;
    }
    if (group == QLatin1Char('P')) {
        box(p, QRectF(4, 4, 92, 92), asphalt(), 2);
        if (c == QLatin1String("1")) {
            markingLine(p, 50, 3, 12, 14);
        } else if (c == QLatin1String("2")) {
            markingLine(p, 50, 3, 0, 0);
        } else if (c == QLatin1String("3")) {
            markingLine(p, 47.5, 3, 0, 0);
            markingLine(p, 53.5, 3, 12, 14);
        } else if (c == QLatin1String("4")) {
            markingLine(p, 46.5, 3, 0, 0);
            markingLine(p, 53.5, 3, 0, 0);
        } else if (c == QLatin1String("5")) {
            markingLine(p, 46.5, 3, 12, 14);
            markingLine(p, 53.5, 3, 12, 14);
        } else if (c == QLatin1String("6")) {
            markingLine(p, 50, 3, 22, 7);
        } else if (c == QLatin1String("7a")) {
            markingLine(p, 40, 2.5, 12, 14);
            markingLine(p, 84, 5, 9, 9);
        } else if (c == QLatin1String("7b")) {
            markingLine(p, 40, 2.5, 12, 14);
            markingLine(p, 84, 5, 0, 0);
        } else if (c == QLatin1String("8a")) {
            arrow(p, QPointF(50, 90), QPointF(50, 10), 7, w, 26, 20);
        } else if (c == QLatin1String("8c")) {
            QPainterPath u(QPointF(60, 90));
            u.lineTo(60, 40);
            u.cubicTo(60, 18, 36, 18, 36, 40);
            u.lineTo(36, 60);
            arrow(p, u, 7, w, 22, 18);
        } else if (c == QLatin1String("9")) {
            markingLine(p, 50, 3, 0, 0);
            QPainterPath slant(QPointF(74, 90));
            slant.lineTo(74, 60);
            slant.lineTo(60, 22);
            arrow(p, slant, 5, w, 20, 15);
        } else if (c == QLatin1String("10")) {
            for (double x = 9; x < 90; x += 13)
                box(p, QRectF(x, 26, 7, 48), w);
        } else if (c == QLatin1String("11")) {
            for (double y : {32.0, 64.0})
                for (double x = 8; x < 92; x += 11)
                    box(p, QRectF(x, y - 2.5, 5, 5), w);
        } else if (c == QLatin1String("12")) {
            markingLine(p, 50, 2.5, 12, 14);
            box(p, QRectF(52, 54, 42, 7), w);
        } else if (c == QLatin1String("13")) {
            for (double x = 8; x < 88; x += 12)
                poly(p, {{x, 52}, {x + 8, 52}, {x + 4, 66}}, w);
        } else if (c == QLatin1String("14")) {
            for (double x = 8; x < 90; x += 12)
                box(p, QRectF(x, 54, 8, 6), w);
        } else if (c == QLatin1String("15")) {
            poly(p, {{32, 14}, {68, 14}, {50, 88}}, w);
            poly(p, {{39, 20}, {61, 20}, {50, 68}}, asphalt());
        } else if (c == QLatin1String("16")) {
            stretched(p, 2.2, [&] { text(p, QPointF(50, 50), QStringLiteral("STOP"), 13, w, 76); });
        } else if (c == QLatin1String("18") || c == QLatin1String("20")) {
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(w, 3));
            p.drawRect(QRectF(28, 12, 44, 76));
            if (c == QLatin1String("20")) {
                p.drawLine(QPointF(28, 12), QPointF(72, 88));
                p.drawLine(QPointF(72, 12), QPointF(28, 88));
            }
            p.restore();
        } else if (c == QLatin1String("19")) {
            markingLine(p, 60, 2.5, 0, 0);
            for (double y : {14.0, 50.0, 86.0})
                box(p, QRectF(60, y - 1.25, 34, 2.5), w);
        } else if (c == QLatin1String("21")) {
            QPainterPath island;
            island.addPolygon(QPolygonF{{28, 92}, {72, 92}, {50, 8}});
            island.closeSubpath();
            p.save();
            p.setClipPath(island);
            for (double y = 0; y < 130; y += 10)
                line(p, QPointF(20, y), QPointF(80, y - 30), 3, w, false);
            p.restore();
            line(p, island, 2.5, w, false);
        } else if (c == QLatin1String("22")) {
            stretched(p, 2.2, [&] { text(p, QPointF(50, 50), QStringLiteral("BUS"), 14, w, 70); });
        } else if (c == QLatin1String("23")) {
            bicycle(p, QRectF(18, 28, 64, 44), w);
        } else if (c == QLatin1String("24")) {
            box(p, QRectF(20, 20, 60, 60), blue());
            wheelchair(p, QRectF(28, 26, 44, 48), w);
        } else if (c == QLatin1String("25")) {
            box(p, QRectF(4, 36, 92, 28), QColor(110, 112, 116));
            for (double x = 10; x < 90; x += 20)
                poly(p, {{x, 60}, {x + 12, 60}, {x + 6, 40}}, w);
        } else if (c == QLatin1String("26")) {
            pedestrian(p, QRectF(30, 16, 40, 68), w);
        } else {
            return false;
        }
        return true;
    }
    if (group == QLatin1Char('S')) {
        if (c == QLatin1String("1")) {
            drawVehicleSignal(p, LampRed);
        } else if (c == QLatin1String("2")) {
            drawVehicleSignal(p, LampRed | LampGreenArrowRight);
        } else if (c == QLatin1String("3")) {
            box(p, QRectF(34, 4, 32, 92), k, 6);
            const QColor dark(40, 40, 40);
            for (double y : {20.0, 50.0, 80.0})
                lamp(p, QPointF(50, y), 11, dark, false);
            arrow(p, QPointF(50, 28), QPointF(50, 12), 3.4, lampColour(kRedLamp, false), 7, 10);
            arrow(p, QPointF(50, 58), QPointF(50, 42), 3.4, lampColour(kYellowLamp, false), 7, 10);
            arrow(p, QPointF(50, 88), QPointF(50, 72), 3.4, kGreenLamp, 7, 10);
        } else if (c == QLatin1String("4")) {
            box(p, QRectF(14, 30, 72, 40), k, 6);
            const QColor dark(40, 40, 40);
            lamp(p, QPointF(32, 50), 14, dark, false);
            lamp(p, QPointF(68, 50), 14, dark, false);
            line(p, QPointF(25, 43), QPointF(39, 57), 4, kRedLamp, false);
            line(p, QPointF(39, 43), QPointF(25, 57), 4, kRedLamp, false);
            arrow(p, QPointF(68, 40), QPointF(68, 61), 4, lampColour(kGreenLamp, false), 8, 11);
        } else if (c == QLatin1String("5")) {
            twoLampHead(p, true, false);
        } else if (c == QLatin1String("6")) {
            twoLampHead(p, true, true);
        } else {
            return false;
        }
        return true;
    }
    return false;
}
