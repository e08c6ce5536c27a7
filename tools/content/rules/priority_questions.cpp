// Priority at intersections, asked from the table of conflicting paths.

#include "rules/priority_table.h"
#include "rules/rules_common.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

using namespace rules;

QString turnInfinitive(Turn t)
{
    switch (t) {
    case Turn::Straight:
        return QStringLiteral("jechać na wprost");
    case Turn::Left:
        return QStringLiteral("skręcić w lewo");
    case Turn::Right:
        return QStringLiteral("skręcić w prawo");
    }
    return {};
}

QString turnPresent(Turn t)
{
    switch (t) {
    case Turn::Straight:
        return QStringLiteral("jedzie na wprost");
    case Turn::Left:
        return QStringLiteral("skręca w lewo");
    case Turn::Right:
        return QStringLiteral("skręca w prawo");
    }
    return {};
}

QString arrivingFrom(Arm a)
{
    switch (a) {
    case Arm::East:
        return QStringLiteral("nadjeżdża z prawej strony");
    case Arm::West:
        return QStringLiteral("nadjeżdża z lewej strony");
    case Arm::North:
        return QStringLiteral("jedzie z przeciwka");
    case Arm::South:
        break;
    }
    return {};
}

const char *turnKey(Turn t)
{
    return t == Turn::Straight ? "p" : (t == Turn::Left ? "l" : "r");
}

const char *armKey(Arm a)
{
    return a == Arm::East ? "e" : (a == Arm::West ? "w" : (a == Arm::North ? "n" : "s"));
}

// Who gives way: the rank of the two roads first, the rules for equal roads between equals.
bool iGiveWay(Control control, const Conflict &c)
{
    const bool crossRoad = c.from == Arm::East || c.from == Arm::West;
    if (control == Control::MainNorthSouth && crossRoad)
        return false;
    if (control == Control::MainEastWest && crossRoad)
        return true;
    return c.iGiveWayOnEqualRoads;
}

void priorityQuestions(const Out &out)
{
    struct Kind
    {
        Control control;
        const char *key;
        const char *situation; // "%1" is what the learner intends to do
    };
    const Kind kinds[] = {
        {Control::Equal, "rown", "Jedziesz czerwonym samochodem i na skrzyżowaniu równorzędnym zamierzasz %1."},
        {Control::MainNorthSouth, "glow",
         "Jedziesz czerwonym samochodem drogą z pierwszeństwem i na skrzyżowaniu zamierzasz %1."},
        {Control::MainEastWest, "podp",
         "Jedziesz czerwonym samochodem drogą podporządkowaną i na skrzyżowaniu zamierzasz %1."},
    };
    const int conflicts = int(sizeof kConflicts / sizeof kConflicts[0]);
    const int others = int(sizeof kOthers / sizeof kOthers[0]);
    for (const Kind &kind : kinds)
        for (int variant = 0; variant < 2; ++variant)
            for (int i = 0; i < conflicts; ++i) {
                const Conflict &c = kConflicts[i];
                const OtherRoadUser &o = kOthers[(i + variant * 3 + int(kind.control)) % others];
                Crossroads scene;
                scene.control = kind.control;
                scene.builtUp = (i + variant) % 3 != 0;
                Actor me;
                me.from = Arm::South;
                me.turn = c.mine;
                me.look = you();
                me.look.leftIndicator = c.mine == Turn::Left;
                me.look.rightIndicator = c.mine == Turn::Right;
                Actor them;
                them.vehicle = o.vehicle;
                them.from = c.from;
                them.turn = c.theirs;
                them.look = look(o.colour);
                them.look.leftIndicator = c.theirs == Turn::Left;
                them.look.rightIndicator = c.theirs == Turn::Right;
                scene.actors << me << them;
                const Media m = picture(out.media,
                                        QStringLiteral("skrz_%1_%2_%3%4_%5")
                                            .arg(kind.key, turnKey(c.mine), armKey(c.from), turnKey(c.theirs))
                                            .arg(int(o.vehicle)),
                                        [scene](QPainter &p) { drawCrossroads(p, scene); });
                const QString situation = QString::fromUtf8(kind.situation).arg(turnInfinitive(c.mine));
                const QString who = QStringLiteral("który %1 i %2").arg(arrivingFrom(c.from), turnPresent(c.theirs));
                const bool giveWay = iGiveWay(kind.control, c);
                out.add(QStringLiteral("%1 Czy musisz ustąpić pierwszeństwa %2, %3?")
                            .arg(situation, QString::fromUtf8(o.dative), who),
                        giveWay, m, Weight::Three);
                out.add(QStringLiteral("%1 Czy masz pierwszeństwo przed %2, %3?")
                            .arg(situation, QString::fromUtf8(o.instrumental), who),
                        !giveWay, m, Weight::Three);
            }
}

