// Overtaking, manoeuvres, stopping and parking, railway crossings and motorways.

#include "rules/rules_common.h"
#include "rules/street_drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

using namespace rules;

// ---------------------------------------------------------------------------------------------
// Overtaking, passing and going round.

void overtakingQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media crest = picture(media, QStringLiteral("wyprzedzanie_wzniesienie"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        drawCrest(p, v);
        drawVehicleAway(p, v, Vehicle::Lorry, laneCentre(v, 0), 24, kGreen);
    });
    const Media bend = picture(media, QStringLiteral("wyprzedzanie_zakret"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        v.curve = 0.0035;
        v.solidCentre = false;
        drawView(p, v);
        drawSignAt(p, v, laneCentre(v, 0) + 3.2, 12, QStringLiteral("A-1"), 0.9);
        drawVehicleAway(p, v, Vehicle::Van, laneCentre(v, 0), 20, kWhite);
        finishView(p, v);
    });
    const Media crossroads = picture(media, QStringLiteral("wyprzedzanie_skrzyzowanie"), [](QPainter &p) {
        Crossroads c;
        c.builtUp = false;
        Actor lorry;
        lorry.vehicle = Vehicle::Lorry;
        lorry.look = look(kGreen);
        lorry.arrow = false;
        Actor me;
        me.look = you();
        me.look.leftIndicator = true;
        me.back = 100;
        me.arrow = false;
        c.actors << lorry << me;
        drawCrossroads(p, c);
        QPainterPath path(QPointF(257, 230 + 84 + 6));
        path.cubicTo(QPointF(257, 290), QPointF(222, 290), QPointF(222, 260));
        path.lineTo(222, 150);
        drawPathArrow(p, path, youColour());
    });
    const Media railway = picture(media, QStringLiteral("wyprzedzanie_przejazd"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        drawView(p, v);
        drawRailwayAhead(p, v, 40, 0, -1, false, false);
        drawVehicleAway(p, v, Vehicle::Tractor, laneCentre(v, 0), 22, QColor(40, 130, 60));
        finishView(p, v);
    });
    const Media leftTurner = picture(media, QStringLiteral("wyprzedzanie_z_prawej_lewoskret"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        drawSideStreetUp(p, 380, upperEdge(road));
        VehicleLook blue = look(kBlue);
        blue.leftIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(330, laneY(road, 0) - 8), 80, blue);
        drawVehicleTop(p, Vehicle::Car, QPointF(200, laneY(road, 0) + 2), 90, you());
        drawPathArrow(p, line(QPointF(226, laneY(road, 0) + 4), QPointF(440, laneY(road, 0) + 4)), youColour());
    });
    const Media oneWay = picture(media, QStringLiteral("wyprzedzanie_jednokierunkowa"), [](QPainter &p) {
        StraightRoad road;
        road.lanesRight = 3;
        road.lanesLeft = 0;
        drawStraightRoad(p, road);
        drawSignPost(p, QPointF(60, laneY(road, 0) + 44), {QStringLiteral("D-3")}, 28);
        drawVehicleTop(p, Vehicle::Car, QPointF(300, laneY(road, 1)), 90, look(kBlue));
        drawVehicleTop(p, Vehicle::Car, QPointF(210, laneY(road, 0)), 90, you());
        drawPathArrow(p, line(QPointF(236, laneY(road, 0)), QPointF(440, laneY(road, 0))), youColour());
    });
    auto tramRoad = [](QPainter &p, bool oneWayRoad) {
        StraightRoad road;
        road.lanesRight = 2;
        road.lanesLeft = oneWayRoad ? 0 : 2;
        drawStraightRoad(p, road);
        const int tramLane = oneWayRoad ? 0 : 1;
        drawTrack(p, line(QPointF(-20, laneY(road, tramLane)), QPointF(500, laneY(road, tramLane))));
        if (!oneWayRoad)
            drawTrack(p, line(QPointF(-20, laneY(road, -1)), QPointF(500, laneY(road, -1))));
        drawVehicleTop(p, Vehicle::Tram, QPointF(330, laneY(road, tramLane)), 90, look(kYellow));
        const int myLane = oneWayRoad ? 1 : 0;
        drawVehicleTop(p, Vehicle::Car, QPointF(160, laneY(road, myLane)), 90, you());
        drawPathArrow(p, line(QPointF(186, laneY(road, myLane)), QPointF(440, laneY(road, myLane))), youColour());
        if (oneWayRoad)
            drawSignPost(p, QPointF(60, laneY(road, 0) + 44), {QStringLiteral("D-3")}, 28);
    };
    const Media tramRight = picture(media, QStringLiteral("wyprzedzanie_tramwaj_dwukierunkowa"),
                                    [tramRoad](QPainter &p) { tramRoad(p, false); });
    const Media tramLeft = picture(media, QStringLiteral("wyprzedzanie_tramwaj_jednokierunkowa"),
                                   [tramRoad](QPainter &p) { tramRoad(p, true); });
    const Media solid = picture(media, QStringLiteral("wyprzedzanie_linia_ciagla"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        v.solidCentre = true;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Lorry, laneCentre(v, 0), 16, kGreen);
        finishView(p, v);
    });
    const Media followed = picture(media, QStringLiteral("wyprzedzanie_ktos_wyprzedza"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Lorry, QPointF(330, laneY(road, 0)), 90, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(220, laneY(road, 0)), 90, you());
        VehicleLook blue = look(kBlue);
        blue.leftIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(150, laneY(road, -1) + 4), 84, blue);
        drawPathArrow(p, line(QPointF(176, laneY(road, -1) + 2), QPointF(440, laneY(road, -1))), kBlue);
    });
    const Media film = sceneFilm(media, QStringLiteral("wyprzedzanie"));
    const Media tractor = picture(media, QStringLiteral("wyprzedzanie_ciagnik"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Tractor, laneCentre(v, 0) + 0.5, 14, QColor(40, 130, 60));
        finishView(p, v);
    });
    const Media meeting = picture(media, QStringLiteral("wymijanie"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Lorry, QPointF(320, laneY(road, -1)), 270, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(200, laneY(road, 0) + 3), 90, you());
    });
    const Media obstacle = picture(media, QStringLiteral("omijanie_przeszkody"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        VehicleLook broken = look(kGrey);
        broken.hazard = true;
        drawVehicleTop(p, Vehicle::Van, QPointF(290, laneY(road, 0)), 90, broken);
        drawWarningTriangleTop(p, QPointF(220, laneY(road, 0)), 270);
        drawVehicleTop(p, Vehicle::Car, QPointF(390, laneY(road, -1)), 270, look(kBlue));
        drawVehicleTop(p, Vehicle::Car, QPointF(130, laneY(road, 0)), 90, you());
    });

    const Weight w = Weight::Three;
    out.add(QStringLiteral("Czy wolno wyprzedzać pojazd silnikowy przy dojeżdżaniu do wierzchołka wzniesienia?"), false,
            crest, w);
    out.add(
        QStringLiteral("Czy przed wierzchołkiem wzniesienia możesz wyprzedzić samochód ciężarowy, jeśli nie widzisz "
                       "nadjeżdżających z przeciwka pojazdów?"),
        false, crest, w);
    out.add(QStringLiteral("Czy wolno wyprzedzać pojazd silnikowy na zakręcie oznaczonym znakiem ostrzegawczym?"),
            false, bend, w);
    out.add(QStringLiteral("Czy wolno wyprzedzać pojazd silnikowy na skrzyżowaniu równorzędnym?"), false, crossroads,
            w);
    out.add(QStringLiteral("Czy przepisy dopuszczają wyprzedzanie na skrzyżowaniu, na którym ruch jest kierowany?"),
            true, crossroads, Weight::Two);
    out.add(QStringLiteral("Czy wolno wyprzedzać pojazd na przejeździe kolejowym lub bezpośrednio przed nim?"), false,
            railway, w);
    out.add(
        QStringLiteral("Czy możesz wyprzedzić z prawej strony pojazd, którego kierujący sygnalizuje zamiar skrętu w "
                       "lewo i zbliża się do osi jezdni?"),
        true, leftTurner, w);
    out.add(QStringLiteral("Czy możesz wyprzedzać z lewej strony pojazd, którego kierujący sygnalizuje zamiar skrętu "
                           "w lewo?"),
            false, leftTurner, w);
    out.add(QStringLiteral("Czy na jezdni jednokierunkowej wyznaczonej na pasy ruchu wolno wyprzedzać z prawej "
                           "strony?"),
            true, oneWay, Weight::Two);
    out.add(QStringLiteral("Czy tramwaj na jezdni dwukierunkowej wyprzedza się z prawej strony?"), true, tramRight, w);
    out.add(QStringLiteral("Czy na jezdni dwukierunkowej z torowiskiem pośrodku wolno wyprzedzić tramwaj z lewej "
                           "strony?"),
            false, tramRight, w);
    out.add(QStringLiteral("Czy na jezdni jednokierunkowej wolno wyprzedzić tramwaj z lewej strony?"), true, tramLeft,
            Weight::Two);
    out.add(QStringLiteral("Czy jadąc po części jezdni, po której jeżdżą tramwaje, musisz ustąpić miejsca "
                           "nadjeżdżającemu tramwajowi?"),
            true, tramRight, Weight::Two);
    out.add(
        QStringLiteral("Czy kierujący samochodem ciężarowym, którego wyprzedza niebieski samochód na filmie, może w "
                       "tym czasie zwiększyć prędkość?"),
        false, film, w);
    out.add(QStringLiteral("Czy kierujący samochodem ciężarowym z filmu może zwiększyć prędkość bezpośrednio po tym, "
                           "jak został wyprzedzony?"),
            false, film, w);
    out.add(QStringLiteral("Czy kierujący ciągnikiem rolniczym, którego zamierzasz wyprzedzić, jest obowiązany zjechać "
                           "jak najbardziej na prawo, aby ułatwić wyprzedzanie?"),
            true, tractor, w);
    out.add(QStringLiteral("Czy kierujący niebieskim samochodem na filmie, po wyprzedzeniu, wraca na prawy pas ruchu, "
                           "nie utrudniając jazdy wyprzedzonemu?"),
            true, film, w);
    out.add(QStringLiteral("Czy wyprzedzając, wolno przejechać przez pojedynczą linię ciągłą oddzielającą kierunki "
                           "ruchu?"),
            false, solid, w);
    out.add(QStringLiteral("Czy przed rozpoczęciem wyprzedzania musisz upewnić się, że kierujący jadący za tobą nie "
                           "rozpoczął wyprzedzania?"),
            true, followed, w);
    out.add(QStringLiteral("Czy w tej sytuacji możesz rozpocząć wyprzedzanie samochodu ciężarowego, skoro niebieski "
                           "samochód już cię wyprzedza?"),
            false, followed, w);
    out.add(QStringLiteral("Czy przed wyprzedzaniem musisz upewnić się, że masz dostateczną widoczność i miejsce do "
                           "wyprzedzania bez utrudniania ruchu innym?"),
            true, followed, w);
    out.add(QStringLiteral("Czy wymijanie polega na przejeżdżaniu obok uczestnika ruchu poruszającego się w kierunku "
                           "przeciwnym?"),
            true, meeting, Weight::Two);
    out.add(QStringLiteral("Czy podczas wymijania musisz zachować bezpieczny odstęp, a w razie potrzeby zjechać na "
                           "prawo i zmniejszyć prędkość?"),
            true, meeting, Weight::Two);
    out.add(QStringLiteral("Czy wyprzedzanie polega na przejeżdżaniu obok pojazdu jadącego z przeciwka?"), false,
            meeting, Weight::Two);
    out.add(QStringLiteral("Czy omijając przeszkodę na swoim pasie ruchu, musisz ustąpić pierwszeństwa pojazdowi "
                           "nadjeżdżającemu z przeciwka?"),
            true, obstacle, w);
    out.add(QStringLiteral("Czy masz pierwszeństwo przed niebieskim samochodem jadącym z przeciwka, ponieważ "
                           "przeszkoda stoi na twoim pasie ruchu?"),
            false, obstacle, w);
    out.add(QStringLiteral("Czy omijanie polega na przejeżdżaniu obok pojazdu lub przeszkody znajdujących się na "
                           "pasie ruchu, którym jedziesz?"),
            true, obstacle, Weight::Two);
}

