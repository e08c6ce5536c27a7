// The pictures and films of the category C questions: hills and brakes, couplings, turning,
// dangerous goods and the lorry's equipment.

#include "specialist/drawings_bc/bc_kit.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace bcdraw::detail {

namespace {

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

} // namespace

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

} // namespace bcdraw::detail