// Trams: on roads of equal rank they go first whichever way they come; a give-way sign binds
// them like everybody else.
void tramQuestions(const Out &out)
{
    struct TramCase
    {
        const char *key;
        Control control;
        bool tracksEastWest;
        Arm from;
        Turn tramTurn;
        Turn mine;
        const char *text;
        bool yes;
    };
    const TramCase cases[] = {
        {"rown_lewa", Control::Equal, true, Arm::West, Turn::Straight, Turn::Straight,
         "Na skrzyżowaniu równorzędnym zamierzasz jechać na wprost. Czy musisz ustąpić pierwszeństwa tramwajowi "
         "nadjeżdżającemu z lewej strony?",
         true},
        {"rown_lewa", Control::Equal, true, Arm::West, Turn::Straight, Turn::Straight,
         "Na skrzyżowaniu równorzędnym zamierzasz jechać na wprost. Czy masz pierwszeństwo przed tramwajem, "
         "ponieważ nadjeżdża on z twojej lewej strony?",
         false},
        {"rown_prawo", Control::Equal, true, Arm::West, Turn::Straight, Turn::Right,
         "Na skrzyżowaniu równorzędnym skręcasz w prawo, a z lewej strony nadjeżdża tramwaj jadący na wprost. Czy "
         "musisz ustąpić mu pierwszeństwa?",
         true},
        {"rown_przeciwka", Control::Equal, false, Arm::North, Turn::Left, Turn::Straight,
         "Na skrzyżowaniu równorzędnym jedziesz na wprost, a tramwaj jadący z przeciwka skręca w lewo. Czy musisz "
         "ustąpić mu pierwszeństwa?",
         true},
        {"rown_przeciwka", Control::Equal, false, Arm::North, Turn::Left, Turn::Straight,
         "Na skrzyżowaniu równorzędnym jedziesz na wprost, a tramwaj jadący z przeciwka skręca w lewo. Czy tramwaj "
         "skręcający w lewo musi ustąpić ci pierwszeństwa?",
         false},
        {"rown_prawa", Control::Equal, true, Arm::East, Turn::Straight, Turn::Left,
         "Na skrzyżowaniu równorzędnym skręcasz w lewo, a z prawej strony nadjeżdża tramwaj. Czy możesz skręcić "
         "przed tramwajem?",
         false},
        {"glowna", Control::MainNorthSouth, true, Arm::West, Turn::Straight, Turn::Straight,
         "Jedziesz drogą z pierwszeństwem, a tramwaj nadjeżdża z lewej strony drogą podporządkowaną oznaczoną "
         "znakiem „ustąp pierwszeństwa”. Czy masz pierwszeństwo przed tramwajem?",
         true},
        {"glowna", Control::MainNorthSouth, true, Arm::West, Turn::Straight, Turn::Straight,
         "Jedziesz drogą z pierwszeństwem, a tramwaj nadjeżdża drogą podporządkowaną. Czy musisz ustąpić "
         "pierwszeństwa tramwajowi tylko dlatego, że jest pojazdem szynowym?",
         false},
        {"podp", Control::MainEastWest, true, Arm::West, Turn::Straight, Turn::Straight,
         "Wyjeżdżasz z drogi podporządkowanej, a drogą z pierwszeństwem z lewej strony nadjeżdża tramwaj. Czy "
         "musisz ustąpić mu pierwszeństwa?",
         true},
    };
    for (const TramCase &t : cases) {
        Crossroads scene;
        scene.control = t.control;
        scene.tramEastWest = t.tracksEastWest;
        scene.tramNorthSouth = !t.tracksEastWest;
        Actor me;
        me.turn = t.mine;
        me.look = you();
        me.look.leftIndicator = t.mine == Turn::Left;
        me.look.rightIndicator = t.mine == Turn::Right;
        Actor tram;
        tram.vehicle = Vehicle::Tram;
        tram.from = t.from;
        tram.turn = t.tramTurn;
        tram.look = look(kYellow);
        tram.look.leftIndicator = t.tramTurn == Turn::Left;
        scene.actors << me << tram;
        const Media m = picture(out.media, QStringLiteral("tramwaj_%1").arg(QLatin1String(t.key)),
                                [scene](QPainter &p) { drawCrossroads(p, scene); });
        out.add(QString::fromUtf8(t.text), t.yes, m, Weight::Three);
    }
    const Media film = sceneFilm(out.media, QStringLiteral("tramwaj"));
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie kierujący czerwonym samochodem musi ustąpić "
                           "pierwszeństwa tramwajowi nadjeżdżającemu z lewej strony?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy na skrzyżowaniu równorzędnym, takim jak na filmie, tramwaj ma pierwszeństwo tylko "
                           "wtedy, gdy nadjeżdża z prawej strony?"),
            false, film, Weight::Three);
}