// ---------------------------------------------------------------------------------------------
// Turning, changing lanes, turning back, reversing.

void manoeuvreQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    auto alone = [&media](const QString &name, Turn turn) {
        Crossroads c;
        Actor me;
        me.turn = turn;
        me.look = you();
        me.look.leftIndicator = turn == Turn::Left;
        me.look.rightIndicator = turn == Turn::Right;
        c.actors << me;
        return picture(media, name, [c](QPainter &p) { drawCrossroads(p, c); });
    };
    const Media right = alone(QStringLiteral("skret_w_prawo"), Turn::Right);
    const Media left = alone(QStringLiteral("skret_w_lewo"), Turn::Left);
    const Media leftOneWay = picture(media, QStringLiteral("skret_w_lewo_jednokierunkowa"), [](QPainter &p) {
        StraightRoad road;
        road.lanesRight = 2;
        road.lanesLeft = 0;
        drawStraightRoad(p, road);
        drawSideStreetUp(p, 360, upperEdge(road));
        VehicleLook l = you();
        l.leftIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(250, laneY(road, 1) - 3), 90, l);
        drawPathArrow(p, curve(QPointF(276, laneY(road, 1) - 3), QPointF(360, laneY(road, 1) - 3), QPointF(360, 40)),
                      youColour());
    });
    const Media together = picture(media, QStringLiteral("zmiana_pasa_jednoczesna"), [](QPainter &p) {
        StraightRoad road;
        road.lanesRight = 3;
        road.lanesLeft = 0;
        road.builtUp = false;
        drawStraightRoad(p, road);
        VehicleLook red = you();
        red.rightIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(220, laneY(road, 2)), 90, red);
        VehicleLook blue = look(kBlue);
        blue.leftIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(226, laneY(road, 0)), 90, blue);
        drawPathArrow(
            p, curve(QPointF(246, laneY(road, 2)), QPointF(290, laneY(road, 2)), QPointF(330, laneY(road, 1) - 4)),
            youColour());
        drawPathArrow(
            p, curve(QPointF(252, laneY(road, 0)), QPointF(296, laneY(road, 0)), QPointF(336, laneY(road, 1) + 4)),
            kBlue);
    });
    const Media change = picture(media, QStringLiteral("zmiana_pasa"), [](QPainter &p) {
        StraightRoad road;
        road.lanesRight = 2;
        road.lanesLeft = 2;
        road.dualCarriageway = true;
        road.builtUp = false;
        drawStraightRoad(p, road);
        VehicleLook red = you();
        red.leftIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(260, laneY(road, 0)), 90, red);
        drawVehicleTop(p, Vehicle::Car, QPointF(170, laneY(road, 1)), 90, look(kBlue));
        drawPathArrow(p,
                      curve(QPointF(286, laneY(road, 0)), QPointF(330, laneY(road, 0)), QPointF(380, laneY(road, 1))),
                      youColour());
    });
    const Media uTurn = picture(media, QStringLiteral("zawracanie"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        VehicleLook l = you();
        l.leftIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(200, laneY(road, 0)), 90, l);
        QPainterPath path(QPointF(226, laneY(road, 0)));
        path.cubicTo(QPointF(330, laneY(road, 0)), QPointF(330, laneY(road, -1)), QPointF(230, laneY(road, -1)));
        drawPathArrow(p, path, youColour());
        drawVehicleTop(p, Vehicle::Car, QPointF(60, laneY(road, 0)), 90, look(kBlue));
    });
    const Media tunnel = picture(media, QStringLiteral("tunel"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::Expressway;
        v.tunnel = true;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 1), 30, kBlue);
        drawVehicleAway(p, v, Vehicle::Lorry, laneCentre(v, 0), 45, kGreen);
        finishView(p, v);
    });
    const Media motorway = picture(media, QStringLiteral("autostrada_widok"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::Motorway;
        drawView(p, v);
        drawSignAt(p, v, laneCentre(v, 0) + 5.5, 16, QStringLiteral("D-9"), 1.4);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 1), 28, kBlue);
        drawVehicleAway(p, v, Vehicle::Lorry, laneCentre(v, 0), 50, kGreen);
        finishView(p, v);
    });
    const Media zipper = sceneFilm(media, QStringLiteral("suwak"));
    const Media reversing = sceneFilm(media, QStringLiteral("cofanie_parking"));
    const Media rightEdge = picture(media, QStringLiteral("prawa_krawedz"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0) + 0.5, 16, kBlue);
        drawVehicleComing(p, v, Vehicle::Van, laneCentre(v, -1), 45, kWhite);
        finishView(p, v);
    });
    const Weight w = Weight::Two;
    out.add(QStringLiteral("Czy zamierzając skręcić w prawo, musisz zbliżyć się do prawej krawędzi jezdni?"), true,
            right, w);
    out.add(QStringLiteral("Czy skręcając w prawo, możesz zająć środek jezdni, aby łatwiej wykonać skręt?"), false,
            right, w);
    out.add(QStringLiteral("Czy skręcając w lewo na jezdni dwukierunkowej, musisz zbliżyć się do osi jezdni?"), true,
            left, w);
    out.add(QStringLiteral("Czy zamiar skrętu musisz sygnalizować kierunkowskazem zawczasu, a nie dopiero w chwili "
                           "rozpoczęcia skrętu?"),
            true, left, w);
    out.add(QStringLiteral("Czy po wykonaniu skrętu musisz niezwłocznie wyłączyć kierunkowskaz?"), true, left, w);
    out.add(QStringLiteral("Czy skręcając w lewo z jezdni jednokierunkowej, musisz zbliżyć się do jej lewej "
                           "krawędzi?"),
            true, leftOneWay, w);
    out.add(QStringLiteral("Czy zmieniając pas ruchu, musisz ustąpić pierwszeństwa pojazdowi jadącemu po pasie, na "
                           "który wjeżdżasz?"),
            true, change, Weight::Three);
    out.add(QStringLiteral("Czy zmieniając pas ruchu z prawego na lewy, masz pierwszeństwo przed niebieskim "
                           "samochodem jadącym lewym pasem?"),
            false, change, Weight::Three);
    out.add(QStringLiteral("Zmieniasz pas ruchu z lewego na środkowy, a niebieski samochód w tym samym czasie zmienia "
                           "pas z prawego na środkowy. Czy musisz ustąpić mu pierwszeństwa?"),
            true, together, Weight::Three);
    out.add(QStringLiteral("Czy przy jednoczesnej zmianie pasa ruchu na środkowy pierwszeństwo ma pojazd wjeżdżający "
                           "na ten pas z lewej strony?"),
            false, together, Weight::Three);
    out.add(QStringLiteral("Czy zawracając, musisz ustąpić pierwszeństwa innym pojazdom i uczestnikom ruchu?"), true,
            uTurn, w);
    out.add(QStringLiteral("Czy zawracanie jest dozwolone w każdym miejscu, w którym nie stoi znak zakazu "
                           "zawracania?"),
            false, uTurn, w);
    out.add(QStringLiteral("Czy wolno zawracać w tunelu?"), false, tunnel, w);
    out.add(QStringLiteral("Czy wolno zawracać na moście lub wiadukcie?"), false, uTurn, w);
    out.add(QStringLiteral("Czy wolno zawracać na drodze jednokierunkowej?"), false, uTurn, w);
    out.add(QStringLiteral("Czy wolno cofać w tunelu?"), false, tunnel, w);
    out.add(QStringLiteral("Czy wolno zawracać na autostradzie?"), false, motorway, w);
    out.add(QStringLiteral("Czy wolno cofać na autostradzie, jeżeli minąłeś zjazd?"), false, motorway, w);
    out.add(QStringLiteral("Czy wolno cofać na drodze ekspresowej?"), false, motorway, w);
    out.add(QStringLiteral("Czy cofając, musisz ustąpić pierwszeństwa innym pojazdom i uczestnikom ruchu?"), true,
            reversing, w);
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie kierujący czerwonym samochodem ma pierwszeństwo przed "
                           "samochodem jadącym alejką parkingu?"),
            false, reversing, w);
    out.add(QStringLiteral("Czy przed cofaniem musisz upewnić się, że nie spowodujesz zagrożenia i że za pojazdem nie "
                           "ma przeszkody ani ludzi?"),
            true, reversing, w);
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie kierujący jadący pasem, który się kończy, powinni "
                           "zmieniać pas ruchu bezpośrednio przed miejscem zwężenia?"),
            true, zipper, Weight::Three);
    out.add(QStringLiteral("Czy przy jeździe na suwak kierujący jadący pasem, który się nie kończy, są obowiązani "
                           "umożliwić zmianę pasa ruchu tak, aby pojazdy z obu pasów jechały naprzemiennie?"),
            true, zipper, Weight::Three);
    out.add(QStringLiteral("Czy przy jeździe na suwak kierujący z kończącego się pasa powinien zmienić pas jak "
                           "najwcześniej, daleko przed zwężeniem?"),
            false, zipper, Weight::Three);
    out.add(QStringLiteral("Czy kierujący pojazdem jest obowiązany jechać możliwie blisko prawej krawędzi jezdni?"),
            true, rightEdge, w);
    out.add(QStringLiteral("Czy na drodze jednojezdniowej poza obszarem zabudowanym możesz jechać środkiem jezdni, "
                           "jeżeli z przeciwka nikt nie jedzie?"),
            false, rightEdge, w);
    out.add(QStringLiteral("Czy jeżeli pasy ruchu są wyznaczone, możesz jechać, zajmując jednocześnie dwa pasy?"),
            false, rightEdge, w);
}

