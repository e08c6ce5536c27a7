// The drawings of the exam-car and warning-light pages: the exam cars from the side and the
// dashboard warning lights.

#include "pages/vehicle_drawings.h"

#include "kit/paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace vehicledraw {

namespace {

// The blue of the learner sign on the roof, the same as that of the signs in the A/D/T scenes.
const QColor kSignBlue(20, 80, 170);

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
    p.setFont(kit::sansPixels(22, true, kit::PixelRounding::Down));
    p.drawText(QRectF(lx - 15, c.roofY - 38, 30, 28), Qt::AlignCenter, QStringLiteral("L"));
    p.restore();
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
        p.setFont(kit::sansPixels(abs ? 11 : 20, true, kit::PixelRounding::Down));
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

} // namespace vehicledraw