// Traffic lights: the right-hand rule gives way to the signals, but turning left still yields
// to those coming straight from ahead.
void lightsPriorityQuestions(const Out &out)
{
    auto lit = [](Crossroads &c) {
        c.control = Control::Lights;
        c.lights[int(Arm::South)] = Light::Green;
        c.lights[int(Arm::North)] = Light::Green;
        c.lights[int(Arm::West)] = Light::Red;
        c.lights[int(Arm::East)] = Light::Red;
    };
    {
        Crossroads c;
        lit(c);
        Actor me;
        me.turn = Turn::Left;
        me.look = you();
        me.look.leftIndicator = true;
        Actor them;
        them.from = Arm::North;
        them.look = look(kBlue);
        c.actors << me << them;
        const Media m =
            picture(out.media, QStringLiteral("swiatla_lewo_z_przeciwka"), [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Skręcasz w lewo przy zielonym sygnale, a z przeciwka przy zielonym sygnale jedzie na "
                               "wprost niebieski samochód. Czy musisz ustąpić mu pierwszeństwa?"),
                true, m, Weight::Three);
        out.add(QStringLiteral("Skręcasz w lewo przy zielonym sygnale. Czy zielony sygnał daje ci pierwszeństwo przed "
                               "niebieskim samochodem jadącym z przeciwka na wprost?"),
                false, m, Weight::Three);
    }
    {
        Crossroads c;
        lit(c);
        Actor me;
        me.look = you();
        Actor them;
        them.from = Arm::North;
        them.turn = Turn::Left;
        them.look = look(kBlue);
        them.look.leftIndicator = true;
        c.actors << me << them;
        const Media m =
            picture(out.media, QStringLiteral("swiatla_prosto_lewoskret"), [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Jedziesz na wprost przy zielonym sygnale, a niebieski samochód z przeciwka skręca w "
                               "lewo. Czy masz przed nim pierwszeństwo?"),
                true, m, Weight::Three);
    }
    {
        Crossroads c;
        lit(c);
        Actor me;
        me.turn = Turn::Left;
        me.look = you();
        me.look.leftIndicator = true;
        Actor them;
        them.from = Arm::North;
        them.turn = Turn::Right;
        them.vehicle = Vehicle::Motorcycle;
        them.look = look(kGreen);
        them.look.rightIndicator = true;
        c.actors << me << them;
        const Media m =
            picture(out.media, QStringLiteral("swiatla_lewo_prawoskret"), [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Skręcasz w lewo przy zielonym sygnale, a motocyklista z przeciwka skręca w prawo w tę "
                               "samą ulicę. Czy musisz ustąpić mu pierwszeństwa?"),
                true, m, Weight::Three);
    }
    {
        Crossroads c;
        lit(c);
        c.zebra[int(Arm::East)] = true;
        Actor me;
        me.turn = Turn::Right;
        me.look = you();
        me.look.rightIndicator = true;
        c.actors << me;
        Walker w;
        w.arm = Arm::East;
        w.across = 0.35;
        w.towardsLeft = false;
        c.walkers << w;
        Walker w2;
        w2.arm = Arm::East;
        w2.across = 0.7;
        w2.clothes = QColor(190, 60, 60);
        c.walkers << w2;
        const Media m =
            picture(out.media, QStringLiteral("swiatla_prawo_piesi"), [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Skręcasz w prawo przy zielonym sygnale, a na przejściu w ulicy, w którą wjeżdżasz, są "
                               "piesi. Czy musisz ustąpić im pierwszeństwa?"),
                true, m, Weight::Three);
        out.add(QStringLiteral("Czy zielony sygnał dla ciebie oznacza, że piesi na przejściu w ulicy, w którą "
                               "skręcasz, muszą cię przepuścić?"),
                false, m, Weight::Three);
    }
    {
        Crossroads c;
        c.control = Control::Lights;
        c.lights[int(Arm::South)] = Light::Red;
        c.lights[int(Arm::North)] = Light::Red;
        c.lights[int(Arm::West)] = Light::Green;
        c.lights[int(Arm::East)] = Light::Green;
        c.greenArrowSouth = true;
        Actor me;
        me.turn = Turn::Right;
        me.look = you();
        me.look.rightIndicator = true;
        Actor them;
        them.from = Arm::West;
        them.look = look(kBlue);
        them.arrow = true;
        c.actors << me << them;
        const Media m =
            picture(out.media, QStringLiteral("zielona_strzalka_pojazd"), [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Przy czerwonym sygnale i zielonej strzałce chcesz skręcić w prawo. Czy musisz ustąpić "
                               "pierwszeństwa niebieskiemu samochodowi, który nadjeżdża z lewej strony przy zielonym "
                               "sygnale?"),
                true, m, Weight::Three);
        out.add(
            QStringLiteral("Czy przy czerwonym sygnale i zielonej strzałce możesz skręcić w prawo bez zatrzymywania "
                           "się, jeżeli nikogo nie widzisz?"),
            false, m, Weight::Three);
    }
    const Media film = sceneFilm(out.media, QStringLiteral("zielona_strzalka"));
    out.add(QStringLiteral("Czy kierujący czerwonym samochodem na filmie postępuje prawidłowo, zatrzymując się przed "
                           "sygnalizatorem z zieloną strzałką przed skrętem w prawo?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy zielona strzałka obok czerwonego sygnału, jak na filmie, zwalnia skręcającego w prawo "
                           "z obowiązku ustąpienia pierwszeństwa pojazdom jadącym przy zielonym sygnale?"),
            false, film, Weight::Three);
}