// ---------------------------------------------------------------------------------------------
// Stopping and parking.

// The places near which the law forbids stopping, with distances on either side of the limit.
struct NoStoppingPlace
{
    const char *key;
    const char *what; // "w odległości N m ..."
    double limit;     // metres: stopping closer than this is forbidden
    QList<double> distances;
};

void drawNoStoppingScene(QPainter &p, const QString &key, double metres)
{
    const double perMetre = 9;
    StraightRoad road;
    road.builtUp = key != QLatin1String("przejazd");
    double objectX = 400;
    if (key == QLatin1String("przejscie"))
        road.zebraAt = objectX;
    if (key == QLatin1String("rowery"))
        road.bikeCrossingAt = objectX;
    if (key == QLatin1String("przejazd")) {
        road.railwayAt = objectX + 22;
        objectX = road.railwayAt - 30;
    }
    drawStraightRoad(p, road);
    if (key == QLatin1String("skrzyzowanie")) {
        drawSideStreetDown(p, objectX + 34, laneY(road, 0) + 17);
        objectX -= 14;
    }
    if (key == QLatin1String("przystanek"))
        drawSignPost(p, QPointF(objectX, laneY(road, 0) + 32), {QStringLiteral("D-15")}, 26);
    if (key == QLatin1String("przejscie") || key == QLatin1String("rowery"))
        objectX -= 14;
    const double frontX = objectX - metres * perMetre;
    drawVehicleTop(p, Vehicle::Car, QPointF(frontX - 23, laneY(road, 0) + 6), 90, you());
    drawDistance(p, QPointF(frontX, laneY(road, 0) - 16), QPointF(objectX, laneY(road, 0) - 16),
                 QStringLiteral("%1 m").arg(metres));
}

void stoppingQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const NoStoppingPlace places[] = {
        {"przejscie", "przed przejściem dla pieszych", 10, {5, 8, 12, 15}},
        {"rowery", "przed przejazdem dla rowerzystów", 10, {6, 11}},
        {"skrzyzowanie", "przed skrzyżowaniem", 10, {5, 9, 15}},
        {"przystanek", "od znaku oznaczającego przystanek autobusowy bez zatoki", 15, {10, 14, 20}},
        {"przejazd", "przed przejazdem kolejowym", 10, {5, 8}},
    };
    // Asked one way and the other by turns, so that neither the wording nor the answer gives the
    // other away.
    for (const NoStoppingPlace &place : places)
        for (int i = 0; i < place.distances.size(); ++i) {
            const double metres = place.distances[i];
            const QString key = QString::fromLatin1(place.key);
            const Media m = picture(media, QStringLiteral("zatrzymanie_%1_%2m").arg(key).arg(metres),
                                    [key, metres](QPainter &p) { drawNoStoppingScene(p, key, metres); });
            const bool forbidden = metres < place.limit;
            if (i % 2 == 0)
                out.add(QStringLiteral("Czy zatrzymanie samochodu w odległości %1 m %2 jest zabronione?")
                            .arg(metres)
                            .arg(QString::fromUtf8(place.what)),
                        forbidden, m, Weight::Two);
            else
                out.add(QStringLiteral("Czy wolno zatrzymać samochód w odległości %1 m %2?")
                            .arg(metres)
                            .arg(QString::fromUtf8(place.what)),
                        !forbidden, m, Weight::Two);
        }
    // Stopping along a continuous line is forbidden where others would have to drive over it.
    const Media solidLine = picture(media, QStringLiteral("zatrzymanie_linia_ciagla"), [](QPainter &p) {
        StraightRoad road;
        road.solidCentre = true;
        road.builtUp = false;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Car, QPointF(260, laneY(road, 0) + 3), 90, you());
        drawVehicleTop(p, Vehicle::Lorry, QPointF(110, laneY(road, 0)), 90, look(kGreen));
        drawPathArrow(
            p,
            curve(QPointF(154, laneY(road, 0)), QPointF(200, laneY(road, -1) + 8), QPointF(320, laneY(road, -1) + 8)),
            kGreen);
    });
    out.add(QStringLiteral("Czy wolno zatrzymać pojazd na jezdni wzdłuż linii ciągłej, jeżeli zmusiłoby to innych "
                           "kierujących pojazdami wielośladowymi do najeżdżania na tę linię?"),
            false, solidLine, Weight::Two);
    const Media bridge = picture(media, QStringLiteral("most"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        // Water under the bridge and its railings.
        p.fillRect(QRectF(170, 0, 140, 360), QColor(70, 120, 170));
        p.fillRect(QRectF(170, upperEdge(road) - 12, 140, lowerEdge(road) - upperEdge(road) + 24),
                   QColor(150, 150, 150));
        p.fillRect(QRectF(170, upperEdge(road), 140, lowerEdge(road) - upperEdge(road)), asphaltColour());
        p.setPen(QPen(markingColour(), 2.5, Qt::CustomDashLine));
        p.drawLine(QPointF(170, 180), QPointF(310, 180));
        p.setPen(QPen(QColor(90, 90, 95), 4));
        p.drawLine(QPointF(170, upperEdge(road) - 12), QPointF(310, upperEdge(road) - 12));
        p.drawLine(QPointF(170, lowerEdge(road) + 12), QPointF(310, lowerEdge(road) + 12));
        VehicleLook l = you();
        l.rightIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(240, laneY(road, 0) + 3), 90, l);
    });
    out.add(QStringLiteral("Czy wolno zatrzymać pojazd na moście?"), false, bridge, Weight::Two);
    out.add(QStringLiteral("Czy wolno zatrzymać pojazd w tunelu, jeżeli nie zmuszają do tego warunki ruchu?"), false,
            picture(media, QStringLiteral("tunel_zatrzymanie"),
                    [](QPainter &p) {
                        View v;
                        v.kind = RoadKind::Expressway;
                        v.tunnel = true;
                        drawView(p, v);
                        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0) + 1.0, 22, kGrey, false, false, true);
                        finishView(p, v);
                    }),
            Weight::Two);
    out.add(QStringLiteral("Czy przepisy zabraniają zatrzymania pojazdu na wiadukcie?"), true, bridge, Weight::Two);

    const Media sidewalk = picture(media, QStringLiteral("postoj_chodnik"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        const double kerb = lowerEdge(road);
        p.fillRect(QRectF(-10, kerb, 500, 52), pavementColour());
        p.setPen(QPen(QColor(150, 150, 150), 2));
        p.drawLine(QPointF(-10, kerb), QPointF(490, kerb));
        drawVehicleTop(p, Vehicle::Car, QPointF(240, kerb + 1), 90, you());
        drawVehicleTop(p, Vehicle::Car, QPointF(300, kerb + 1), 90, look(kBlue));
        drawDistance(p, QPointF(390, kerb + 13), QPointF(390, kerb + 52), QStringLiteral("?"));
        drawPedestrianTop(p, QPointF(150, kerb + 32), 90, QColor(190, 70, 50), 0.6);
    });
    const Media oneWay = picture(media, QStringLiteral("postoj_jednokierunkowa"), [](QPainter &p) {
        StraightRoad road;
        road.lanesRight = 2;
        road.lanesLeft = 0;
        drawStraightRoad(p, road);
        drawSignPost(p, QPointF(60, laneY(road, 0) + 44), {QStringLiteral("D-3")}, 28);
        drawVehicleTop(p, Vehicle::Car, QPointF(260, laneY(road, 1) - 5), 90, you());
        drawVehicleTop(p, Vehicle::Car, QPointF(320, laneY(road, 1) - 5), 90, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(140, laneY(road, 0) + 5), 90, look(kBlue));
    });
    const Media street = picture(media, QStringLiteral("postoj_ulica"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Car, QPointF(240, laneY(road, 0) + 5), 90, you());
        drawVehicleTop(p, Vehicle::Car, QPointF(120, laneY(road, -1) - 5), 270, look(kGreen));
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(170, laneY(road, 0) - 4), 90, look(kPurple));
    });
    const Media disabled = picture(media, QStringLiteral("postoj_niepelnosprawni"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), asphaltColour());
        p.setPen(QPen(markingColour(), 2));
        for (double x = 60; x <= 420; x += 60)
            p.drawLine(QPointF(x, 120), QPointF(x, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 190));
        p.drawRect(QRectF(242, 122, 56, 126));
        p.setPen(QPen(markingColour(), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(270, 200), 14, 14);
        p.drawLine(QPointF(268, 176), QPointF(268, 196));
        p.drawLine(QPointF(268, 196), QPointF(282, 196));
        p.drawLine(QPointF(282, 196), QPointF(288, 212));
        p.setBrush(markingColour());
        p.drawEllipse(QPointF(268, 168), 4, 4);
        drawSignPost(p, QPointF(270, 100), {QStringLiteral("D-18")}, 30);
        drawVehicleTop(p, Vehicle::Car, QPointF(210, 185), 0, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(330, 185), 0, look(kGrey));
        drawVehicleTop(p, Vehicle::Car, QPointF(270, 300), 90, you());
    });

    const Weight w = Weight::Two;
    out.add(QStringLiteral("Czy na drodze dwukierunkowej o dwóch pasach ruchu zakaz zatrzymania bliżej niż 10 m od "
                           "przejścia dla pieszych obowiązuje także za przejściem?"),
            true,
            picture(media, QStringLiteral("zatrzymanie_za_przejsciem"),
                    [](QPainter &p) {
                        StraightRoad road;
                        road.zebraAt = 200;
                        drawStraightRoad(p, road);
                        drawVehicleTop(p, Vehicle::Car, QPointF(262, laneY(road, 0) + 6), 90, you());
                    }),
            w);
    out.add(QStringLiteral("Czy zatrzymanie pojazdu na czas nie dłuższy niż 1 minuta jest postojem?"), false, street,
            Weight::One);
    out.add(QStringLiteral("Czy unieruchomienie pojazdu niewynikające z warunków ruchu, trwające dłużej niż 1 minutę, "
                           "jest postojem?"),
            true, street, Weight::One);
    out.add(QStringLiteral("Czy zatrzymując pojazd na jezdni, musisz ustawić go jak najbliżej jej krawędzi i "
                           "równolegle do niej?"),
            true, street, w);
    out.add(QStringLiteral("Czy wolno zatrzymać pojazd na drodze dla rowerów?"), false, street, w);
    out.add(QStringLiteral("Czy wolno zatrzymać pojazd bliżej niż 10 m przed znakiem drogowym, jeżeli zasłoniłby go "
                           "innym kierującym?"),
            false, street, w);
    out.add(QStringLiteral("Czy przed opuszczeniem pojazdu musisz wyłączyć silnik i zabezpieczyć pojazd przed "
                           "uruchomieniem przez osobę niepowołaną?"),
            true, street, Weight::One);
    out.add(QStringLiteral("Czy przed otwarciem drzwi zaparkowanego samochodu musisz upewnić się, że nie spowodujesz "
                           "zagrożenia, na przykład dla nadjeżdżającego rowerzysty?"),
            true, street, w);
    out.add(QStringLiteral("Czy w obszarze zabudowanym, na drodze jednokierunkowej, wolno zatrzymać pojazd przy lewej "
                           "krawędzi jezdni?"),
            true, oneWay, w);
    out.add(QStringLiteral("Czy zatrzymując się częściowo na chodniku, musisz zostawić pieszym przejście o szerokości "
                           "co najmniej 1,5 m?"),
            true, sidewalk, w);
    out.add(QStringLiteral("Czy możesz zatrzymać się częściowo na chodniku, jeżeli zostawisz pieszym przejście o "
                           "szerokości 1 m?"),
            false, sidewalk, w);
    out.add(QStringLiteral("Czy wolno zaparkować na miejscu przeznaczonym dla pojazdu osoby niepełnosprawnej, jeśli "
                           "nie masz uprawniającej do tego karty parkingowej?"),
            false, disabled, w);
    out.add(QStringLiteral("Czy w strefie zamieszkania wolno postawić pojazd na postój poza miejscami do tego "
                           "wyznaczonymi?"),
            false,
            picture(media, QStringLiteral("strefa_zamieszkania_postoj"),
                    [](QPainter &p) {
                        View v;
                        v.kind = RoadKind::ResidentialZone;
                        drawView(p, v);
                        drawSignAt(p, v, laneCentre(v, 0) + 3.2, 8, QStringLiteral("D-40"), 0.9);
                        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0) + 0.6, 18, kGreen);
                        finishView(p, v);
                    }),
            w);
    out.add(QStringLiteral("Czy wolno zatrzymać pojazd na pasie między jezdniami?"), false,
            picture(media, QStringLiteral("pas_miedzy_jezdniami"),
                    [](QPainter &p) {
                        StraightRoad road;
                        road.dualCarriageway = true;
                        road.lanesRight = 2;
                        road.lanesLeft = 2;
                        road.builtUp = false;
                        drawStraightRoad(p, road);
                        drawVehicleTop(p, Vehicle::Car, QPointF(120, laneY(road, 0)), 90, you());
                        drawVehicleTop(p, Vehicle::Car, QPointF(330, laneY(road, -2)), 270, look(kBlue));
                    }),
            w);
}

