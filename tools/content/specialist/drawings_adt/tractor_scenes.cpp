// The scenes of the category T questions: tractors, trailers and the field roads.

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

namespace {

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

} // namespace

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

} // namespace specialdraw::detail