void emergencyQuestions(const Out &out)
{
    {
        Crossroads c;
        Actor me;
        me.look = you();
        Actor amb;
        amb.vehicle = Vehicle::Ambulance;
        amb.from = Arm::West;
        amb.look.beacons = true;
        c.actors << me << amb;
        const Media m = picture(out.media, QStringLiteral("uprzywilejowany_rownorzedne"),
                                [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Na skrzyżowaniu równorzędnym z lewej strony nadjeżdża karetka z włączonymi niebieskimi "
                               "światłami błyskowymi i sygnałem dźwiękowym. Czy musisz ustąpić jej pierwszeństwa?"),
                true, m, Weight::Three);
        out.add(QStringLiteral("Czy karetka na sygnale nadjeżdżająca z lewej strony skrzyżowania równorzędnego musi "
                               "ustąpić ci pierwszeństwa, bo jesteś po jej prawej stronie?"),
                false, m, Weight::Three);
    }
    {
        Crossroads c;
        c.control = Control::MainNorthSouth;
        Actor me;
        me.look = you();
        Actor police;
        police.vehicle = Vehicle::Police;
        police.from = Arm::East;
        police.look.beacons = true;
        c.actors << me << police;
        const Media m = picture(out.media, QStringLiteral("uprzywilejowany_podporzadkowana"),
                                [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Jedziesz drogą z pierwszeństwem, a z drogi podporządkowanej wyjeżdża radiowóz policji "
                               "używający niebieskich świateł błyskowych i sygnału dźwiękowego. Czy musisz ustąpić "
                               "mu pierwszeństwa?"),
                true, m, Weight::Three);
    }
    {
        Crossroads c;
        c.control = Control::Lights;
        c.lights[int(Arm::South)] = Light::Green;
        c.lights[int(Arm::North)] = Light::Green;
        c.lights[int(Arm::West)] = Light::Red;
        c.lights[int(Arm::East)] = Light::Red;
        Actor me;
        me.look = you();
        Actor fire;
        fire.vehicle = Vehicle::FireEngine;
        fire.from = Arm::East;
        fire.look.beacons = true;
        c.actors << me << fire;
        const Media m =
            picture(out.media, QStringLiteral("uprzywilejowany_czerwone"), [c](QPainter &p) { drawCrossroads(p, c); });
        out.add(QStringLiteral("Masz zielony sygnał, a z prawej strony przy czerwonym sygnale wjeżdża na skrzyżowanie "
                               "wóz straży pożarnej na sygnałach świetlnych i dźwiękowych. Czy musisz ustąpić mu "
                               "pierwszeństwa?"),
                true, m, Weight::Three);
        out.add(QStringLiteral("Czy pojazd uprzywilejowany, używający jednocześnie niebieskich świateł błyskowych i "
                               "sygnału dźwiękowego, może przejechać przy czerwonym sygnale, zachowując szczególną "
                               "ostrożność?"),
                true, m, Weight::Three);
        out.add(QStringLiteral("Czy zielony sygnał zwalnia cię z obowiązku ustąpienia pierwszeństwa pojazdowi "
                               "uprzywilejowanemu?"),
                false, m, Weight::Three);
    }
    const Media film = sceneFilm(out.media, QStringLiteral("karetka"));
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie musisz ułatwić przejazd karetce, zjeżdżając jak "
                           "najbardziej na prawo, a w razie potrzeby zatrzymując się?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy kierujący czerwonym samochodem na filmie postępuje prawidłowo, zwalniając i zjeżdżając "
                           "do prawej krawędzi jezdni?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy karetka z filmu, jadąca z włączonymi niebieskimi światłami błyskowymi i sygnałem "
                           "dźwiękowym, powinna poczekać, aż będzie mogła cię wyprzedzić bez twojej pomocy?"),
            false, film, Weight::Three);
    const Media still = picture(out.media, QStringLiteral("uprzywilejowany_droga"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        drawView(p, v);
        drawVehicleComing(p, v, Vehicle::Ambulance, laneCentre(v, -1), 30, kWhite);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 14, kBlue, true);
        finishView(p, v);
        drawCaption(p, QPointF(240, 330), QStringLiteral("karetka na sygnale"));
    });
    out.add(QStringLiteral("Czy pojazd uprzywilejowany, aby korzystać ze swoich uprawnień w ruchu, musi jednocześnie "
                           "używać niebieskich świateł błyskowych i sygnału dźwiękowego o zmiennym tonie?"),
            true, still, Weight::Three);
    out.add(QStringLiteral("Czy kierujący pojazdem uprzywilejowanym jest zwolniony z obowiązku zachowania szczególnej "
                           "ostrożności?"),
            false, still, Weight::Three);
}

