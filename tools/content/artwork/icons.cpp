// The icons of the menus and buttons, each drawn on a 100×100 grid.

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

void onGrid(QPainter &p, const QSize &s, const std::function<void()> &draw)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s.width() / 100.0, s.height() / 100.0);
    draw();
    p.restore();
}

QPen thick(const QColor &c, qreal w)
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

void iconCar(QPainter &p, const QColor &body, int shape)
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

} // namespace art