// ---------------------------------------------------------------------------------------------
// Railway crossings.

void railwayQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    auto ahead = [&media](const QString &name, double down, int lamp, bool barriers, bool stop) {
        return picture(media, name, [down, lamp, barriers, stop](QPainter &p) {
            View v;
            v.kind = RoadKind::CountryRoad;
            drawView(p, v);
            drawRailwayAhead(p, v, 11, down, lamp, barriers, stop);
            finishView(p, v);
        });
    };
    const Media flashing = ahead(QStringLiteral("przejazd_migajace_swiatla"), 0, 0, true, false);
    const Media rising = ahead(QStringLiteral("przejazd_zapory_w_ruchu"), 0.45, 1, true, false);
    const Media down = ahead(QStringLiteral("przejazd_zapory_opuszczone"), 1, 0, true, false);
    const Media stop = ahead(QStringLiteral("przejazd_stop"), 0, -1, false, true);
    const Media jam = picture(media, QStringLiteral("przejazd_brak_miejsca"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Lorry, laneCentre(v, 0), 27, kGreen, true);
        drawRailwayAhead(p, v, 16, 0, -1, true, false);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 21.5, kBlue, true);
        finishView(p, v);
    });
    const Media queue = picture(media, QStringLiteral("przejazd_kolejka"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        road.railwayAt = 420;
        road.barriersDown = true;
        drawStraightRoad(p, road);
        drawCrossingLamps(p, QRectF(420 - 72, 214 + 22, 28, 12), 0);
        drawVehicleTop(p, Vehicle::Car, QPointF(350, laneY(road, 0)), 90, look(kBlue));
        drawVehicleTop(p, Vehicle::Van, QPointF(290, laneY(road, 0)), 90, look(kWhite));
        drawVehicleTop(p, Vehicle::Car, QPointF(225, laneY(road, 0)), 90, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(160, laneY(road, 0)), 90, you());
        drawPathArrow(p,
                      curve(QPointF(186, laneY(road, 0)), QPointF(220, laneY(road, -1)), QPointF(340, laneY(road, -1))),
                      youColour());
    });
    const Media film = sceneFilm(media, QStringLiteral("przejazd_kolejowy"));

    const Weight w = Weight::Three;
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie wolno wjechać na przejazd, gdy półzapory zaczęły się "
                           "opuszczać?"),
            false, film, w);
    out.add(QStringLiteral("Czy kierujący czerwonym samochodem na filmie postępuje prawidłowo, zatrzymując się przed "
                           "przejazdem?"),
            true, film, w);
    out.add(QStringLiteral("Czy możesz wjechać na przejazd kolejowy, gdy półzapory są jeszcze podniesione, ale migają "
                           "czerwone światła?"),
            false, flashing, w);
    out.add(QStringLiteral("Czy czerwone światła migające na przemian przed przejazdem kolejowym oznaczają zakaz "
                           "wjazdu?"),
            true, flashing, w);
    out.add(QStringLiteral("Czy wolno wjechać na przejazd kolejowy, zanim zakończy się podnoszenie zapór lub "
                           "półzapór?"),
            false, rising, w);
    out.add(QStringLiteral("Czy wolno ominąć opuszczone półzapory, jeżeli nie widać nadjeżdżającego pociągu?"), false,
            down, w);
    out.add(QStringLiteral("Czy przy opuszczonych półzaporach musisz zatrzymać się przed przejazdem?"), true, down, w);
    out.add(QStringLiteral("Czy przed przejazdem kolejowym oznaczonym znakiem STOP musisz zatrzymać się i upewnić, że "
                           "nie nadjeżdża pociąg?"),
            true, stop, w);
    out.add(QStringLiteral("Czy przed przejazdem kolejowym bez zapór wystarczy zwolnić, nie patrząc na tory, jeżeli "
                           "stoi przed nim znak STOP?"),
            false, stop, w);
    out.add(QStringLiteral("Czy przed wjazdem na tory musisz upewnić się, że nie zbliża się pojazd szynowy?"), true,
            stop, w);
    out.add(QStringLiteral("Czy wolno wjechać na przejazd kolejowy, jeżeli po jego drugiej stronie nie ma miejsca do "
                           "kontynuowania jazdy?"),
            false, jam, w);
    out.add(QStringLiteral("Czy wolno omijać pojazdy oczekujące przed zamkniętym przejazdem kolejowym, wjeżdżając na "
                           "pas ruchu przeznaczony dla przeciwnego kierunku?"),
            false, queue, w);
    out.add(QStringLiteral("Czy w razie unieruchomienia pojazdu na przejeździe kolejowym musisz niezwłocznie usunąć go "
                           "z torów, a jeśli to niemożliwe — ostrzec kierującego pojazdem szynowym?"),
            true, jam, w);
    out.add(QStringLiteral("Czy wolno postawić pojazd na postój przed przejazdem kolejowym, między przejazdem a "
                           "słupkiem wskaźnikowym z jedną kreską?"),
            false, stop, Weight::Two);
}