void roundaboutQuestions(const Out &out)
{
    auto ringScene = [](bool giveWay, double otherAngle, bool twoLanes) {
        Roundabout r;
        r.giveWaySigns = giveWay;
        r.twoLanes = twoLanes;
        RingActor me;
        me.onRing = false;
        me.arm = Arm::South;
        me.look = you();
        RingActor other;
        other.angle = otherAngle;
        other.look = look(kBlue);
        r.actors << me << other;
        r.arrows << ringRoute(Arm::South, Arm::North, false, twoLanes);
        return r;
    };
    {
        const Roundabout r = ringScene(true, 318, false);
        const Media m = picture(out.media, QStringLiteral("rondo_a7"), [r](QPainter &p) { drawRoundabout(p, r); });
        out.add(
            QStringLiteral("Wjeżdżasz na skrzyżowanie o ruchu okrężnym oznaczone znakami „ruch okrężny” i „ustąp "
                           "pierwszeństwa”. Czy musisz ustąpić pierwszeństwa niebieskiemu samochodowi, który jedzie "
                           "po rondzie?"),
            true, m, Weight::Three);
        out.add(QStringLiteral("Wjeżdżasz na rondo oznaczone znakami „ruch okrężny” i „ustąp pierwszeństwa”. Czy masz "
                               "pierwszeństwo przed pojazdem jadącym po rondzie, ponieważ jest on po twojej lewej "
                               "stronie?"),
                false, m, Weight::Three);
    }
    {
        const Roundabout r = ringScene(false, 318, false);
        const Media m = picture(out.media, QStringLiteral("rondo_c12"), [r](QPainter &p) { drawRoundabout(p, r); });
        out.add(QStringLiteral("Wjeżdżasz na skrzyżowanie oznaczone tylko znakiem „ruch okrężny”, bez znaku „ustąp "
                               "pierwszeństwa”. Czy musisz ustąpić pierwszeństwa niebieskiemu samochodowi jadącemu po "
                               "rondzie i nadjeżdżającemu z twojej lewej strony?"),
                false, m, Weight::Three);
        out.add(QStringLiteral("Na skrzyżowaniu oznaczonym tylko znakiem „ruch okrężny” pierwszeństwo określa zasada "
                               "prawej ręki. Czy w tej sytuacji masz pierwszeństwo przed niebieskim samochodem?"),
                true, m, Weight::Three);
    }
    {
        Roundabout r;
        r.giveWaySigns = false;
        RingActor me;
        me.angle = 330;
        me.look = you();
        RingActor other;
        other.onRing = false;
        other.arm = Arm::South;
        other.look = look(kBlue);
        r.actors << me << other;
        const Media m =
            picture(out.media, QStringLiteral("rondo_c12_na_rondzie"), [r](QPainter &p) { drawRoundabout(p, r); });
        out.add(
            QStringLiteral("Jedziesz po rondzie oznaczonym tylko znakiem „ruch okrężny”. Czy musisz ustąpić "
                           "pierwszeństwa niebieskiemu samochodowi, który wjeżdża na rondo z twojej prawej strony?"),
            true, m, Weight::Three);
    }
    {
        Roundabout r;
        r.twoLanes = true;
        RingActor me;
        me.angle = 55;
        me.innerLane = true;
        me.look = you();
        me.look.rightIndicator = true;
        RingActor other;
        other.angle = 22;
        other.look = look(kBlue);
        r.actors << me << other;
        // From where the red car is now, across the outer lane and out to the east.
        QPainterPath exit(ringPoint(60, true, true));
        exit.lineTo(ringPoint(70, false, true));
        exit.lineTo(ringPoint(80, false, true));
        exit.lineTo(QPointF(392, 197));
        r.arrows << exit;
        const Media m =
            picture(out.media, QStringLiteral("rondo_zjazd_wewnetrzny"), [r](QPainter &p) { drawRoundabout(p, r); });
        out.add(QStringLiteral("Jedziesz wewnętrznym pasem ronda i chcesz z niego zjechać. Czy musisz ustąpić "
                               "pierwszeństwa niebieskiemu samochodowi jadącemu zewnętrznym pasem?"),
                true, m, Weight::Three);
        out.add(QStringLiteral("Czy zmieniając na rondzie pas ruchu z wewnętrznego na zewnętrzny, masz pierwszeństwo "
                               "przed pojazdem jadącym pasem zewnętrznym?"),
                false, m, Weight::Three);
        out.add(QStringLiteral("Czy zamiar zjazdu z ronda musisz sygnalizować prawym kierunkowskazem?"), true, m,
                Weight::Two);
    }
    {
        Roundabout r;
        RingActor me;
        me.onRing = false;
        me.arm = Arm::South;
        me.look = you();
        r.actors << me;
        r.arrows << ringRoute(Arm::South, Arm::South, false, false);
        const Media m =
            picture(out.media, QStringLiteral("rondo_zawracanie"), [r](QPainter &p) { drawRoundabout(p, r); });
        out.add(QStringLiteral("Czy objeżdżając rondo dookoła, możesz na nim zawrócić?"), true, m, Weight::Two);
        out.add(QStringLiteral("Czy na skrzyżowaniu o ruchu okrężnym przepisy pozwalają wyprzedzać pojazdy silnikowe?"),
                true, m, Weight::Two);
    }
    const Media film = sceneFilm(out.media, QStringLiteral("rondo"));
    out.add(QStringLiteral("Czy kierujący czerwonym samochodem na filmie postępuje prawidłowo, czekając przed wjazdem "
                           "na rondo, aż przejedzie niebieski samochód?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy na rondzie takim jak na filmie pojazd wjeżdżający ma pierwszeństwo przed pojazdem, "
                           "który już jedzie po rondzie?"),
            false, film, Weight::Three);
}

// Joining traffic from a car park, a property, an internal road or a residential zone: the one who
// joins gives way to everybody.
void joiningQuestions(const Out &out)
{
    struct Exit
    {
        const char *key;
        const char *sign;
        const char *from; // "Wyjeżdżasz ..."
    };
    const Exit exits[] = {
        {"posesja", "", "z posesji"},
        {"wewnetrzna", "D-47", "z drogi wewnętrznej"},
        {"strefa", "D-41", "ze strefy zamieszkania"},
        {"parking", "D-18", "z parkingu"},
    };
    int index = 0;
    for (const Exit &e : exits) {
        const QString sign = QString::fromLatin1(e.sign);
        const bool pedestrian = index == 0;
        const Media m =
            picture(out.media, QStringLiteral("wyjazd_%1").arg(QLatin1String(e.key)), [sign, pedestrian](QPainter &p) {
                StraightRoad road;
                drawStraightRoad(p, road);
                // The way out crosses the pavement below the road.
                p.setPen(Qt::NoPen);
                p.setBrush(asphaltColour().lighter(112));
                p.drawRect(QRectF(250, 214, 56, 150));
                p.setBrush(pavementColour().darker(108));
                p.drawRect(QRectF(250, 214, 56, 20));
                if (!sign.isEmpty())
                    drawSignPost(p, QPointF(326, 262), {sign}, 30);
                drawVehicleTop(p, Vehicle::Car, QPointF(278, 268), 0, [] {
                    VehicleLook l = you();
                    l.leftIndicator = true;
                    return l;
                }());
                drawVehicleTop(p, Vehicle::Car, QPointF(120, laneY(road, 0)), 90, look(kBlue));
                drawVehicleTop(p, Vehicle::Bicycle, QPointF(400, laneY(road, -1)), 270, look(kPurple));
                if (pedestrian)
                    drawPedestrianTop(p, QPointF(226, 224), 90, QColor(190, 60, 60), 0.6);
                QPainterPath path(QPointF(278, 240));
                path.quadTo(QPointF(278, laneY(road, -1)), QPointF(200, laneY(road, -1)));
                drawPathArrow(p, path, youColour());
            });
        const QString from = QString::fromUtf8(e.from);
        out.add(QStringLiteral("Wyjeżdżasz %1 i skręcasz w lewo. Czy musisz ustąpić pierwszeństwa niebieskiemu "
                               "samochodowi nadjeżdżającemu z lewej strony?")
                    .arg(from),
                true, m, Weight::Three);
        out.add(QStringLiteral("Wyjeżdżasz %1 i skręcasz w lewo. Czy masz pierwszeństwo przed rowerzystą jadącym z "
                               "prawej strony?")
                    .arg(from),
                false, m, Weight::Three);
        if (pedestrian)
            out.add(QStringLiteral("Wyjeżdżając z posesji, przejeżdżasz przez chodnik. Czy musisz ustąpić "
                                   "pierwszeństwa pieszemu idącemu chodnikiem?"),
                    true, m, Weight::Three);
        ++index;
    }
    const Media busFilm = sceneFilm(out.media, QStringLiteral("autobus_przystanek"));
    out.add(QStringLiteral("Czy w obszarze zabudowanym musisz zmniejszyć prędkość, a w razie potrzeby zatrzymać się, "
                           "aby umożliwić kierującemu autobusem wyjazd z zatoki przystanku, gdy sygnalizuje on ten "
                           "zamiar?"),
            true, busFilm, Weight::Three);
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie kierujący autobusem może wyjechać z zatoki, nie "
                           "zachowując ostrożności, bo inni muszą go przepuścić?"),
            false, busFilm, Weight::Three);
    out.add(QStringLiteral("Czy kierujący czerwonym samochodem na filmie postępuje prawidłowo, przepuszczając autobus "
                           "wyjeżdżający z przystanku?"),
            true, busFilm, Weight::Three);
}

void priorityPart(ContentParts &parts, MediaRegistry &media)
{
    const Out out{parts, media, QStringLiteral("przepisy-pierwszenstwo")};
    priorityQuestions(out);
    tramQuestions(out);
    lightsPriorityQuestions(out);
    roundaboutQuestions(out);
    joiningQuestions(out);
    const Out emergency{parts, media, QStringLiteral("przepisy-uprzywilejowane")};
    emergencyQuestions(emergency);
}

} // namespace

KWERDAL_CONTENT_PART("20-przepisy-1-pierwszenstwo", priorityPart);