// ---------------------------------------------------------------------------------------------
// Motorways and expressways.

void motorwayQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media film = sceneFilm(media, QStringLiteral("korytarz_zycia"));
    auto jam = [&media](const QString &name, RoadKind kind, bool corridor) {
        return picture(media, name, [kind, corridor](QPainter &p) {
            View v;
            v.kind = kind;
            v.ownLane = kind == RoadKind::Motorway ? 1 : 0;
            v.sideways = corridor ? 0.8 : 0;
            drawView(p, v);
            const int lanes = kind == RoadKind::Motorway ? 3 : 2;
            const QColor colours[5] = {kBlue, kGreen, kGrey, kWhite, kYellow};
            for (int lane = lanes - 1; lane >= 0; --lane)
                for (int k = 0; k < 4; ++k) {
                    const double shift = corridor ? (lane == lanes - 1 ? -0.8 : 0.8) : 0;
                    const double z = 9 + k * 9 + lane * 2.5;
                    if (lane == v.ownLane && k == 0)
                        continue;
                    drawVehicleAway(p, v, (k + lane) % 4 == 2 ? Vehicle::Van : Vehicle::Car,
                                    laneCentre(v, lane) + shift, z, colours[(k + lane) % 5], true);
                }
            finishView(p, v);
        });
    };
    const Media motorwayJam = jam(QStringLiteral("autostrada_korytarz"), RoadKind::Motorway, true);
    const Media expresswayJam = jam(QStringLiteral("ekspresowa_korek"), RoadKind::Expressway, false);
    const Media entry = picture(media, QStringLiteral("autostrada_pas_rozbiegowy"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        road.lanesRight = 3;
        road.lanesLeft = 2;
        road.dualCarriageway = true;
        road.endingLaneAt = 420;
        drawStraightRoad(p, road);
        VehicleLook l = you();
        l.leftIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(250, laneY(road, 0)), 90, l);
        drawVehicleTop(p, Vehicle::Lorry, QPointF(220, laneY(road, 1)), 90, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(120, laneY(road, 2)), 90, look(kBlue));
    });
    const Media view = picture(media, QStringLiteral("autostrada_pobocze"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::Motorway;
        drawView(p, v);
        drawSignAt(p, v, laneCentre(v, 0) + 5.5, 30, QStringLiteral("D-9"), 1.4);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0) + 3.3, 24, kGrey, false, false, true);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 1), 40, kBlue);
        finishView(p, v);
    });

    const Weight w = Weight::Two;
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie kierujący jadący lewym pasem powinni zjechać jak "
                           "najbliżej lewej krawędzi pasa ruchu?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy w korku na autostradzie z trzema pasami ruchu kierujący jadący środkowym pasem "
                           "powinni zjechać w prawo, tworząc korytarz życia?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy korytarz życia tworzy się dopiero wtedy, gdy usłyszysz sygnał pojazdu "
                           "uprzywilejowanego?"),
            false, film, Weight::Three);
    out.add(QStringLiteral("Czy tworząc korytarz życia na jezdni z dwoma pasami ruchu w jednym kierunku, kierujący "
                           "jadący lewym pasem powinien zjechać jak najbliżej prawej krawędzi swojego pasa ruchu?"),
            false, motorwayJam, Weight::Three);
    out.add(QStringLiteral("Czy korytarz życia trzeba tworzyć także na drodze, która ma dwa pasy ruchu w jednym "
                           "kierunku, gdy ruch jest utrudniony?"),
            true, expresswayJam, Weight::Three);
    out.add(QStringLiteral("Czy na drodze ekspresowej z dwoma pasami ruchu w jednym kierunku, w korku, kierujący "
                           "jadący prawym pasem powinien zjechać jak najbliżej prawej krawędzi pasa ruchu?"),
            true, expresswayJam, Weight::Three);
    out.add(QStringLiteral("Czy w korku na drodze ekspresowej wolno jechać pasem awaryjnym (poboczem), aby szybciej "
                           "dojechać do zjazdu?"),
            false, expresswayJam, w);
    out.add(QStringLiteral("Czy wjeżdżając na autostradę pasem rozbiegowym, musisz ustąpić pierwszeństwa pojazdom "
                           "jadącym autostradą?"),
            true, entry, Weight::Three);
    out.add(QStringLiteral("Czy pojazdy jadące autostradą muszą ustąpić pierwszeństwa pojazdowi wjeżdżającemu z pasa "
                           "rozbiegowego?"),
            false, entry, w);
    out.add(QStringLiteral("Czy na autostradzie wolno zatrzymać się na pasie awaryjnym, aby odpocząć lub porozmawiać "
                           "przez telefon?"),
            false, view, w);
    out.add(QStringLiteral("Czy na pasie awaryjnym autostrady możesz zatrzymać pojazd, który uległ awarii?"), true,
            view, w);
    out.add(QStringLiteral("Czy po zatrzymaniu się na pasie awaryjnym autostrady z powodu awarii najbezpieczniej jest "
                           "pozostać w samochodzie na jezdni?"),
            false, view, w);

    // Who may use a motorway: vehicles that can keep up with its traffic, nobody on foot or on a
    // slow vehicle.
    struct User
    {
        const char *who;
        bool allowed;
    };
    const User users[] = {
        {"pieszemu", false},
        {"rowerzyście", false},
        {"kierującemu motorowerem", false},
        {"kierującemu ciągnikiem rolniczym", false},
        {"kierującemu hulajnogą elektryczną", false},
        {"kierującemu motocyklem", true},
        {"kierującemu samochodem ciężarowym", true},
        {"kierującemu samochodem osobowym z przyczepą", true},
        {"kierującemu autobusem", true},
    };
    for (const User &u : users)
        out.add(QStringLiteral("Czy %1 wolno poruszać się po autostradzie?").arg(QString::fromUtf8(u.who)), u.allowed,
                view, w);
    out.add(QStringLiteral("Czy pieszemu wolno iść drogą ekspresową?"), false, expresswayJam, w);
    out.add(QStringLiteral("Czy rowerzyście wolno jechać drogą ekspresową?"), false, expresswayJam, w);

    // Keeping distance on motorways and expressways: at least half the speed in metres.
    struct Gap
    {
        const char *road;
        int speed;
        int metres;
    };
    const Gap gaps[] = {
        {"autostradą", 140, 70},       {"autostradą", 120, 40}, {"drogą ekspresową", 120, 60},
        {"drogą ekspresową", 100, 30}, {"autostradą", 100, 50}, {"drogą ekspresową", 80, 20},
    };
    for (const Gap &g : gaps) {
        const int speed = g.speed;
        const int metres = g.metres;
        const bool motorway = QString::fromUtf8(g.road).startsWith(QLatin1String("auto"));
        const Media m =
            picture(media, QStringLiteral("odstep_%1_%2_%3").arg(motorway ? "a" : "s").arg(speed).arg(metres),
                    [speed, metres, motorway](QPainter &p) {
                        View v;
                        v.kind = motorway ? RoadKind::Motorway : RoadKind::Expressway;
                        drawView(p, v);
                        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), metres, kBlue);
                        finishView(p, v);
                        drawCaption(p, project(v, laneCentre(v, 0) + 2.6, (metres + 4.0) / 2),
                                    QStringLiteral("%1 m").arg(metres));
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor(20, 20, 24, 230));
                        p.drawRoundedRect(QRectF(14, 300, 120, 44), 8, 8);
                        p.setPen(QColor(120, 230, 255));
                        p.setFont(sansPoints(17, true));
                        p.drawText(QRectF(14, 300, 120, 44), Qt::AlignCenter, QStringLiteral("%1 km/h").arg(speed));
                    });
        const bool enough = metres * 2 >= speed;
        out.add(QStringLiteral("Jedziesz %1 z prędkością %2 km/h za innym pojazdem i nie wyprzedzasz. Czy odstęp %3 m "
                               "od poprzedzającego pojazdu spełnia wymagania przepisów?")
                    .arg(QString::fromUtf8(g.road))
                    .arg(speed)
                    .arg(metres),
                enough, m, Weight::Two);
    }
}

void manoeuvresPart(ContentParts &parts, MediaRegistry &media)
{
    overtakingQuestions(Out{parts, media, QStringLiteral("przepisy-wyprzedzanie")});
    manoeuvreQuestions(Out{parts, media, QStringLiteral("przepisy-manewry")});
    stoppingQuestions(Out{parts, media, QStringLiteral("przepisy-postoj")});
    railwayQuestions(Out{parts, media, QStringLiteral("przepisy-przejazdy")});
    motorwayQuestions(Out{parts, media, QStringLiteral("przepisy-autostrady")});
}

} // namespace

KWERDAL_CONTENT_PART("20-przepisy-3-manewry", manoeuvresPart);
