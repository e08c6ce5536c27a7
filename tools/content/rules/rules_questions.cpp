// The basic questions about the rules of the road: priority, pedestrians and cyclists, overtaking,
// manoeuvres, stopping, railway crossings, motorways, lights, signals, alcohol, accidents, the
// vehicle and its papers. Where a rule applies to many cases (speed limits, priority at
// intersections, alcohol levels, distances) the questions come from a table and the answer is
// worked out from the table, never typed in by hand.

#include "content.h"
#include "kit/paint.h"
#include "kit/scenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

using namespace scene;

const QColor kBlue(40, 90, 190);
const QColor kYellow(235, 190, 40);
const QColor kGreen(40, 150, 80);
const QColor kWhite(240, 240, 240);
const QColor kGrey(120, 120, 130);
const QColor kPurple(140, 70, 160);

using kit::sansPoints;

// Where the questions of one group go.
struct Out
{
    ContentParts &parts;
    MediaRegistry &media;
    QString topic;

    void add(const QString &text, bool yes, const Media &m, Weight w) const
    {
        parts.basic.append({text, yes, m, w, topic});
    }
};

Media picture(MediaRegistry &media, const QString &name, std::function<void(QPainter &)> draw)
{
    return media.picture(QStringLiteral("przepisy_%1.jpg").arg(name), [draw](QPainter &p, const QSize &) { draw(p); });
}

VehicleLook look(const QColor &body)
{
    VehicleLook l;
    l.body = body;
    return l;
}

VehicleLook you()
{
    return look(youColour());
}

// ---------------------------------------------------------------------------------------------
// Priority at intersections, from a table of conflicting paths.

// The learner comes from the south. Every row is a pair of paths that cross or end in the same
// lane, with who gives way when both roads are of equal rank.
struct Conflict
{
    Turn mine;
    Arm from;
    Turn theirs;
    bool iGiveWayOnEqualRoads;
};

const Conflict kConflicts[] = {
    // From the right: the right-hand rule makes me give way whatever either of us does.
    {Turn::Straight, Arm::East, Turn::Straight, true},
    {Turn::Straight, Arm::East, Turn::Left, true},
    {Turn::Straight, Arm::East, Turn::Right, true},
    {Turn::Left, Arm::East, Turn::Straight, true},
    // From the left: I am on their right.
    {Turn::Straight, Arm::West, Turn::Straight, false},
    {Turn::Straight, Arm::West, Turn::Left, false},
    {Turn::Right, Arm::West, Turn::Straight, false},
    {Turn::Left, Arm::West, Turn::Straight, false},
    {Turn::Left, Arm::West, Turn::Left, false},
    // From ahead: whoever turns left gives way to the one going straight on or turning right.
    {Turn::Straight, Arm::North, Turn::Left, false},
    {Turn::Right, Arm::North, Turn::Left, false},
    {Turn::Left, Arm::North, Turn::Straight, true},
    {Turn::Left, Arm::North, Turn::Right, true},
};

struct OtherRoadUser
{
    Vehicle vehicle;
    QColor colour;
    const char *dative;       // "ustąpić pierwszeństwa ..."
    const char *instrumental; // "pierwszeństwo przed ..."
};

const OtherRoadUser kOthers[] = {
    {Vehicle::Car, kBlue, "niebieskiemu samochodowi osobowemu", "niebieskim samochodem osobowym"},
    {Vehicle::Lorry, kGreen, "samochodowi ciężarowemu", "samochodem ciężarowym"},
    {Vehicle::Motorcycle, kGreen, "motocykliście", "motocyklistą"},
    {Vehicle::Bus, kYellow, "autobusowi", "autobusem"},
    {Vehicle::Bicycle, kPurple, "rowerzyście", "rowerzystą"},
    {Vehicle::Van, kWhite, "białemu samochodowi dostawczemu", "białym samochodem dostawczym"},
};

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

namespace {

// ---------------------------------------------------------------------------------------------
// Small drawings the road-user questions share.

// A person facing the viewer in the view through the windscreen; `reflective` makes the
// reflective bands shine as they do in headlights.
void personAt(QPainter &p, const View &v, double x, double z, const QColor &coat, bool reflective, bool whiteCane)
{
    const QPointF foot = project(v, x, z);
    const double s = project(v, x + 1, z).x() - foot.x(); // pixels per metre there
    const double dark = v.night ? 3.2 : 1.0;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50).darker(int(100 * dark)));
    p.drawRect(QRectF(foot.x() - 0.18 * s, foot.y() - 0.85 * s, 0.14 * s, 0.85 * s));
    p.drawRect(QRectF(foot.x() + 0.04 * s, foot.y() - 0.85 * s, 0.14 * s, 0.85 * s));
    p.setBrush(coat.darker(int(100 * dark)));
    p.drawRoundedRect(QRectF(foot.x() - 0.24 * s, foot.y() - 1.5 * s, 0.48 * s, 0.7 * s), 0.08 * s, 0.08 * s);
    p.drawRect(QRectF(foot.x() - 0.32 * s, foot.y() - 1.45 * s, 0.1 * s, 0.55 * s));
    p.drawRect(QRectF(foot.x() + 0.22 * s, foot.y() - 1.45 * s, 0.1 * s, 0.55 * s));
    p.setBrush(QColor(230, 195, 165).darker(int(100 * dark)));
    p.drawEllipse(QPointF(foot.x(), foot.y() - 1.63 * s), 0.13 * s, 0.15 * s);
    if (reflective) {
        p.setBrush(QColor(235, 255, 160));
        for (const QRectF &band : {QRectF(foot.x() - 0.24 * s, foot.y() - 1.2 * s, 0.48 * s, 0.07 * s),
                                   QRectF(foot.x() - 0.19 * s, foot.y() - 0.35 * s, 0.15 * s, 0.06 * s),
                                   QRectF(foot.x() + 0.04 * s, foot.y() - 0.35 * s, 0.15 * s, 0.06 * s)}) {
            if (v.night) {
                QRadialGradient g(band.center(), 0.35 * s);
                g.setColorAt(0, QColor(240, 255, 170, 160));
                g.setColorAt(1, QColor(240, 255, 170, 0));
                p.setBrush(g);
                p.drawEllipse(band.center(), 0.35 * s, 0.2 * s);
                p.setBrush(QColor(235, 255, 160));
            }
            p.drawRect(band);
        }
    }
    if (whiteCane) {
        p.setPen(QPen(QColor(250, 250, 250), qMax(1.5, 0.03 * s)));
        p.drawLine(QPointF(foot.x() + 0.3 * s, foot.y() - 0.95 * s), QPointF(foot.x() + 0.55 * s, foot.y()));
        p.setPen(QPen(QColor(210, 30, 30), qMax(1.5, 0.03 * s)));
        p.drawLine(QPointF(foot.x() + 0.51 * s, foot.y() - 0.15 * s), QPointF(foot.x() + 0.55 * s, foot.y()));
    }
    p.restore();
}

// A road going over a crest: beyond the top of the hill there is only sky.
void drawCrest(QPainter &p, View v)
{
    v.crestAt = 45;
    drawView(p, v);
}

// A railway line crossing the road `z` metres ahead, with half-barriers (0 up .. 1 down) and the red
// lamps (-1 dark, 0 or 1 the lamp lit), or with a STOP sign and no barriers.
void drawRailwayAhead(QPainter &p, const View &v, double z, double barrierDown, int lamp, bool barriers, bool stop)
{
    p.save();
    const double left = laneCentre(v, -1) - 1.75;
    const double right = laneCentre(v, 0) + 1.75;
    auto quad = [&](double x0, double x1, double z0, double z1, const QColor &c) {
        QPolygonF q;
        q << project(v, x0, z0) << project(v, x1, z0) << project(v, x1, z1) << project(v, x0, z1);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(q);
    };
    quad(-60, left, z, z + 4, QColor(150, 135, 115));
    quad(right, 60, z, z + 4, QColor(150, 135, 115));
    quad(left, right, z, z + 4, QColor(150, 150, 146));
    for (double rail : {z + 1.2, z + 2.7})
        quad(-60, 60, rail, rail + 0.12, QColor(60, 60, 66));
    auto post = [&](double x, double zz, bool nearSide) {
        const double s = project(v, x + 1, zz).x() - project(v, x, zz).x();
        if (stop) {
            p.setPen(QPen(QColor(120, 120, 125), qMax(1.0, 0.07 * s)));
            p.drawLine(project(v, x, zz), project(v, x, zz, 3.1));
            drawSignAt(p, v, x, zz, QStringLiteral("B-20"), 0.8);
            const QPointF cross = project(v, x, zz, 3.5);
            drawSign(p, QRectF(cross.x() - 0.55 * s, cross.y() - 0.55 * s, 1.1 * s, 1.1 * s), QStringLiteral("G-3"));
        } else {
            // The crossing lamps hang under the St Andrew's cross.
            p.setPen(QPen(QColor(110, 110, 115), qMax(1.2, 0.1 * s)));
            p.drawLine(project(v, x, zz), project(v, x, zz, 3.3));
            const QPointF lamps = project(v, x, zz, 2.2);
            drawCrossingLamps(p, QRectF(lamps.x() - 0.45 * s, lamps.y() - 0.2 * s, 0.9 * s, 0.4 * s), lamp);
            const QPointF cross = project(v, x, zz, 3.1);
            drawSign(p, QRectF(cross.x() - 0.55 * s, cross.y() - 0.55 * s, 1.1 * s, 1.1 * s), QStringLiteral("G-3"));
        }
        if (barriers) {
            const double pivotX = x - (nearSide ? 0.4 : -0.4);
            const double length = (right - left) / 2 + 0.3;
            const double angle = barrierDown * 3.14159265 / 2;
            const double dir = nearSide ? -1 : 1;
            const QPointF a = project(v, pivotX, zz, 1.0);
            const QPointF b = project(v, pivotX + dir * length * std::sin(angle), zz, 1.0 + length * std::cos(angle));
            p.setPen(QPen(QColor(240, 240, 240), qMax(2.0, 0.12 * s), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a, b);
            QPen red(QColor(210, 20, 20), qMax(2.0, 0.12 * s), Qt::CustomDashLine, Qt::FlatCap);
            red.setDashPattern({2, 2});
            p.setPen(red);
            p.drawLine(a, b);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 80, 85));
            p.drawRect(QRectF(a.x() - 0.15 * s, a.y() - 0.1 * s, 0.3 * s, 1.1 * s));
        }
    };
    post(left - 1.0, z + 6, false);
    post(right + 1.0, z - 1.5, true);
    p.restore();
}

// A side street leaving the straight road downwards (a T-junction) at x, `width` pixels wide.
void drawSideStreetDown(QPainter &p, double x, double top, double width = 68)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pavementColour());
    p.drawRect(QRectF(x - width / 2 - 14, top, width + 28, 400));
    p.setBrush(asphaltColour());
    p.drawRect(QRectF(x - width / 2, top - 2, width, 400));
    QPen dash(markingColour(), 2.5, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({5.6, 4});
    p.setPen(dash);
    p.drawLine(QPointF(x, top + 8), QPointF(x, 370));
    p.restore();
}

void drawSideStreetUp(QPainter &p, double x, double bottom, double width = 68)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pavementColour());
    p.drawRect(QRectF(x - width / 2 - 14, -10, width + 28, bottom + 10));
    p.setBrush(asphaltColour());
    p.drawRect(QRectF(x - width / 2, -10, width, bottom + 12));
    QPen dash(markingColour(), 2.5, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({5.6, 4});
    p.setPen(dash);
    p.drawLine(QPointF(x, -10), QPointF(x, bottom - 8));
    p.restore();
}

QPainterPath line(const QPointF &a, const QPointF &b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath curve(const QPointF &a, const QPointF &control, const QPointF &b)
{
    QPainterPath path(a);
    path.quadTo(control, b);
    return path;
}

// Overtaking: out into the other lane, past, and back.
QPainterPath overtakingPath(double fromX, double y, double otherY, double toX)
{
    QPainterPath path(QPointF(fromX, y));
    path.cubicTo(QPointF(fromX + 40, y), QPointF(fromX + 40, otherY), QPointF(fromX + 80, otherY));
    path.lineTo(toX - 80, otherY);
    path.cubicTo(QPointF(toX - 40, otherY), QPointF(toX - 40, y), QPointF(toX, y));
    return path;
}

// ---------------------------------------------------------------------------------------------
// Pedestrians.

void pedestrianQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media stepping = picture(media, QStringLiteral("piesi_wchodzi"), [](QPainter &p) {
        StraightRoad road;
        road.zebraAt = 330;
        drawStraightRoad(p, road);
        drawPedestrianTop(p, QPointF(330, laneY(road, 0) + 16), 0, QColor(200, 60, 120), 0.8);
        drawVehicleTop(p, Vehicle::Car, QPointF(190, laneY(road, 0)), 90, you());
    });
    const Media onCrossing = picture(media, QStringLiteral("piesi_na_przejsciu"), [](QPainter &p) {
        StraightRoad road;
        road.zebraAt = 330;
        drawStraightRoad(p, road);
        drawPedestrianTop(p, QPointF(326, laneY(road, -1)), 0, QColor(60, 120, 190), 0.6);
        drawVehicleTop(p, Vehicle::Car, QPointF(200, laneY(road, 0)), 90, you());
    });
    const Media waiting = picture(media, QStringLiteral("piesi_czeka"), [](QPainter &p) {
        StraightRoad road;
        road.zebraAt = 330;
        drawStraightRoad(p, road);
        drawPedestrianTop(p, QPointF(342, laneY(road, 0) + 28), 0, QColor(90, 160, 90), 0);
        drawVehicleTop(p, Vehicle::Car, QPointF(150, laneY(road, 0)), 90, you());
    });
    const Media overtaking = picture(media, QStringLiteral("piesi_wyprzedzanie"), [](QPainter &p) {
        StraightRoad road;
        road.zebraAt = 380;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Lorry, QPointF(280, laneY(road, 0)), 90, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(160, laneY(road, 0)), 90, [] {
            VehicleLook l = you();
            l.leftIndicator = true;
            return l;
        }());
        drawPathArrow(p, overtakingPath(186, laneY(road, 0), laneY(road, -1), 420), youColour());
    });
    const Media film = sceneFilm(media, QStringLiteral("pieszy_przejscie"));
    const Media passFilm = sceneFilm(media, QStringLiteral("omijanie_pieszy"));
    auto turning = [&media](const QString &name, Turn turn, Arm arm) {
        Crossroads c;
        Actor me;
        me.turn = turn;
        me.look = you();
        me.look.leftIndicator = turn == Turn::Left;
        me.look.rightIndicator = turn == Turn::Right;
        c.actors << me;
        Walker a;
        a.arm = arm;
        a.across = 0.3;
        Walker b;
        b.arm = arm;
        b.across = 0.62;
        b.towardsLeft = false;
        b.clothes = QColor(190, 70, 50);
        c.walkers << a << b;
        return picture(media, name, [c](QPainter &p) { drawCrossroads(p, c); });
    };
    const Media turnRight = turning(QStringLiteral("piesi_skret_prawo"), Turn::Right, Arm::East);
    const Media turnLeft = turning(QStringLiteral("piesi_skret_lewo"), Turn::Left, Arm::West);
    const Media tramStop = picture(media, QStringLiteral("piesi_przystanek_tramwajowy"), [](QPainter &p) {
        StraightRoad road;
        road.lanesRight = 2;
        road.lanesLeft = 2;
        drawStraightRoad(p, road);
        drawTrack(p, line(QPointF(-20, laneY(road, 1)), QPointF(500, laneY(road, 1))));
        drawTrack(p, line(QPointF(-20, laneY(road, -1)), QPointF(500, laneY(road, -1))));
        drawVehicleTop(p, Vehicle::Tram, QPointF(330, laneY(road, 1)), 90, look(kYellow));
        drawSignPost(p, QPointF(300, laneY(road, 0) + 36), {QStringLiteral("D-17")}, 24);
        drawPedestrianTop(p, QPointF(305, laneY(road, 0) + 2), 0, QColor(60, 120, 190), 0.7);
        drawPedestrianTop(p, QPointF(350, laneY(road, 0) - 6), 180, QColor(190, 70, 50), -0.5);
        drawPedestrianTop(p, QPointF(372, laneY(road, 0) + 10), 0, QColor(90, 160, 90), 0.3);
        drawVehicleTop(p, Vehicle::Car, QPointF(150, laneY(road, 0)), 90, you());
    });
    const Media night = picture(media, QStringLiteral("piesi_noc_pobocze"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        v.night = true;
        drawView(p, v);
        personAt(p, v, laneCentre(v, -1) - 2.2, 15, QColor(60, 60, 70), true, false);
        finishView(p, v);
    });
    const Media zone = picture(media, QStringLiteral("piesi_strefa_zamieszkania"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::ResidentialZone;
        drawView(p, v);
        drawSignAt(p, v, laneCentre(v, 0) + 3.2, 7, QStringLiteral("D-40"), 0.9);
        personAt(p, v, laneCentre(v, 0) - 0.6, 16, QColor(190, 70, 50), false, false);
        personAt(p, v, laneCentre(v, -1), 24, QColor(60, 120, 190), false, false);
        finishView(p, v);
    });
    const Media children = picture(media, QStringLiteral("piesi_dzieci"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        drawView(p, v);
        drawSignAt(p, v, laneCentre(v, 0) + 2.6, 20, QStringLiteral("A-17"), 0.9);
        p.save();
        personAt(p, v, laneCentre(v, 0) + 2.4, 14, QColor(230, 120, 30), false, false);
        personAt(p, v, laneCentre(v, 0) + 3.0, 16, QColor(60, 160, 200), false, false);
        p.restore();
        finishView(p, v);
    });
    const Media cane = picture(media, QStringLiteral("piesi_niewidomy"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        v.zebraAt = 14;
        drawView(p, v);
        personAt(p, v, laneCentre(v, 0) + 0.6, 16, QColor(70, 70, 80), false, true);
        finishView(p, v);
    });
    const Media redMan = picture(media, QStringLiteral("piesi_sygnal_czerwony"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        v.zebraAt = 12;
        drawView(p, v);
        drawVehicleComing(p, v, Vehicle::Car, laneCentre(v, -1), 30, kBlue);
        finishView(p, v);
        p.fillRect(QRectF(392, 30, 76, 150), QColor(255, 255, 255, 210));
        drawPedestrianLight(p, QRectF(404, 40, 52, 130), false);
    });

    const Weight w = Weight::Three;
    out.add(QStringLiteral("Czy w sytuacji pokazanej na filmie kierujący czerwonym samochodem musi ustąpić "
                           "pierwszeństwa pieszemu wchodzącemu na przejście?"),
            true, film, w);
    out.add(
        QStringLiteral("Czy kierujący z filmu mógłby przejechać przez przejście przed pieszym, skoro pieszy dopiero "
                       "wchodził na jezdnię?"),
        false, film, w);
    out.add(QStringLiteral("Czy pieszy wchodzący na przejście dla pieszych ma pierwszeństwo przed twoim pojazdem?"),
            true, stepping, w);
    out.add(QStringLiteral("Czy pieszy ma pierwszeństwo dopiero wtedy, gdy znajdzie się na twoim pasie ruchu?"), false,
            stepping, w);
    out.add(QStringLiteral("Czy pieszy znajdujący się na przejściu ma pierwszeństwo także wtedy, gdy idzie po "
                           "przeciwnej połowie jezdni?"),
            true, onCrossing, w);
    out.add(QStringLiteral("Czy zbliżając się do przejścia dla pieszych, musisz zachować szczególną ostrożność?"), true,
            waiting, w);
    out.add(
        QStringLiteral("Czy zbliżając się do przejścia dla pieszych, musisz zmniejszyć prędkość tak, aby nie narazić "
                       "na niebezpieczeństwo pieszego, który jest na przejściu lub na nie wchodzi?"),
        true, waiting, w);
    out.add(QStringLiteral("Czy pieszemu wolno wejść na jezdnię bezpośrednio przed jadący pojazd, jeżeli robi to na "
                           "przejściu dla pieszych?"),
            false, waiting, w);
    out.add(QStringLiteral("Czy wolno wyprzedzać pojazd bezpośrednio przed przejściem dla pieszych, na którym ruch nie "
                           "jest kierowany?"),
            false, overtaking, w);
    out.add(QStringLiteral("Czy wolno wyprzedzić samochód ciężarowy na przejściu dla pieszych, jeżeli nie widać na nim "
                           "pieszych?"),
            false, overtaking, w);
    out.add(QStringLiteral("Czy wolno ominąć pojazd, który jechał w tym samym kierunku i zatrzymał się, aby ustąpić "
                           "pierwszeństwa pieszemu?"),
            false, passFilm, w);
    out.add(QStringLiteral("Czy kierujący czerwonym samochodem na filmie postępuje prawidłowo, zatrzymując się obok "
                           "pojazdu stojącego przed przejściem?"),
            true, passFilm, w);
    out.add(QStringLiteral("Czy samochód stojący przed przejściem na sąsiednim pasie może zasłaniać pieszego, który "
                           "wchodzi na przejście?"),
            true, passFilm, w);
    out.add(QStringLiteral("Czy skręcając w prawo, musisz ustąpić pierwszeństwa pieszym przechodzącym przez jezdnię "
                           "drogi, w którą skręcasz?"),
            true, turnRight, w);
    out.add(QStringLiteral("Czy piesi przechodzący przez jezdnię ulicy, w którą skręcasz w prawo, muszą zaczekać, aż "
                           "przejedziesz?"),
            false, turnRight, w);
    out.add(QStringLiteral("Czy skręcając w lewo, musisz ustąpić pierwszeństwa pieszym przechodzącym przez jezdnię "
                           "drogi, na którą wjeżdżasz?"),
            true, turnLeft, w);
    out.add(QStringLiteral("Czy przejeżdżając obok przystanku tramwajowego bez wysepki, musisz ustąpić pierwszeństwa "
                           "pieszym idącym do tramwaju lub od niego?"),
            true, tramStop, w);
    out.add(QStringLiteral("Czy w tej sytuacji możesz przejechać obok stojącego tramwaju, jeśli piesi idący do "
                           "tramwaju są już na jezdni?"),
            false, tramStop, w);
    out.add(QStringLiteral("Czy pieszy idący po zmierzchu poboczem poza obszarem zabudowanym musi używać elementów "
                           "odblaskowych widocznych dla innych uczestników ruchu?"),
            true, night, w);
    out.add(QStringLiteral("Czy pieszy idący poboczem poza obszarem zabudowanym powinien iść lewą stroną drogi?"), true,
            night, w);
    out.add(QStringLiteral("Czy pieszy w ciemnym ubraniu bez odblasków jest dla kierowcy jadącego na światłach mijania "
                           "widoczny z bardzo dużej odległości?"),
            false, night, w);
    out.add(QStringLiteral("Czy w strefie zamieszkania pieszy może korzystać z całej szerokości drogi i ma "
                           "pierwszeństwo przed pojazdami?"),
            true, zone, w);
    out.add(QStringLiteral("Czy w strefie zamieszkania pieszy musi schodzić z drogi przed każdym nadjeżdżającym "
                           "pojazdem?"),
            false, zone, w);
    out.add(QStringLiteral("Czy widząc dzieci przy krawędzi jezdni, musisz zachować szczególną ostrożność?"), true,
            children, w);
    out.add(QStringLiteral("Czy wobec pieszego poruszającego się z białą laską musisz zachować szczególną ostrożność?"),
            true, cane, w);
    out.add(QStringLiteral("Czy pieszy może wejść na przejście przy czerwonym sygnale dla pieszych, jeżeli nie "
                           "nadjeżdża żaden pojazd?"),
            false, redMan, w);
    out.add(QStringLiteral("Czy kierujący, który ma zielony sygnał, może przejechać przez przejście, na którym są "
                           "jeszcze piesi kończący przechodzenie?"),
            false, redMan, w);
}

// ---------------------------------------------------------------------------------------------
// Cyclists and riders of personal transport.

void bicycleSide(QPainter &p, const QPointF &at, double scale)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(30, 30, 30), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-60, 0), 38, 38);
    p.drawEllipse(QPointF(60, 0), 38, 38);
    p.setPen(QPen(QColor(40, 110, 170), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF frame;
    frame << QPointF(-60, 0) << QPointF(-10, 0) << QPointF(-24, -52) << QPointF(-60, 0);
    p.drawPolyline(frame);
    p.drawLine(QPointF(-10, 0), QPointF(44, -50));
    p.drawLine(QPointF(-24, -52), QPointF(44, -50));
    p.drawLine(QPointF(44, -50), QPointF(60, 0));
    p.setPen(QPen(QColor(30, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-24, -52), QPointF(-28, -64));
    p.drawLine(QPointF(-42, -66), QPointF(-14, -66));
    p.drawLine(QPointF(44, -50), QPointF(40, -70));
    p.drawLine(QPointF(40, -70), QPointF(56, -74));
    p.restore();
}

void cyclistQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media film = sceneFilm(media, QStringLiteral("rowerzysta_skret"));
    const Media crossing = picture(media, QStringLiteral("rower_przejazd"), [](QPainter &p) {
        StraightRoad road;
        road.bikeCrossingAt = 330;
        drawStraightRoad(p, road);
        p.setPen(Qt::NoPen);
        p.setBrush(grassColour());
        p.drawRect(QRectF(300, 0, 60, 126));
        p.drawRect(QRectF(300, 234, 60, 130));
        p.setBrush(QColor(180, 70, 60));
        p.drawRect(QRectF(322, 0, 16, 126));
        p.drawRect(QRectF(322, 234, 16, 130));
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(330, laneY(road, 0)), 0, look(kPurple));
        drawVehicleTop(p, Vehicle::Car, QPointF(200, laneY(road, 0)), 90, you());
    });
    const Media overtake = picture(media, QStringLiteral("rower_wyprzedzanie"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(300, laneY(road, 0) + 8), 90, look(kPurple));
        drawVehicleTop(p, Vehicle::Car, QPointF(292, laneY(road, -1) + 4), 90, you());
        drawDistance(p, QPointF(250, laneY(road, -1) + 15), QPointF(250, laneY(road, 0) + 4), QStringLiteral("odstęp"));
    });
    const Media pavement = picture(media, QStringLiteral("rower_chodnik"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(250, laneY(road, 0) + 27), 90, look(kGreen));
        p.save();
        p.translate(200, laneY(road, 0) + 27);
        p.scale(0.75, 0.75);
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(0, 0), 90, look(QColor(230, 120, 30)));
        p.restore();
        drawPedestrianTop(p, QPointF(380, laneY(road, 0) + 27), 270, QColor(60, 60, 160), 0.5);
        drawVehicleTop(p, Vehicle::Car, QPointF(120, laneY(road, 0)), 90, look(kBlue));
    });
    const Media sideBySide = picture(media, QStringLiteral("rower_obok_siebie"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(300, laneY(road, 0) + 7), 90, look(kPurple));
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(300, laneY(road, 0) - 7), 90, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(150, laneY(road, 0)), 90, you());
    });
    const Media rightSide = picture(media, QStringLiteral("rower_wyprzedza_z_prawej"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        const QColor colours[4] = {kBlue, youColour(), kGrey, kGreen};
        for (int i = 0; i < 4; ++i)
            drawVehicleTop(p, Vehicle::Car, QPointF(90 + 90 * i, laneY(road, 0) - 4), 90, [&] {
                VehicleLook l = look(colours[i]);
                l.brakeLights = true;
                return l;
            }());
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(230, laneY(road, 0) + 12), 90, look(kPurple));
        drawPathArrow(p, line(QPointF(246, laneY(road, 0) + 12), QPointF(330, laneY(road, 0) + 12)), kPurple);
    });
    const Media path = picture(media, QStringLiteral("rower_droga_dla_rowerow"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 70, 60));
        p.drawRect(QRectF(-10, laneY(road, 0) + 40, 500, 20));
        drawSignPost(p, QPointF(120, laneY(road, 0) + 86), {QStringLiteral("C-13")}, 28);
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(300, laneY(road, 0) + 50), 90, look(kPurple));
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(360, laneY(road, 0) + 4), 90, look(kGreen));
        drawVehicleTop(p, Vehicle::Car, QPointF(160, laneY(road, 0)), 90, look(kBlue));
    });
    const Media bikeLane = picture(media, QStringLiteral("rower_pas_ruchu_skret"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        drawSideStreetDown(p, 340, laneY(road, 0) + 17);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 70, 60, 220));
        p.drawRect(QRectF(-10, laneY(road, 0) + 5, 500, 12));
        p.setPen(QPen(markingColour(), 2));
        p.drawLine(QPointF(-10, laneY(road, 0) + 4), QPointF(300, laneY(road, 0) + 4));
        p.drawLine(QPointF(380, laneY(road, 0) + 4), QPointF(490, laneY(road, 0) + 4));
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(250, laneY(road, 0) + 11), 90, look(kPurple));
        VehicleLook l = you();
        l.rightIndicator = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(285, laneY(road, 0) - 5), 90, l);
        drawPathArrow(p, curve(QPointF(310, laneY(road, 0) - 5), QPointF(330, laneY(road, 0) - 5), QPointF(325, 320)),
                      youColour());
    });
    const Media equipment = picture(media, QStringLiteral("rower_wyposazenie"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(225, 235, 245));
        p.fillRect(QRectF(0, 280, 480, 80), QColor(190, 190, 185));
        bicycleSide(p, QPointF(240, 240), 1.3);
        // Front lamp, rear reflector and rear lamp, bell.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        p.drawEllipse(QPointF(318, 150), 8, 6);
        p.setBrush(QColor(220, 20, 20));
        p.drawEllipse(QPointF(150, 168), 7, 7);
        p.drawRect(QRectF(150, 150, 10, 8));
        p.setBrush(QColor(200, 200, 205));
        p.drawEllipse(QPointF(286, 141), 5, 5);
        drawCaption(p, QPointF(340, 120), QStringLiteral("światło przednie"), 9);
        drawCaption(p, QPointF(120, 128), QStringLiteral("światło i odblask z tyłu"), 9);
    });
    const Media scooter = picture(media, QStringLiteral("hulajnoga_elektryczna"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 220, 240));
        p.fillRect(QRectF(0, 250, 480, 40), pavementColour());
        p.fillRect(QRectF(0, 290, 480, 70), asphaltColour());
        p.setPen(QPen(markingColour(), 3, Qt::CustomDashLine));
        p.drawLine(QPointF(0, 330), QPointF(480, 330));
        // A rider standing on an electric scooter on the pavement.
        p.setPen(QPen(QColor(30, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(170, 240), 11, 11);
        p.drawEllipse(QPointF(290, 240), 11, 11);
        p.drawLine(QPointF(170, 234), QPointF(280, 234));
        p.drawLine(QPointF(290, 240), QPointF(276, 120));
        p.drawLine(QPointF(262, 120), QPointF(290, 120));
        p.setPen(QPen(QColor(40, 50, 80), 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(214, 228), QPointF(222, 170));
        p.drawLine(QPointF(236, 228), QPointF(226, 170));
        p.setPen(QPen(QColor(40, 140, 150), 22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(224, 164), QPointF(230, 104));
        p.setPen(QPen(QColor(40, 140, 150), 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(232, 110), QPointF(270, 122));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 200, 168));
        p.drawEllipse(QPointF(232, 80), 15, 15);
        // A pedestrian ahead on the pavement.
        p.setBrush(QColor(190, 70, 50));
        p.drawRoundedRect(QRectF(380, 130, 30, 70), 10, 10);
        p.setBrush(QColor(50, 50, 70));
        p.drawRect(QRectF(384, 196, 9, 52));
        p.drawRect(QRectF(397, 196, 9, 52));
        p.setBrush(QColor(236, 200, 168));
        p.drawEllipse(QPointF(395, 114), 14, 14);
    });

    const Weight w = Weight::Three;
    out.add(QStringLiteral("Czy skręcając w prawo, musisz ustąpić pierwszeństwa rowerzyście jadącemu na wprost drogą "
                           "dla rowerów, którą przecinasz?"),
            true, film, w);
    out.add(QStringLiteral("Czy rowerzysta z filmu, jadący drogą dla rowerów, musi się zatrzymać, aby przepuścić "
                           "skręcający samochód?"),
            false, film, w);
    out.add(QStringLiteral("Czy zbliżając się do przejazdu dla rowerzystów, musisz ustąpić pierwszeństwa rowerzyście "
                           "znajdującemu się na przejeździe?"),
            true, crossing, w);
    out.add(QStringLiteral("Czy wolno wyprzedzać pojazd na przejeździe dla rowerzystów lub bezpośrednio przed nim, "
                           "jeżeli ruch na nim nie jest kierowany?"),
            false, crossing, w);
    out.add(QStringLiteral("Czy wyprzedzając rowerzystę, możesz zachować odstęp mniejszy niż 1 m?"), false, overtake,
            w);
    out.add(QStringLiteral("Czy wyprzedzając rowerzystę, musisz zachować bezpieczny odstęp boczny, nawet jeśli "
                           "wymaga to wjechania na sąsiedni pas ruchu?"),
            true, overtake, w);
    out.add(QStringLiteral("Czy skręcając w prawo, musisz ustąpić pierwszeństwa rowerzyście jadącemu na wprost pasem "
                           "ruchu dla rowerów?"),
            true, bikeLane, w);
    out.add(QStringLiteral("Czy możesz skręcić w prawo przed rowerzystą jadącym pasem ruchu dla rowerów, jeśli "
                           "wcześniej włączyłeś kierunkowskaz?"),
            false, bikeLane, w);
    out.add(QStringLiteral("Czy zmieniając pas ruchu, musisz ustąpić pierwszeństwa rowerowi jadącemu pasem ruchu dla "
                           "rowerów, który przecinasz?"),
            true, bikeLane, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta jadący chodnikiem musi jechać powoli i ustępować pierwszeństwa pieszym?"),
            true, pavement, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta może jechać chodnikiem, gdy opiekuje się dzieckiem w wieku do 10 lat "
                           "kierującym rowerem?"),
            true, pavement, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta może jechać chodnikiem zawsze wtedy, gdy na jezdni jest duży ruch?"), false,
            pavement, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta może jechać chodnikiem o szerokości co najmniej 2 m wzdłuż jezdni, na "
                           "której dopuszczalna prędkość przekracza 50 km/h, jeżeli nie ma drogi dla rowerów?"),
            true, pavement, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta może jechać chodnikiem, gdy warunki pogodowe, na przykład śnieg, silny "
                           "wiatr, ulewa, gołoledź lub gęsta mgła, zagrażają jego bezpieczeństwu na jezdni?"),
            true, pavement, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta jest obowiązany korzystać z drogi dla rowerów, jeżeli jest ona wyznaczona "
                           "dla kierunku, w którym jedzie lub zamierza skręcić?"),
            true, path, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta może wybrać jezdnię zamiast drogi dla rowerów wyznaczonej dla jego kierunku "
                           "jazdy, tylko dlatego że jezdnia ma gładszą nawierzchnię?"),
            false, path, Weight::Two);
    out.add(QStringLiteral("Czy rowerzyści mogą jechać po jezdni obok siebie, jeżeli nie utrudnia to ruchu innym "
                           "uczestnikom ani w inny sposób nie zagraża bezpieczeństwu?"),
            true, sideBySide, Weight::Two);
    out.add(QStringLiteral("Czy rowerzysta może wyprzedzać wolno jadący pojazd z jego prawej strony?"), true, rightSide,
            Weight::Two);
    out.add(QStringLiteral("Czy kierującemu rowerem wolno jechać bez trzymania co najmniej jednej ręki na kierownicy?"),
            false, rightSide, Weight::One);
    out.add(QStringLiteral("Czy rowerzyście wolno czepiać się innych pojazdów?"), false, rightSide, Weight::One);
    out.add(QStringLiteral("Czy rower musi mieć z tyłu czerwone światło odblaskowe o kształcie innym niż trójkąt?"),
            true, equipment, Weight::One);
    out.add(QStringLiteral("Czy rower musi mieć co najmniej jeden skutecznie działający hamulec?"), true, equipment,
            Weight::One);
    out.add(QStringLiteral("Czy rower musi mieć dzwonek lub inny sygnał ostrzegawczy o nieprzeraźliwym dźwięku?"), true,
            equipment, Weight::One);
    out.add(QStringLiteral("Czy rower musi mieć kierunkowskazy?"), false, equipment, Weight::One);
    out.add(QStringLiteral("Czy osoba w wieku od 10 do 18 lat, aby kierować rowerem po drodze, musi mieć kartę "
                           "rowerową lub prawo jazdy kategorii AM, A1, B1 albo T?"),
            true, equipment, Weight::One);
    out.add(QStringLiteral("Czy kierujący hulajnogą elektryczną może jechać chodnikiem, jeżeli nie ma drogi dla "
                           "rowerów, a na jezdni dopuszczalna prędkość jest większa niż 30 km/h?"),
            true, scooter, Weight::Two);
    out.add(QStringLiteral("Czy kierujący hulajnogą elektryczną, jadąc chodnikiem, może wyprzedzać pieszych bez "
                           "zmniejszania prędkości?"),
            false, scooter, Weight::Two);
    out.add(QStringLiteral("Czy dziecko w wieku 9 lat może samodzielnie jechać hulajnogą elektryczną po jezdni?"),
            false, scooter, Weight::Two);
}

} // namespace

namespace {

void roadUsersPart(ContentParts &parts, MediaRegistry &media)
{
    pedestrianQuestions(Out{parts, media, QStringLiteral("przepisy-piesi")});
    cyclistQuestions(Out{parts, media, QStringLiteral("przepisy-rowerzysci")});
}

} // namespace

KWERDAL_CONTENT_PART("20-przepisy-2-piesi-rowerzysci", roadUsersPart);

namespace {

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
    for (const NoStoppingPlace &place : places)
        for (double metres : place.distances) {
            const QString key = QString::fromLatin1(place.key);
            const Media m = picture(media, QStringLiteral("zatrzymanie_%1_%2m").arg(key).arg(metres),
                                    [key, metres](QPainter &p) { drawNoStoppingScene(p, key, metres); });
            out.add(QStringLiteral("Czy zatrzymanie samochodu w odległości %1 m %2 jest zabronione?")
                        .arg(metres)
                        .arg(QString::fromUtf8(place.what)),
                    metres < place.limit, m, Weight::Two);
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
                           "najbliżej lewej krawędzi jezdni?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy w korku na autostradzie z trzema pasami ruchu kierujący jadący środkowym pasem "
                           "powinni zjechać w prawo, tworząc korytarz życia?"),
            true, film, Weight::Three);
    out.add(QStringLiteral("Czy korytarz życia tworzy się dopiero wtedy, gdy usłyszysz sygnał pojazdu "
                           "uprzywilejowanego?"),
            false, film, Weight::Three);
    out.add(QStringLiteral("Czy tworząc korytarz życia, możesz w razie potrzeby wjechać na pobocze?"), true,
            motorwayJam, Weight::Three);
    out.add(QStringLiteral("Czy korytarz życia trzeba tworzyć także na drodze, która ma dwa pasy ruchu w jednym "
                           "kierunku, gdy ruch jest utrudniony?"),
            true, expresswayJam, Weight::Three);
    out.add(QStringLiteral("Czy na drodze ekspresowej z dwoma pasami ruchu w jednym kierunku, w korku, kierujący "
                           "jadący prawym pasem powinien zjechać jak najbliżej prawej krawędzi jezdni?"),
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

namespace {

// ---------------------------------------------------------------------------------------------
// Speed limits, from the table of the law: vehicle by road.

enum RoadType { BuiltUp, Zone, Motorway, Expressway2, Expressway1, DualRoad, OtherRoad, RoadTypes };

struct RoadInfo
{
    const char *title;  // for the table on the reference page
    const char *phrase; // where, as in "... może <phrase> jechać ..."
    const char *key;
    RoadKind kind;
    const char *sign;
};

const RoadInfo kRoads[RoadTypes] = {
    {"obszar zabudowany", "w obszarze zabudowanym", "obszar", RoadKind::TownStreet, "D-42"},
    {"strefa zamieszkania", "w strefie zamieszkania", "strefa", RoadKind::ResidentialZone, "D-40"},
    {"autostrada", "na autostradzie", "autostrada", RoadKind::Motorway, "D-9"},
    {"droga ekspresowa dwujezdniowa", "na dwujezdniowej drodze ekspresowej", "ekspresowa2", RoadKind::Expressway,
     "D-7"},
    {"droga ekspresowa jednojezdniowa", "na jednojezdniowej drodze ekspresowej", "ekspresowa1",
     RoadKind::SingleExpressway, "D-7"},
    {"droga dwujezdniowa z co najmniej dwoma pasami ruchu dla każdego kierunku (poza obszarem zabudowanym)",
     "poza obszarem zabudowanym na drodze dwujezdniowej, która ma co najmniej dwa pasy ruchu dla każdego kierunku "
     "i nie jest autostradą ani drogą ekspresową,",
     "dwujezdniowa", RoadKind::DualCarriageway, "D-43"},
    {"pozostałe drogi poza obszarem zabudowanym",
     "poza obszarem zabudowanym na drodze jednojezdniowej, która nie jest drogą ekspresową,", "zwykla",
     RoadKind::CountryRoad, "D-43"},
};

struct VehicleLimits
{
    const char *name;   // for the table on the reference page
    const char *phrase; // "Czy kierujący <phrase> ..."
    const char *key;
    Vehicle vehicle;
    QColor colour;
    int limit[RoadTypes]; // km/h; 0 where the vehicle may not go or the rule depends on more than the table
    Weight weight;
};

const VehicleLimits kLimits[] = {
    {"Samochód osobowy",
     "samochodem osobowym",
     "osobowy",
     Vehicle::Car,
     kBlue,
     {50, 20, 140, 120, 100, 100, 90},
     Weight::Three},
    {"Motocykl",
     "motocyklem",
     "motocykl",
     Vehicle::Motorcycle,
     kGreen,
     {50, 20, 140, 120, 100, 100, 90},
     Weight::Three},
    {"Samochód ciężarowy o dopuszczalnej masie całkowitej do 3,5 t",
     "samochodem ciężarowym o dopuszczalnej masie całkowitej do 3,5 t",
     "ciezarowy35",
     Vehicle::Van,
     kWhite,
     {50, 20, 140, 120, 100, 100, 90},
     Weight::Three},
    {"Samochód osobowy z przyczepą",
     "samochodem osobowym z przyczepą",
     "przyczepa",
     Vehicle::CarWithTrailer,
     kBlue,
     {50, 20, 80, 80, 80, 70, 70},
     Weight::Two},
    {"Samochód ciężarowy o dopuszczalnej masie całkowitej powyżej 3,5 t",
     "samochodem ciężarowym o dopuszczalnej masie całkowitej powyżej 3,5 t",
     "ciezarowy",
     Vehicle::Lorry,
     kGreen,
     {50, 20, 80, 80, 80, 70, 70},
     Weight::Two},
    // Some buses may go faster on motorways and expressways; only the roads where every bus has the
    // same limit are asked about.
    {"Autobus", "autobusem", "autobus", Vehicle::Bus, kYellow, {50, 20, 0, 0, 0, 70, 70}, Weight::Two},
    {"Motorower", "motorowerem", "motorower", Vehicle::Moped, kPurple, {45, 20, 0, 0, 0, 45, 45}, Weight::Two},
    {"Ciągnik rolniczy",
     "ciągnikiem rolniczym",
     "ciagnik",
     Vehicle::Tractor,
     QColor(40, 130, 60),
     // 40 km/h since 3 March 2026 (30 km/h before).
     {40, 20, 0, 0, 0, 40, 40},
     Weight::Two},
};

Media speedPicture(MediaRegistry &media, int road, const VehicleLimits &v)
{
    const RoadInfo &r = kRoads[road];
    const Vehicle vehicle = v.vehicle;
    const QColor colour = v.colour;
    const RoadKind kind = r.kind;
    const QString sign = QString::fromLatin1(r.sign);
    return picture(media, QStringLiteral("predkosc_%1_%2").arg(QLatin1String(r.key), QLatin1String(v.key)),
                   [kind, sign, vehicle, colour](QPainter &p) {
                       View view;
                       view.kind = kind;
                       drawView(p, view);
                       const double signX =
                           laneCentre(view, 0) + (kind == RoadKind::Motorway || kind == RoadKind::Expressway ||
                                                          kind == RoadKind::SingleExpressway
                                                      ? 4.6
                                                      : 3.0);
                       drawSignAt(p, view, signX, 11, sign, kind == RoadKind::Motorway ? 1.3 : 1.0);
                       drawVehicleAway(p, view, vehicle, laneCentre(view, 0), 13, colour);
                       finishView(p, view);
                   });
}

void speedQuestions(const Out &out)
{
    for (const VehicleLimits &v : kLimits)
        for (int road = 0; road < RoadTypes; ++road) {
            const int limit = v.limit[road];
            if (limit == 0)
                continue;
            const Media m = speedPicture(out.media, road, v);
            auto ask = [&](int speed) {
                out.add(QStringLiteral("Czy kierujący %1 może %2 jechać z prędkością %3 km/h, jeżeli znaki nie "
                                       "określają innej prędkości?")
                            .arg(QString::fromUtf8(v.phrase), QString::fromUtf8(kRoads[road].phrase))
                            .arg(speed),
                        speed <= limit, m, v.weight);
            };
            ask(limit);
            ask(limit + 10);
            // The limit of a faster road nearby is the mistake learners make; ask about it too.
            int tempting = 0;
            for (int other = 0; other < RoadTypes; ++other)
                if (v.limit[other] > limit + 10 && (tempting == 0 || v.limit[other] < tempting))
                    tempting = v.limit[other];
            if (tempting != 0 && (v.weight == Weight::Three || road == DualRoad))
                ask(tempting);
        }

    const Media fog = picture(out.media, QStringLiteral("predkosc_mgla"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        v.fog = 0.85;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 26, kBlue, false, false, false);
        finishView(p, v);
    });
    const Media wet = picture(out.media, QStringLiteral("predkosc_warunki"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::CountryRoad;
        v.fog = 0.25;
        drawView(p, v);
        // Rain on the road shines.
        p.setPen(QPen(QColor(200, 210, 230, 120), 1));
        for (int i = 0; i < 160; ++i) {
            const double x = (i * 97) % 480;
            const double y = (i * 53) % 360;
            p.drawLine(QPointF(x, y), QPointF(x - 3, y + 12));
        }
        drawVehicleComing(p, v, Vehicle::Car, laneCentre(v, -1), 40, kGrey);
        finishView(p, v);
    });
    out.add(QStringLiteral("Czy we mgle ograniczającej widoczność do kilkudziesięciu metrów możesz jechać z prędkością "
                           "dopuszczalną na tej drodze, skoro żaden znak jej nie obniża?"),
            false, fog, Weight::Three);
    out.add(QStringLiteral("Czy musisz jechać z prędkością zapewniającą panowanie nad pojazdem, uwzględniając "
                           "widoczność, stan nawierzchni i natężenie ruchu, nawet gdy jest ona niższa od "
                           "dopuszczalnej?"),
            true, wet, Weight::Three);
    out.add(QStringLiteral("Czy na mokrej nawierzchni droga hamowania jest dłuższa niż na suchej?"), true, wet,
            Weight::Three);
    out.add(QStringLiteral("Czy dwukrotne zwiększenie prędkości wydłuża drogę hamowania mniej więcej czterokrotnie?"),
            true, wet, Weight::Three);
    out.add(
        QStringLiteral("Czy zabronione jest utrudnianie jazdy innym kierującym przez jazdę ze zbyt małą prędkością?"),
        true, wet, Weight::Two);
    out.add(
        QStringLiteral("Czy nocą, przy światłach mijania, możesz jechać tak szybko, że nie zdołasz zatrzymać się na "
                       "odcinku drogi, który oświetlają?"),
        false, fog, Weight::Three);
}

// ---------------------------------------------------------------------------------------------
// Traffic lights and the officer directing traffic.

Media signalPicture(MediaRegistry &media, const QString &name, Light light, bool plate)
{
    return picture(media, QStringLiteral("sygnal_%1").arg(name), [light, plate](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        v.crossroadsAhead = true;
        v.crossroadsAt = 22;
        v.zebraAt = 17;
        drawView(p, v);
        drawTrafficLightAt(p, v, laneCentre(v, 0) + 2.6, 15, light, plate);
        drawVehicleComing(p, v, Vehicle::Car, laneCentre(v, -1), 45, kGreen);
        finishView(p, v);
        const QRectF box(plate ? 380 : 396, 16, plate ? 88 : 70, 154);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(box, 8, 8);
        drawTrafficLight(p, QRectF(box.left() + 14, box.top() + 10, plate ? 62 : 42, 134), light, plate);
        if (light == Light::FlashingYellowOn)
            drawCaption(p, QPointF(box.center().x(), box.bottom() + 16), QStringLiteral("miga"), 10);
    });
}

void signalQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media green = signalPicture(media, QStringLiteral("zielony"), Light::Green, false);
    const Media yellow = signalPicture(media, QStringLiteral("zolty"), Light::Yellow, false);
    const Media red = signalPicture(media, QStringLiteral("czerwony"), Light::Red, false);
    const Media redYellow = signalPicture(media, QStringLiteral("czerwony_zolty"), Light::RedYellow, false);
    const Media flashing = signalPicture(media, QStringLiteral("zolty_migajacy"), Light::FlashingYellowOn, false);
    const Media arrow = signalPicture(media, QStringLiteral("zielona_strzalka"), Light::Red, true);
    const Media off = signalPicture(media, QStringLiteral("wylaczony"), Light::Off, false);
    const Media film = sceneFilm(media, QStringLiteral("sygnalizacja"));
    const Weight w = Weight::Three;
    out.add(QStringLiteral("Czy sygnał zielony zezwala na wjazd za sygnalizator?"), true, green, w);
    out.add(QStringLiteral("Czy przy sygnale zielonym wolno wjechać na skrzyżowanie, jeżeli za nim nie ma miejsca do "
                           "kontynuowania jazdy?"),
            false, green, w);
    out.add(QStringLiteral("Czy sygnał żółty zezwala na wjazd za sygnalizator kierującemu, który może się przed nim "
                           "zatrzymać bez gwałtownego hamowania?"),
            false, yellow, w);
    out.add(QStringLiteral("Czy przy sygnale żółtym możesz wjechać za sygnalizator, jeżeli w chwili jego zapalenia "
                           "jesteś tak blisko, że nie zatrzymasz się przed nim bez gwałtownego hamowania?"),
            true, yellow, w);
    out.add(QStringLiteral("Czy sygnał czerwony oznacza zakaz wjazdu za sygnalizator?"), true, red, w);
    out.add(QStringLiteral("Czy przy sygnale czerwonym możesz skręcić w prawo, jeśli nikt nie nadjeżdża, a przy "
                           "sygnalizatorze nie ma zielonej strzałki?"),
            false, red, w);
    out.add(QStringLiteral("Czy sygnał czerwony z żółtym zezwala na wjazd za sygnalizator?"), false, redYellow, w);
    out.add(QStringLiteral("Czy sygnał czerwony z żółtym oznacza, że za chwilę zapali się sygnał zielony?"), true,
            redYellow, w);
    out.add(QStringLiteral("Czy migający sygnał żółty zezwala na wjazd za sygnalizator, ale zobowiązuje do zachowania "
                           "szczególnej ostrożności?"),
            true, flashing, w);
    out.add(QStringLiteral("Czy przy migającym sygnale żółtym pierwszeństwo określają znaki drogowe, a gdy ich nie "
                           "ma — przepisy o pierwszeństwie na skrzyżowaniu równorzędnym?"),
            true, flashing, w);
    out.add(QStringLiteral("Czy migający sygnał żółty oznacza zakaz wjazdu za sygnalizator?"), false, flashing, w);
    out.add(QStringLiteral("Czy przy czerwonym sygnale i zielonej strzałce możesz skręcić w prawo po zatrzymaniu się "
                           "przed sygnalizatorem?"),
            true, arrow, w);
    out.add(QStringLiteral("Czy skręcając w prawo przy zielonej strzałce, musisz ustąpić pierwszeństwa pieszym i "
                           "pojazdom, które mają zielony sygnał?"),
            true, arrow, w);
    out.add(QStringLiteral("Czy zielona strzałka obok czerwonego sygnału zezwala na jazdę na wprost?"), false, arrow,
            w);
    out.add(
        QStringLiteral("Czy gdy sygnalizacja jest wyłączona, pierwszeństwo określają znaki drogowe, a gdy ich nie ma "
                       "— przepisy o pierwszeństwie na skrzyżowaniu równorzędnym?"),
        true, off, w);
    out.add(QStringLiteral("Czy sygnały świetlne mają pierwszeństwo przed znakami drogowymi określającymi "
                           "pierwszeństwo przejazdu?"),
            true, off, w);
    out.add(QStringLiteral("Czy po zmianie świateł pokazanej na filmie wolno wjechać za sygnalizator?"), false, film,
            w);
    out.add(QStringLiteral("Czy sygnał żółty, który zapala się na filmie po zielonym, zapowiada zapalenie się sygnału "
                           "czerwonego?"),
            true, film, w);

    // The officer: facing you or with his back to you means stop, side-on means go, an arm raised
    // straight up means attention — the way is about to close.
    struct Pose
    {
        const char *key;
        OfficerPose pose;
        const char *description;
        bool mayGo;
    };
    const Pose poses[] = {
        {"przodem", OfficerPose::FrontArmsDown, "stoi zwrócony do ciebie przodem", false},
        {"przodem_ramiona", OfficerPose::FrontArmsOut,
         "stoi zwrócony do ciebie przodem, z ramionami wyciągniętymi w bok", false},
        {"tylem", OfficerPose::BackArmsDown, "stoi zwrócony do ciebie tyłem", false},
        {"tylem_ramiona", OfficerPose::BackArmsOut, "stoi zwrócony do ciebie tyłem, z ramionami wyciągniętymi w bok",
         false},
        {"bokiem", OfficerPose::SideArmsDown, "stoi zwrócony do ciebie bokiem", true},
        {"bokiem_ramiona", OfficerPose::SideArmsOut, "stoi zwrócony do ciebie bokiem, z ramionami wyciągniętymi w bok",
         true},
    };
    for (const Pose &pose : poses) {
        const OfficerPose officerPose = pose.pose;
        const Media m =
            picture(media, QStringLiteral("policjant_%1").arg(QLatin1String(pose.key)), [officerPose](QPainter &p) {
                View v;
                v.kind = RoadKind::TownStreet;
                v.crossroadsAhead = true;
                v.crossroadsAt = 5;
                drawView(p, v);
                drawOfficerAt(p, v, laneCentre(v, 0) - 1.75, 9.5, officerPose);
                finishView(p, v);
            });
        const QString who = QStringLiteral("Policjant kierujący ruchem %1.").arg(QString::fromUtf8(pose.description));
        out.add(who + QStringLiteral(" Czy możesz wjechać na skrzyżowanie?"), pose.mayGo, m, w);
        out.add(who + QStringLiteral(" Czy jego postawa oznacza dla ciebie zakaz wjazdu na skrzyżowanie?"), !pose.mayGo,
                m, w);
    }
    const Media raised = picture(media, QStringLiteral("policjant_ramie_w_gorze"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        v.crossroadsAhead = true;
        v.crossroadsAt = 5;
        drawView(p, v);
        drawOfficerAt(p, v, laneCentre(v, 0) - 1.75, 9.5, OfficerPose::ArmRaised);
        finishView(p, v);
    });
    out.add(QStringLiteral("Policjant stojący przodem do ciebie podniósł rękę do góry. Czy możesz już wjechać na "
                           "skrzyżowanie?"),
            false, raised, w);
    out.add(QStringLiteral("Czy podniesienie ręki do góry przez policjanta kierującego ruchem zapowiada zmianę "
                           "dotychczas nadawanego sygnału?"),
            true, raised, w);
    out.add(QStringLiteral("Czy polecenia i sygnały policjanta kierującego ruchem mają pierwszeństwo przed sygnałami "
                           "świetlnymi i znakami drogowymi?"),
            true, raised, w);
    out.add(QStringLiteral("Czy gdy policjant kieruje ruchem na skrzyżowaniu z działającą sygnalizacją, musisz "
                           "stosować się przede wszystkim do sygnalizacji?"),
            false, raised, w);
    Crossroads directed;
    directed.officer = true;
    directed.officerFacing = 90;
    directed.officerArmsOut = true;
    Actor me;
    me.look = you();
    Actor other;
    other.from = Arm::East;
    other.look = look(kBlue);
    other.arrow = false;
    directed.actors << me << other;
    const Media fromAbove =
        picture(media, QStringLiteral("policjant_z_gory"), [directed](QPainter &p) { drawCrossroads(p, directed); });
    out.add(QStringLiteral("Policjant stoi na środku skrzyżowania zwrócony bokiem do ciebie, z ramionami wyciągniętymi "
                           "w kierunku twojej jezdni. Czy możesz jechać na wprost?"),
            true, fromAbove, w);
    out.add(QStringLiteral("Czy w sytuacji pokazanej na rysunku niebieski samochód, do którego policjant jest zwrócony "
                           "przodem, może wjechać na skrzyżowanie?"),
            false, fromAbove, w);
}

} // namespace

namespace {

void speedAndSignalsPart(ContentParts &parts, MediaRegistry &media)
{
    speedQuestions(Out{parts, media, QStringLiteral("przepisy-predkosc")});
    signalQuestions(Out{parts, media, QStringLiteral("przepisy-sygnalizacja")});
}

} // namespace

KWERDAL_CONTENT_PART("20-przepisy-4-predkosc-sygnaly", speedAndSignalsPart);

namespace {

// ---------------------------------------------------------------------------------------------
// The vehicle's own lights and the horn.

void vehicleLightsQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    auto view = [&media](const QString &name, std::function<void(QPainter &, View &)> setUp) {
        return picture(media, name, [setUp](QPainter &p) {
            View v;
            v.kind = RoadKind::CountryRoad;
            setUp(p, v);
            finishView(p, v);
        });
    };
    const Media day = view(QStringLiteral("swiatla_dzien"), [](QPainter &p, View &v) {
        drawView(p, v);
        drawVehicleComing(p, v, Vehicle::Car, laneCentre(v, -1), 30, kGreen);
    });
    const Media oncoming = view(QStringLiteral("swiatla_noc_z_przeciwka"), [](QPainter &p, View &v) {
        v.night = true;
        drawView(p, v);
        drawVehicleComing(p, v, Vehicle::Car, laneCentre(v, -1), 60, kGrey, false);
    });
    const Media following = view(QStringLiteral("swiatla_noc_za_pojazdem"), [](QPainter &p, View &v) {
        v.night = true;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 18, kBlue);
    });
    const Media empty = view(QStringLiteral("swiatla_noc_pusta_droga"), [](QPainter &p, View &v) {
        v.night = true;
        drawView(p, v);
    });
    const Media fog = view(QStringLiteral("swiatla_mgla"), [](QPainter &p, View &v) {
        v.fog = 0.9;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 24, kBlue);
    });
    const Media lightFog = view(QStringLiteral("swiatla_lekka_mgla"), [](QPainter &p, View &v) {
        v.fog = 0.35;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 40, kBlue);
    });
    const Media winding = view(QStringLiteral("swiatla_droga_kreta"), [](QPainter &p, View &v) {
        v.night = true;
        v.curve = 0.004;
        drawView(p, v);
        drawSignAt(p, v, laneCentre(v, 0) + 3.0, 12, QStringLiteral("A-3"), 0.9);
    });
    const Media breakdown = view(QStringLiteral("swiatla_awaria"), [](QPainter &p, View &v) {
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0) + 0.6, 22, kGrey, false, false, true);
    });
    const Media town = picture(media, QStringLiteral("sygnal_dzwiekowy"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 14, kBlue, true);
        finishView(p, v);
    });

    const Weight w = Weight::Two;
    out.add(QStringLiteral("Czy w dzień, przy dobrej widoczności, podczas jazdy musisz mieć włączone światła mijania "
                           "lub światła do jazdy dziennej?"),
            true, day, w);
    out.add(QStringLiteral("Czy w słoneczny dzień wolno jechać samochodem bez włączonych świateł?"), false, day, w);
    out.add(QStringLiteral("Czy po zmroku wolno jechać tylko na światłach do jazdy dziennej?"), false, empty, w);
    out.add(QStringLiteral("Czy nocą na nieoświetlonej drodze możesz używać świateł drogowych, jeżeli nie oślepiasz "
                           "innych uczestników ruchu?"),
            true, empty, w);
    out.add(QStringLiteral("Czy zbliżając się nocą do pojazdu nadjeżdżającego z przeciwka, musisz przełączyć światła "
                           "drogowe na światła mijania?"),
            true, oncoming, w);
    out.add(QStringLiteral("Czy światła drogowe możesz pozostawić włączone, gdy z przeciwka nadjeżdża pojazd, jeśli "
                           "jego kierujący też ich nie wyłączył?"),
            false, oncoming, w);
    out.add(QStringLiteral("Czy jadąc nocą w niewielkiej odległości za innym pojazdem, możesz używać świateł "
                           "drogowych?"),
            false, following, w);
    out.add(QStringLiteral("Czy we mgle kierujący pojazdem silnikowym musi włączyć światła mijania lub przednie "
                           "światła przeciwmgłowe albo oba te światła jednocześnie?"),
            true, fog, w);
    out.add(QStringLiteral("Czy gdy mgła ogranicza widoczność do mniej niż 50 m, możesz włączyć tylne światła "
                           "przeciwmgłowe?"),
            true, fog, w);
    out.add(QStringLiteral("Czy gdy widoczność poprawi się, musisz niezwłocznie wyłączyć tylne światła "
                           "przeciwmgłowe?"),
            true, lightFog, w);
    out.add(QStringLiteral("Czy przy widoczności ograniczonej przez mgłę do około 150 m możesz jechać z włączonymi "
                           "tylnymi światłami przeciwmgłowymi?"),
            false, lightFog, w);
    out.add(QStringLiteral("Czy w warunkach zmniejszonej przejrzystości powietrza, na przykład we mgle, możesz używać "
                           "przednich świateł przeciwmgłowych?"),
            true, fog, w);
    out.add(QStringLiteral("Czy od zmierzchu do świtu na drodze krętej, oznaczonej znakami ostrzegawczymi i tabliczką "
                           "z długością krętego odcinka, możesz używać przednich świateł przeciwmgłowych?"),
            true, winding, w);
    out.add(QStringLiteral("Czy w razie unieruchomienia pojazdu na jezdni z powodu awarii musisz włączyć światła "
                           "awaryjne?"),
            true, breakdown, w);
    out.add(QStringLiteral("Czy światła awaryjne pozwalają zatrzymać się w miejscu, w którym zatrzymanie jest "
                           "zabronione?"),
            false, breakdown, w);
    out.add(QStringLiteral("Czy w obszarze zabudowanym wolno używać sygnału dźwiękowego, na przykład by pozdrowić "
                           "znajomego?"),
            false, town, Weight::One);
    out.add(QStringLiteral("Czy w obszarze zabudowanym sygnału dźwiękowego wolno użyć, gdy jest to konieczne, by "
                           "ostrzec przed bezpośrednim niebezpieczeństwem?"),
            true, town, Weight::One);
    out.add(
        QStringLiteral("Czy poza obszarem zabudowanym, podczas mgły, kierujący pojazdem silnikowym powinien w czasie "
                       "wyprzedzania lub omijania dawać krótkotrwałe sygnały dźwiękowe?"),
        true, fog, Weight::One);
    out.add(QStringLiteral("Czy wolno ostrzegać innych światłami drogowymi, jeżeli może to ich oślepić?"), false,
            oncoming, Weight::One);
}

// ---------------------------------------------------------------------------------------------
// Alcohol, drugs, medicines, tiredness.

void breathalyser(QPainter &p, const QString &reading)
{
    QLinearGradient bg(0, 0, 0, 360);
    bg.setColorAt(0, QColor(70, 80, 100));
    bg.setColorAt(1, QColor(30, 34, 44));
    p.fillRect(QRectF(0, 0, 480, 360), bg);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(235, 235, 230));
    p.drawRoundedRect(QRectF(220, 40, 40, 50), 6, 6);
    QLinearGradient body(140, 0, 340, 0);
    body.setColorAt(0, QColor(40, 44, 52));
    body.setColorAt(0.5, QColor(70, 76, 88));
    body.setColorAt(1, QColor(40, 44, 52));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(140, 80, 200, 260), 30, 30);
    p.setPen(QPen(QColor(10, 10, 10), 2));
    p.setBrush(QColor(150, 180, 140));
    p.drawRoundedRect(QRectF(160, 120, 160, 80), 6, 6);
    p.setPen(QColor(20, 30, 20));
    p.setFont(sansPoints(reading.size() > 7 ? 20 : 28, true));
    p.drawText(QRectF(160, 120, 160, 80), Qt::AlignCenter, reading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 160, 70));
    p.drawEllipse(QPointF(200, 260), 16, 16);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(280, 260), 16, 16);
}

void alcoholQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    // Blood in per mille, breath in mg per cubic decimetre; "after drinking" from 0.2 ‰ (0.1 mg)
    // up to 0.5 ‰ (0.25 mg), "drunk" above.
    struct Reading
    {
        double value;
        bool breath;
    };
    const Reading readings[] = {{0.3, false}, {0.4, false}, {0.6, false}, {0.9, false}, {1.5, false},
                                {0.15, true}, {0.2, true},  {0.3, true},  {0.5, true}};
    for (const Reading &r : readings) {
        const QString value = QString::number(r.value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        const QString shortValue = QString::number(r.value).replace(QLatin1Char('.'), QLatin1Char(','));
        const QString reading = r.breath ? value + QStringLiteral(" mg/l") : value + QStringLiteral(" ‰");
        const Media m = picture(media,
                                QStringLiteral("alkomat_%1_%2")
                                    .arg(r.breath ? "wydech" : "krew")
                                    .arg(QString(value).replace(QLatin1Char(','), QLatin1Char('_'))),
                                [reading](QPainter &p) { breathalyser(p, reading); });
        const double limitLow = r.breath ? 0.1 : 0.2;
        const double limitHigh = r.breath ? 0.25 : 0.5;
        const bool drunk = r.value > limitHigh;
        const bool after = !drunk && r.value >= limitLow;
        const QString where = r.breath ? QStringLiteral("%1 mg alkoholu w 1 dm³ wydychanego powietrza").arg(shortValue)
                                       : QStringLiteral("%1 promila alkoholu we krwi").arg(shortValue);
        out.add(QStringLiteral("Czy kierujący, u którego badanie wykazało %1, jest w stanie po użyciu alkoholu?")
                    .arg(where),
                after, m, Weight::Three);
        out.add(QStringLiteral("Czy kierujący, u którego badanie wykazało %1, jest w stanie nietrzeźwości?").arg(where),
                drunk, m, Weight::Three);
    }
    const Media general = picture(media, QStringLiteral("alkohol_kontrola"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Police, laneCentre(v, 0) + 2.6, 16, kWhite, false, false);
        drawOfficerAt(p, v, laneCentre(v, 0) + 0.6, 12, OfficerPose::FrontArmsDown);
        finishView(p, v);
    });
    const Media morning = picture(media, QStringLiteral("alkohol_rano"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(250, 236, 200));
        // A clock at seven and a glass: the morning after.
        p.setPen(QPen(QColor(60, 60, 60), 4));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(150, 170), 90, 90);
        p.setPen(QPen(QColor(40, 40, 40), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(150, 170), QPointF(150, 105));
        p.drawLine(QPointF(150, 170), QPointF(120, 215));
        for (int h = 0; h < 12; ++h) {
            const double a = h * 30 * 3.14159265 / 180;
            p.setPen(QPen(QColor(60, 60, 60), 3));
            p.drawLine(QPointF(150 + 78 * std::sin(a), 170 - 78 * std::cos(a)),
                       QPointF(150 + 86 * std::sin(a), 170 - 86 * std::cos(a)));
        }
        p.setPen(QPen(QColor(120, 120, 130), 3));
        p.setBrush(QColor(220, 235, 245, 150));
        QPolygonF glass;
        glass << QPointF(300, 110) << QPointF(380, 110) << QPointF(370, 260) << QPointF(310, 260);
        p.drawPolygon(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 170, 40, 200));
        QPolygonF beer;
        beer << QPointF(306, 170) << QPointF(374, 170) << QPointF(370, 258) << QPointF(312, 258);
        p.drawPolygon(beer);
        drawCaption(p, QPointF(340, 300), QStringLiteral("godz. 7:00"), 12);
    });
    const Media medicine = picture(media, QStringLiteral("leki_ulotka"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(230, 240, 248));
        p.setPen(QPen(QColor(80, 80, 90), 2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(100, 80, 200, 140));
        p.setBrush(QColor(40, 110, 180));
        p.drawRect(QRectF(100, 80, 200, 34));
        p.setPen(QPen(QColor(200, 200, 205), 3));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(115, 135 + i * 16), QPointF(285 - (i % 2) * 40, 135 + i * 16));
        // The warning triangle with a car, as printed on medicines that affect driving.
        QPolygonF t;
        t << QPointF(360, 120) << QPointF(430, 240) << QPointF(290, 240);
        p.setPen(QPen(QColor(210, 20, 20), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(t);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawRoundedRect(QRectF(335, 195, 50, 18), 5, 5);
        p.drawRoundedRect(QRectF(345, 183, 30, 16), 4, 4);
        p.drawEllipse(QPointF(345, 215), 5, 5);
        p.drawEllipse(QPointF(375, 215), 5, 5);
        p.setPen(QPen(QColor(80, 80, 90), 2));
        p.setBrush(QColor(250, 250, 255));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(140 + i * 40, 280), 14, 14);
    });
    const Media tired = picture(media, QStringLiteral("zmeczenie"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::Motorway;
        v.night = true;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Lorry, laneCentre(v, 0), 60, kGreen);
        finishView(p, v);
        p.fillRect(QRectF(0, 0, 480, 360), QColor(0, 0, 0, 60));
    });

    const Weight w = Weight::Three;
    out.add(QStringLiteral("Czy stan po użyciu alkoholu zaczyna się od stężenia 0,2 promila alkoholu we krwi?"), true,
            general, w);
    out.add(QStringLiteral("Czy stan nietrzeźwości oznacza stężenie alkoholu we krwi powyżej 0,5 promila?"), true,
            general, w);
    out.add(QStringLiteral("Czy stanem nietrzeźwości jest także stężenie alkoholu powyżej 0,25 mg w 1 dm³ wydychanego "
                           "powietrza?"),
            true, general, w);
    out.add(QStringLiteral("Czy kierowanie pojazdem w stanie nietrzeźwości jest przestępstwem?"), true, general, w);
    out.add(QStringLiteral("Czy kierowanie pojazdem w stanie po użyciu alkoholu jest dozwolone, jeśli kierujący "
                           "czuje się dobrze?"),
            false, general, w);
    out.add(QStringLiteral("Czy policjant może sprawdzić trzeźwość kierującego podczas zwykłej kontroli drogowej, bez "
                           "szczególnego powodu?"),
            true, general, w);
    out.add(QStringLiteral("Czy wolno kierować pojazdem po zażyciu narkotyku lub innego środka działającego podobnie "
                           "do alkoholu?"),
            false, general, w);
    out.add(QStringLiteral("Czy wolno kierować rowerem w stanie nietrzeźwości?"), false, general, w);
    out.add(QStringLiteral("Czy wolno dopuścić do kierowania pojazdem osobę, która jest w stanie nietrzeźwości?"),
            false, general, w);
    out.add(QStringLiteral("Czy rano po wieczornym piciu alkoholu możesz być jeszcze w stanie po użyciu alkoholu lub w "
                           "stanie nietrzeźwości?"),
            true, morning, w);
    out.add(QStringLiteral("Czy mocna kawa lub zimny prysznic przyspieszają usuwanie alkoholu z organizmu?"), false,
            morning, w);
    out.add(QStringLiteral("Czy przed jazdą po zażyciu leku powinieneś sprawdzić w ulotce, czy lek nie wpływa na "
                           "zdolność prowadzenia pojazdów?"),
            true, medicine, Weight::Two);
    out.add(QStringLiteral("Czy lek, który wywołuje senność, może tak samo jak alkohol zmniejszyć twoją zdolność "
                           "prowadzenia pojazdu?"),
            true, medicine, Weight::Two);
    out.add(QStringLiteral("Czy zmęczony i senny kierowca powinien przerwać jazdę i odpocząć?"), true, tired,
            Weight::Two);
    out.add(QStringLiteral("Czy głośna muzyka i otwarte okno skutecznie usuwają senność, tak że można bezpiecznie "
                           "jechać dalej?"),
            false, tired, Weight::Two);
}

// ---------------------------------------------------------------------------------------------
// An accident: the driver's duties, warning the others, first aid.

// A person lying on the ground seen from the side, with a first-aider kneeling behind when
// giving chest compressions.
void casualty(QPainter &p, bool compressions, bool recovery)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(205, 215, 225));
    p.fillRect(QRectF(0, 250, 480, 110), QColor(150, 150, 150));
    const QColor skin(236, 200, 168);
    const QColor shirt(60, 110, 170);
    const QColor trousers(50, 50, 70);
    const QColor rescuer(200, 60, 60);
    auto limb = [&p](const QPointF &a, const QPointF &b, const QColor &c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    };
    if (compressions) {
        // Kneeling behind the casualty: thighs and shins, the back leaning over the chest.
        limb(QPointF(236, 196), QPointF(262, 238), QColor(40, 40, 60), 22);
        limb(QPointF(262, 238), QPointF(318, 244), QColor(40, 40, 60), 18);
        limb(QPointF(236, 196), QPointF(206, 118), rescuer, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(QPointF(196, 88), 19, 19);
    }
    p.setPen(Qt::NoPen);
    if (recovery) {
        // On the side: the lower leg straight, the upper one bent at the knee, the top hand under
        // the cheek, the head tilted back.
        limb(QPointF(260, 238), QPointF(390, 240), trousers, 20);
        limb(QPointF(262, 232), QPointF(318, 206), trousers, 20);
        limb(QPointF(318, 206), QPointF(346, 238), trousers, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(shirt);
        p.drawRoundedRect(QRectF(140, 204, 126, 44), 20, 20);
        p.setBrush(skin);
        p.drawEllipse(QPointF(116, 220), 22, 20);
        limb(QPointF(150, 230), QPointF(112, 240), shirt, 12);
        limb(QPointF(180, 214), QPointF(210, 236), shirt, 12);
    } else {
        p.setBrush(trousers);
        p.drawRoundedRect(QRectF(250, 226, 140, 24), 10, 10);
        p.setBrush(shirt);
        p.drawRoundedRect(QRectF(130, 218, 130, 32), 14, 14);
        p.setBrush(skin);
        p.drawEllipse(QPointF(108, 230), 22, 20);
    }
    if (compressions) {
        // Straight arms, hands on the middle of the chest.
        limb(QPointF(204, 112), QPointF(192, 212), rescuer, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(QPointF(192, 216), 10, 7);
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.drawLine(QPointF(150, 150), QPointF(150, 196));
        QPolygonF head;
        head << QPointF(143, 192) << QPointF(157, 192) << QPointF(150, 204);
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(head);
    }
}

void accidentQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media crash = picture(media, QStringLiteral("wypadek"), [](QPainter &p) {
        Crossroads c;
        c.builtUp = false;
        drawCrossroads(p, c);
        VehicleLook a = look(kBlue);
        a.hazard = true;
        VehicleLook b = you();
        b.hazard = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(246, 172), 20, b);
        drawVehicleTop(p, Vehicle::Car, QPointF(214, 190), 100, a);
        drawPedestrianTop(p, QPointF(300, 152), 200, QColor(190, 70, 50), 0);
        drawPedestrianTop(p, QPointF(180, 226), 80, QColor(70, 120, 60), 0);
        drawWarningTriangleTop(p, QPointF(257, 300), 0);
    });
    const Media collision = picture(media, QStringLiteral("kolizja"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        VehicleLook a = look(kBlue);
        a.hazard = true;
        VehicleLook b = you();
        b.hazard = true;
        drawVehicleTop(p, Vehicle::Car, QPointF(280, laneY(road, 0)), 90, a);
        drawVehicleTop(p, Vehicle::Car, QPointF(232, laneY(road, 0) + 2), 92, b);
        drawVehicleTop(p, Vehicle::Car, QPointF(140, laneY(road, 0)), 90, look(kGrey));
        drawVehicleTop(p, Vehicle::Car, QPointF(80, laneY(road, 0)), 90, look(kGreen));
    });
    const Media cpr =
        picture(media, QStringLiteral("pierwsza_pomoc_rko"), [](QPainter &p) { casualty(p, true, false); });
    const Media lying =
        picture(media, QStringLiteral("pierwsza_pomoc_nieprzytomny"), [](QPainter &p) { casualty(p, false, false); });
    const Media recovery =
        picture(media, QStringLiteral("pierwsza_pomoc_pozycja_boczna"), [](QPainter &p) { casualty(p, false, true); });
    const Media phone = picture(media, QStringLiteral("telefon_112"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(225, 232, 240));
        p.setPen(QPen(QColor(20, 20, 20), 3));
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(QRectF(170, 30, 140, 300), 20, 20);
        p.setBrush(QColor(240, 245, 250));
        p.drawRect(QRectF(182, 60, 116, 236));
        p.setPen(QColor(20, 20, 20));
        p.setFont(sansPoints(30, true));
        p.drawText(QRectF(182, 70, 116, 60), Qt::AlignCenter, QStringLiteral("112"));
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) {
                p.setBrush(QColor(200, 205, 212));
                p.drawEllipse(QPointF(208 + c * 32, 160 + r * 30), 11, 11);
            }
        p.setBrush(QColor(30, 170, 80));
        p.drawEllipse(QPointF(240, 282), 12, 12);
    });
    const Media aed = picture(media, QStringLiteral("pierwsza_pomoc_aed"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(230, 236, 240));
        p.setPen(QPen(QColor(0, 110, 60), 3));
        p.setBrush(QColor(0, 150, 80));
        p.drawRoundedRect(QRectF(140, 70, 200, 220), 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath heart;
        heart.moveTo(240, 210);
        heart.cubicTo(170, 160, 200, 110, 240, 140);
        heart.cubicTo(280, 110, 310, 160, 240, 210);
        p.drawPath(heart);
        p.setPen(QPen(QColor(0, 150, 80), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF bolt;
        bolt << QPointF(244, 130) << QPointF(230, 166) << QPointF(250, 166) << QPointF(236, 200);
        p.drawPolyline(bolt);
        p.setPen(Qt::white);
        p.setFont(sansPoints(20, true));
        p.drawText(QRectF(140, 236, 200, 40), Qt::AlignCenter, QStringLiteral("AED"));
    });

    const Weight w = Weight::Three;
    out.add(QStringLiteral("Czy jako uczestnik wypadku, w którym są ranni, musisz udzielić im niezbędnej pomocy oraz "
                           "wezwać pogotowie ratunkowe i policję?"),
            true, crash, w);
    out.add(QStringLiteral("Czy po wypadku, w którym są ranni, możesz odjechać z miejsca zdarzenia, jeśli wcześniej "
                           "wezwałeś pomoc?"),
            false, crash, w);
    out.add(QStringLiteral("Czy jako uczestnik wypadku możesz napić się alkoholu, zanim zostanie przeprowadzone "
                           "badanie na jego zawartość?"),
            false, crash, w);
    out.add(QStringLiteral("Czy udzielając pomocy, najpierw musisz zadbać o własne bezpieczeństwo i zabezpieczyć "
                           "miejsce zdarzenia?"),
            true, crash, w);
    out.add(QStringLiteral("Czy po zatrzymaniu się na miejscu wypadku powinieneś włączyć światła awaryjne?"), true,
            crash, w);
    out.add(QStringLiteral("Czy po kolizji bez rannych, gdy pojazdy mogą jechać, należy niezwłocznie usunąć je z "
                           "miejsca zdarzenia, aby nie tamowały ruchu?"),
            true, collision, w);
    out.add(QStringLiteral("Czy po kolizji bez rannych kierujący powinni pozostawić pojazdy na środku jezdni do czasu "
                           "przyjazdu policji, nawet gdy blokują ruch?"),
            false, collision, w);
    out.add(QStringLiteral("Czy numer alarmowy 112 pozwala wezwać pomoc w całej Unii Europejskiej?"), true, phone, w);
    out.add(QStringLiteral("Czy wzywając pomoc, należy podać miejsce zdarzenia, co się stało i ilu jest "
                           "poszkodowanych?"),
            true, phone, w);
    out.add(QStringLiteral("Czy wzywając pomoc, należy rozłączyć się jak najszybciej, zanim dyspozytor skończy zadawać "
                           "pytania?"),
            false, phone, w);
    out.add(QStringLiteral("Czy u dorosłego, który nie oddycha prawidłowo, prowadzi się resuscytację w rytmie 30 "
                           "uciśnięć klatki piersiowej i 2 oddechów ratowniczych?"),
            true, cpr, w);
    out.add(QStringLiteral("Czy uciskając klatkę piersiową dorosłego, uciskasz ją na głębokość około 5–6 cm?"), true,
            cpr, w);
    out.add(QStringLiteral("Czy klatkę piersiową dorosłego uciska się z częstotliwością 100–120 razy na minutę?"), true,
            cpr, w);
    out.add(QStringLiteral("Czy resuscytację dorosłego prowadzi się w rytmie 15 uciśnięć i 2 oddechów ratowniczych?"),
            false, cpr, w);
    out.add(QStringLiteral("Czy ręce do uciskania klatki piersiowej dorosłego układa się na środku klatki piersiowej?"),
            true, cpr, w);
    out.add(QStringLiteral("Czy oddech poszkodowanego ocenia się, patrząc, słuchając i wyczuwając, nie dłużej niż 10 "
                           "sekund?"),
            true, lying, w);
    out.add(QStringLiteral("Czy przed oceną oddechu udrażniasz drogi oddechowe, odchylając głowę do tyłu i unosząc "
                           "żuchwę?"),
            true, lying, w);
    out.add(QStringLiteral("Czy nieprzytomnemu, który nie oddycha prawidłowo, wystarczy ułożyć go w pozycji bocznej i "
                           "czekać na pogotowie?"),
            false, lying, w);
    out.add(QStringLiteral("Czy nieprzytomnemu poszkodowanemu można podać coś do picia?"), false, lying, w);
    out.add(QStringLiteral("Czy nieprzytomnego poszkodowanego, który oddycha prawidłowo, układa się w pozycji bocznej "
                           "bezpiecznej?"),
            true, recovery, w);
    out.add(QStringLiteral("Czy poszkodowanego ułożonego w pozycji bocznej bezpiecznej należy zostawić bez opieki, "
                           "skoro oddycha?"),
            false, recovery, w);
    out.add(QStringLiteral("Czy kask poszkodowanego motocyklisty zdejmuje się, gdy jest to konieczne, aby udrożnić "
                           "drogi oddechowe lub prowadzić resuscytację?"),
            true, lying, w);
    out.add(QStringLiteral("Czy poszkodowanemu motocykliście, który jest przytomny i oddycha, należy zawsze zdjąć "
                           "kask?"),
            false, lying, w);
    out.add(
        QStringLiteral("Czy poszkodowanego należy wyciągnąć z pojazdu, gdy grozi mu bezpośrednie niebezpieczeństwo, "
                       "na przykład pożar?"),
        true, crash, w);
    out.add(QStringLiteral("Czy poszkodowanego, któremu nic nie zagraża, należy zawsze wyciągnąć z pojazdu przed "
                           "przyjazdem pogotowia?"),
            false, crash, w);
    out.add(QStringLiteral("Czy silnie krwawiącą ranę należy uciskać, na przykład opatrunkiem uciskowym?"), true, lying,
            w);
    out.add(QStringLiteral("Czy automatycznego defibrylatora zewnętrznego (AED) może użyć osoba bez wykształcenia "
                           "medycznego?"),
            true, aed, w);
    out.add(QStringLiteral("Czy oparzone miejsce schładza się chłodną wodą?"), true, lying, Weight::Two);
}

// Where the warning triangle stands behind a broken-down vehicle, by the kind of road.
void triangleQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    struct Place
    {
        const char *key;
        const char *where;
        RoadKind kind;
        double carAt; // metres from the camera
        double triangleAt;
    };
    const Place places[] = {
        {"obszar", "w obszarze zabudowanym", RoadKind::TownStreet, 14, 12.8},
        {"poza", "poza obszarem zabudowanym (nie na autostradzie ani drodze ekspresowej)", RoadKind::CountryRoad, 50,
         12},
        {"autostrada", "na autostradzie", RoadKind::Motorway, 112, 12},
    };
    QList<Media> pictures;
    for (const Place &place : places) {
        const RoadKind kind = place.kind;
        const double carAt = place.carAt;
        const double triangleAt = place.triangleAt;
        pictures << picture(
            media, QStringLiteral("trojkat_%1").arg(QLatin1String(place.key)), [kind, carAt, triangleAt](QPainter &p) {
                View v;
                v.kind = kind;
                drawView(p, v);
                const double x = kind == RoadKind::Motorway ? laneCentre(v, 0) + 3.4 : laneCentre(v, 0) + 0.4;
                drawTriangleAt(p, v, x, triangleAt);
                drawVehicleAway(p, v, Vehicle::Car, x, carAt, kGrey, false, false, true);
                finishView(p, v);
            });
    }
    struct Rule
    {
        int place;
        const char *distance;
        bool right;
    };
    const Rule rules[] = {
        {0, "bezpośrednio za pojazdem lub na pojeździe, na wysokości nie większej niż 1 m", true},
        {0, "w odległości 100 m za pojazdem", false},
        {1, "w odległości 30–50 m za pojazdem", true},
        {1, "bezpośrednio za pojazdem", false},
        {1, "w odległości 100 m za pojazdem", false},
        {2, "w odległości 100 m za pojazdem", true},
        {2, "w odległości 30–50 m za pojazdem", false},
        {2, "przed pojazdem", false},
    };
    for (const Rule &r : rules)
        out.add(QStringLiteral("Czy %1 trójkąt ostrzegawczy ustawia się %2, gdy pojazd unieruchomiony na jezdni trzeba "
                               "oznaczyć?")
                    .arg(QString::fromUtf8(places[r.place].where), QString::fromUtf8(r.distance)),
                r.right, pictures[r.place], Weight::Two);
    out.add(QStringLiteral("Czy na drodze ekspresowej trójkąt ostrzegawczy ustawia się w tej samej odległości za "
                           "pojazdem co na autostradzie?"),
            true, pictures[2], Weight::Two);
}

void safetyPart(ContentParts &parts, MediaRegistry &media)
{
    vehicleLightsQuestions(Out{parts, media, QStringLiteral("przepisy-swiatla")});
    alcoholQuestions(Out{parts, media, QStringLiteral("przepisy-alkohol")});
    accidentQuestions(Out{parts, media, QStringLiteral("przepisy-wypadek")});
    triangleQuestions(Out{parts, media, QStringLiteral("przepisy-trojkat")});
}

} // namespace

KWERDAL_CONTENT_PART("20-przepisy-5-bezpieczenstwo", safetyPart);

namespace {

// ---------------------------------------------------------------------------------------------
// The vehicle: what it must carry, its tyres and lights, its load, its inspections.

void warningTriangleIcon(QPainter &p, const QPointF &c, double s)
{
    QPolygonF t;
    t << QPointF(c.x(), c.y() - s * 0.5) << QPointF(c.x() + s * 0.5, c.y() + s * 0.38)
      << QPointF(c.x() - s * 0.5, c.y() + s * 0.38);
    p.setPen(QPen(QColor(210, 20, 20), s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 230, 230));
    p.drawPolygon(t);
}

void equipmentItem(QPainter &p, int item, const QPointF &c)
{
    p.save();
    switch (item) {
    case 0: // warning triangle
        warningTriangleIcon(p, c, 70);
        break;
    case 1: // fire extinguisher
        p.setPen(QPen(QColor(120, 10, 10), 2));
        p.setBrush(QColor(210, 30, 30));
        p.drawRoundedRect(QRectF(c.x() - 16, c.y() - 30, 32, 66), 12, 12);
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(c.x() - 7, c.y() - 42, 14, 12));
        p.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() + 7, c.y() - 38), QPointF(c.x() + 26, c.y() - 30));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 12, c.y() - 8, 24, 18));
        break;
    case 2: // first-aid kit
        p.setPen(QPen(QColor(30, 90, 50), 2));
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(c.x() - 36, c.y() - 26, 72, 52), 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 70));
        p.drawRect(QRectF(c.x() - 6, c.y() - 18, 12, 36));
        p.drawRect(QRectF(c.x() - 18, c.y() - 6, 36, 12));
        break;
    case 3: { // reflective vest
        QPainterPath vest;
        vest.moveTo(c.x() - 30, c.y() + 36);
        vest.lineTo(c.x() - 30, c.y() - 20);
        vest.lineTo(c.x() - 14, c.y() - 38);
        vest.lineTo(c.x() - 4, c.y() - 10);
        vest.lineTo(c.x() + 4, c.y() - 10);
        vest.lineTo(c.x() + 14, c.y() - 38);
        vest.lineTo(c.x() + 30, c.y() - 20);
        vest.lineTo(c.x() + 30, c.y() + 36);
        vest.closeSubpath();
        p.setPen(QPen(QColor(150, 160, 20), 2));
        p.setBrush(QColor(215, 240, 40));
        p.drawPath(vest);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 210, 215));
        p.drawRect(QRectF(c.x() - 30, c.y() + 8, 60, 7));
        p.drawRect(QRectF(c.x() - 30, c.y() + 22, 60, 7));
        break;
    }
    case 4: // spare wheel
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(c, 38, 38);
        p.setBrush(QColor(170, 172, 178));
        p.drawEllipse(c, 22, 22);
        p.setBrush(QColor(90, 90, 95));
        p.drawEllipse(c, 6, 6);
        break;
    case 5: // tow rope
        p.setPen(QPen(QColor(230, 140, 20), 5));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(c, 30 - i * 6, 22 - i * 4);
        p.setPen(QPen(QColor(60, 60, 60), 4));
        p.drawLine(QPointF(c.x() + 26, c.y() + 10), QPointF(c.x() + 40, c.y() + 30));
        break;
    case 6: // spare bulbs
        for (int i = 0; i < 3; ++i) {
            const QPointF b(c.x() - 24 + i * 24, c.y());
            p.setPen(QPen(QColor(150, 150, 150), 1.5));
            p.setBrush(QColor(255, 250, 210));
            p.drawEllipse(b + QPointF(0, -10), 10, 14);
            p.setBrush(QColor(180, 180, 180));
            p.drawRect(QRectF(b.x() - 6, b.y() + 2, 12, 14));
        }
        break;
    default:
        break;
    }
    p.restore();
}

const char *const kItemNames[] = {"trójkąt ostrzegawczy", "gaśnica",          "apteczka",        "kamizelka odblaskowa",
                                  "koło zapasowe",        "linka holownicza", "zapasowe żarówki"};

void tyre(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(220, 224, 228));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 35, 38));
    p.drawRoundedRect(QRectF(60, 40, 360, 280), 30, 30);
    // Tread blocks and grooves.
    p.setBrush(QColor(55, 55, 60));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRoundedRect(QRectF(80 + col * 86 + (row % 2) * 20, 55 + row * 44, 64, 32), 6, 6);
    // The depth gauge in a groove.
    p.setPen(QPen(QColor(80, 80, 80), 2));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(236, 20, 22, 130));
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(QRectF(200, 20, 94, 26));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(236, 60 + i * 10), QPointF(244, 60 + i * 10));
}

void vehicleQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media boot = picture(media, QStringLiteral("wyposazenie_samochodu"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(70, 72, 78));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(95, 98, 106));
        p.drawRoundedRect(QRectF(16, 16, 448, 328), 18, 18);
        const QPointF places[7] = {QPointF(80, 90),   QPointF(200, 90),  QPointF(320, 90), QPointF(420, 90),
                                   QPointF(100, 250), QPointF(240, 250), QPointF(380, 250)};
        for (int i = 0; i < 7; ++i) {
            equipmentItem(p, i, places[i]);
            drawCaption(p, places[i] + QPointF(0, 58), QString::fromUtf8(kItemNames[i]), 8.5);
        }
    });
    // What a passenger car must carry: a warning triangle and a fire extinguisher; nothing else of
    // these is required of a private car.
    const bool required[7] = {true, true, false, false, false, false, false};
    for (int i = 0; i < 7; ++i)
        out.add(QStringLiteral("Czy %1 to obowiązkowe wyposażenie samochodu osobowego?")
                    .arg(QString::fromUtf8(kItemNames[i])),
                required[i], boot, Weight::One);

    const Media tread = picture(media, QStringLiteral("opona_bieznik"), [](QPainter &p) { tyre(p); });
    out.add(QStringLiteral("Czy minimalna głębokość rzeźby bieżnika opon samochodu osobowego wynosi 1,6 mm?"), true,
            tread, Weight::One);
    out.add(QStringLiteral("Czy wolno jeździć samochodem osobowym na oponach o głębokości bieżnika 1 mm?"), false,
            tread, Weight::One);
    out.add(QStringLiteral("Czy na jednej osi samochodu mogą być założone opony o różnej rzeźbie bieżnika?"), false,
            tread, Weight::One);
    out.add(QStringLiteral("Czy w Polsce wolno używać opon z kolcami na drogach publicznych?"), false, tread,
            Weight::One);
    out.add(QStringLiteral("Czy zbyt niskie ciśnienie w oponach pogarsza prowadzenie samochodu i wydłuża drogę "
                           "hamowania?"),
            true, tread, Weight::One);
    out.add(QStringLiteral("Czy zużyte opony zwiększają ryzyko poślizgu na mokrej nawierzchni?"), true, tread,
            Weight::One);

    const Media rear = picture(media, QStringLiteral("samochod_tyl"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        drawView(p, v);
        const double x = laneCentre(v, 0);
        drawVehicleAway(p, v, Vehicle::Car, x, 7, kBlue, false);
        finishView(p, v);
        // Braking: the left lamp and the high one light up, the right one stays dark.
        for (const QPointF &at : {project(v, x - 0.68, 7, 0.8), project(v, x, 7, 1.38)}) {
            QRadialGradient g(at, 30);
            g.setColorAt(0, QColor(255, 40, 30, 220));
            g.setColorAt(1, QColor(255, 40, 30, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(at, 30, 30);
        }
    });
    out.add(QStringLiteral("Czy wolno jechać samochodem, w którym nie działa światło hamowania (stop)?"), false, rear,
            Weight::One);
    out.add(QStringLiteral("Czy wolno jechać samochodem z pękniętą przednią szybą, która ogranicza kierującemu "
                           "widoczność?"),
            false, rear, Weight::One);
    out.add(QStringLiteral("Czy zużyte pióra wycieraczek mogą pogorszyć widoczność w czasie deszczu?"), true, rear,
            Weight::One);
    out.add(QStringLiteral("Czy przed dłuższą jazdą należy sprawdzić działanie świateł i ciśnienie w oponach?"), true,
            rear, Weight::One);

    const Media load = picture(media, QStringLiteral("ladunek"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        VehicleLook l = you();
        drawVehicleTop(p, Vehicle::Car, QPointF(260, laneY(road, 0)), 90, l);
        // Boards on the roof stick out behind.
        p.setPen(QPen(QColor(120, 80, 40), 1));
        p.setBrush(QColor(200, 160, 100));
        p.drawRect(QRectF(210, laneY(road, 0) - 5, 80, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 20, 20));
        p.drawRect(QRectF(204, laneY(road, 0) - 9, 8, 8));
    });
    out.add(QStringLiteral("Czy ładunek musi być rozmieszczony i zabezpieczony tak, aby nie zagrażał bezpieczeństwu "
                           "ruchu i nie przesuwał się?"),
            true, load, Weight::One);
    out.add(QStringLiteral("Czy ładunek wystający z tyłu samochodu osobowego na więcej niż 0,5 m musi być oznaczony?"),
            true, load, Weight::One);
    out.add(QStringLiteral("Czy ładunek może ograniczać kierującemu widoczność, jeżeli jedzie on powoli?"), false, load,
            Weight::One);
    out.add(QStringLiteral("Czy samochodem osobowym wolno przewozić więcej osób, niż wynosi liczba miejsc określona w "
                           "dowodzie rejestracyjnym?"),
            false, load, Weight::One);

    const Media inspection = picture(media, QStringLiteral("badanie_techniczne"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(228, 232, 236));
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(QColor(245, 245, 240));
        p.drawRect(QRectF(90, 60, 300, 240));
        p.setPen(QPen(QColor(180, 180, 185), 3));
        for (int i = 0; i < 7; ++i)
            p.drawLine(QPointF(110, 100 + i * 24), QPointF(370 - (i % 3) * 50, 100 + i * 24));
        p.setPen(QPen(QColor(30, 90, 170), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(320, 250), 38, 38);
        p.setFont(sansPoints(11, true));
        p.setPen(QColor(30, 90, 170));
        p.drawText(QRectF(282, 236, 76, 28), Qt::AlignCenter, QStringLiteral("SKP"));
    });
    out.add(QStringLiteral("Czy pierwsze badanie techniczne nowego samochodu osobowego przeprowadza się przed upływem "
                           "3 lat od pierwszej rejestracji?"),
            true, inspection, Weight::One);
    out.add(QStringLiteral("Czy samochód osobowy, który ma więcej niż 5 lat, przechodzi badanie techniczne co roku?"),
            true, inspection, Weight::One);
    out.add(QStringLiteral("Czy samochód osobowy zasilany gazem (LPG) przechodzi badanie techniczne co roku?"), true,
            inspection, Weight::One);
    out.add(QStringLiteral("Czy wolno jeździć samochodem, którego badanie techniczne straciło ważność?"), false,
            inspection, Weight::One);
}

// ---------------------------------------------------------------------------------------------
// Licence, insurance, penalty points.

void documentsQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media licence = picture(media, QStringLiteral("prawo_jazdy"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(228, 232, 236));
        QLinearGradient card(0, 80, 0, 280);
        card.setColorAt(0, QColor(250, 215, 225));
        card.setColorAt(1, QColor(235, 200, 215));
        p.setPen(QPen(QColor(160, 120, 140), 2));
        p.setBrush(card);
        p.drawRoundedRect(QRectF(70, 80, 340, 214), 16, 16);
        p.setPen(QColor(60, 40, 60));
        p.setFont(sansPoints(16, true));
        p.drawText(QRectF(180, 92, 220, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRAWO JAZDY"));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 190, 200));
        p.drawRect(QRectF(90, 110, 76, 96));
        p.setBrush(QColor(150, 140, 150));
        p.drawEllipse(QPointF(128, 145), 20, 22);
        p.drawRoundedRect(QRectF(100, 170, 56, 36), 14, 14);
        p.setPen(QPen(QColor(190, 160, 175), 3));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(185, 140 + i * 22), QPointF(380 - (i % 2) * 40, 140 + i * 22));
        p.setPen(QColor(60, 40, 60));
        p.setFont(sansPoints(26, true));
        p.drawText(QRectF(330, 230, 60, 50), Qt::AlignCenter, QStringLiteral("B"));
    });
    const Media points = picture(media, QStringLiteral("punkty_karne"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(236, 236, 240));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 24; ++i) {
            const QPointF c(70 + (i % 8) * 48, 90 + (i / 8) * 60);
            p.setBrush(i < 15 ? QColor(210, 50, 40) : QColor(200, 200, 205));
            p.drawEllipse(c, 18, 18);
        }
        p.setPen(QColor(40, 40, 40));
        p.setFont(sansPoints(16, true));
        p.drawText(QRectF(0, 270, 480, 50), Qt::AlignCenter, QStringLiteral("punkty karne"));
    });

    out.add(QStringLiteral("Czy do kierowania samochodem osobowym potrzebne jest prawo jazdy kategorii B?"), true,
            licence, Weight::One);
    out.add(QStringLiteral("Czy bez ważnego prawa jazdy wolno kierować samochodem po drodze publicznej, jeżeli obok "
                           "siedzi doświadczony kierowca?"),
            false, licence, Weight::One);
    out.add(QStringLiteral("Czy ubezpieczenie OC posiadacza pojazdu mechanicznego jest obowiązkowe?"), true, licence,
            Weight::One);
    out.add(QStringLiteral("Czy kierowca, który ma prawo jazdy krócej niż rok i przekroczy 20 punktów karnych, traci "
                           "uprawnienia i musi ponownie odbyć szkolenie?"),
            true, points, Weight::One);
    out.add(QStringLiteral("Czy limit punktów karnych dla kierowcy, który ma prawo jazdy dłużej niż rok, wynosi 24 "
                           "punkty?"),
            true, points, Weight::One);
    out.add(QStringLiteral("Czy za kierowanie pojazdem bez zapiętych pasów bezpieczeństwa grozi mandat i punkty "
                           "karne?"),
            true, points, Weight::One);
    out.add(QStringLiteral("Czy za jedno wykroczenie można otrzymać więcej niż 10 punktów karnych?"), true, points,
            Weight::One);
    out.add(QStringLiteral("Czy punkty karne usuwa się po roku od dnia zapłaty grzywny nałożonej mandatem?"), true,
            points, Weight::One);
    out.add(QStringLiteral("Czy punkty karne przepadają po 3 miesiącach, nawet jeśli mandat nie został zapłacony?"),
            false, points, Weight::One);
    out.add(QStringLiteral("Czy kierowca, który ma prawo jazdy dłużej niż rok i przekroczy 24 punkty karne, może "
                           "zostać skierowany na kontrolne sprawdzenie kwalifikacji?"),
            true, points, Weight::One);
    out.add(QStringLiteral("Czy za przekroczenie dopuszczalnej prędkości o więcej niż 70 km/h otrzymuje się 15 punktów "
                           "karnych?"),
            true, points, Weight::One);
    out.add(QStringLiteral("Czy za korzystanie podczas jazdy z telefonu trzymanego w ręku otrzymuje się 12 punktów "
                           "karnych?"),
            true, points, Weight::One);
    out.add(QStringLiteral("Czy za przekroczenie dopuszczalnej prędkości o 31–40 km/h grozi mandat w wysokości "
                           "800 zł?"),
            true, points, Weight::One);
    out.add(QStringLiteral("Czy kierowca, który w ciągu 2 lat ponownie przekroczy prędkość o więcej niż 30 km/h, "
                           "zapłaci mandat w podwójnej wysokości?"),
            true, points, Weight::One);
}

// ---------------------------------------------------------------------------------------------
// Children, seat belts, phones.

// The inside of a car from the side, with a child seat on the front or the back seat.
void interior(QPainter &p, bool front, bool rearFacing, int airbag)
{
    p.fillRect(QRectF(0, 0, 480, 360), QColor(210, 222, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 62, 70));
    p.drawRect(QRectF(0, 280, 480, 80));
    // Dashboard, windscreen pillar, the seats.
    p.setBrush(QColor(45, 45, 50));
    QPolygonF dash;
    dash << QPointF(380, 170) << QPointF(480, 150) << QPointF(480, 280) << QPointF(400, 280);
    p.drawPolygon(dash);
    p.setPen(QPen(QColor(45, 45, 50), 10));
    p.drawLine(QPointF(400, 170), QPointF(330, 20));
    p.setPen(Qt::NoPen);
    const double seatX = front ? 250 : 60;
    p.setBrush(QColor(110, 80, 60));
    p.drawRoundedRect(QRectF(seatX, 210, 130, 60), 14, 14);
    QPolygonF back;
    back << QPointF(seatX, 220) << QPointF(seatX + 30, 220) << QPointF(seatX + 10, 80) << QPointF(seatX - 20, 84);
    p.drawPolygon(back);
    if (!front) {
        p.setBrush(QColor(110, 80, 60, 120));
        p.drawRoundedRect(QRectF(250, 210, 130, 60), 14, 14);
    }
    // The child seat.
    p.setBrush(QColor(70, 110, 160));
    if (rearFacing) {
        QPainterPath shell;
        shell.moveTo(seatX + 30, 215);
        shell.cubicTo(seatX + 60, 250, seatX + 120, 230, seatX + 128, 130);
        shell.lineTo(seatX + 110, 128);
        shell.cubicTo(seatX + 100, 200, seatX + 60, 215, seatX + 40, 200);
        shell.closeSubpath();
        p.drawPath(shell);
        p.setBrush(QColor(236, 200, 168));
        p.drawEllipse(QPointF(seatX + 100, 150), 16, 16);
        p.setBrush(QColor(230, 140, 60));
        p.drawRoundedRect(QRectF(seatX + 55, 165, 40, 30), 10, 10);
    } else {
        p.drawRoundedRect(QRectF(seatX + 20, 120, 70, 100), 16, 16);
        p.setBrush(QColor(236, 200, 168));
        p.drawEllipse(QPointF(seatX + 55, 130), 16, 16);
        p.setBrush(QColor(230, 140, 60));
        p.drawRoundedRect(QRectF(seatX + 38, 148, 38, 44), 10, 10);
    }
    if (airbag >= 0) {
        // The passenger airbag lamp on the dashboard.
        const QRectF lampBox(404, 186, 66, 40);
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(15, 15, 15));
        p.drawRoundedRect(lampBox, 5, 5);
        p.setPen(airbag == 1 ? QColor(255, 170, 40) : QColor(255, 80, 60));
        p.setFont(sansPoints(8, true));
        p.drawText(lampBox, Qt::AlignCenter,
                   airbag == 1 ? QStringLiteral("AIRBAG\nOFF") : QStringLiteral("AIRBAG\nON"));
    }
}

void childrenQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media frontOn =
        picture(media, QStringLiteral("fotelik_przod_poduszka"), [](QPainter &p) { interior(p, true, true, 0); });
    const Media frontOff =
        picture(media, QStringLiteral("fotelik_przod_bez_poduszki"), [](QPainter &p) { interior(p, true, true, 1); });
    const Media backSeat =
        picture(media, QStringLiteral("fotelik_tyl"), [](QPainter &p) { interior(p, false, false, -1); });
    const Media belts = picture(media, QStringLiteral("pasy_bezpieczenstwa"), [](QPainter &p) {
        interior(p, true, false, -1);
        p.setPen(QPen(QColor(30, 30, 30), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(262, 112), QPointF(330, 215));
        p.drawLine(QPointF(270, 212), QPointF(350, 212));
    });
    const Media phone = picture(media, QStringLiteral("telefon_w_rece"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0), 16, kBlue, true);
        finishView(p, v);
        // The steering wheel and a hand holding a phone.
        p.setPen(QPen(QColor(30, 30, 32), 16));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(200, 390), 150, 110);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 200, 168));
        p.drawRoundedRect(QRectF(330, 250, 46, 70), 16, 16);
        p.setBrush(QColor(20, 20, 24));
        p.drawRoundedRect(QRectF(334, 190, 40, 76), 7, 7);
        p.setBrush(QColor(120, 180, 230));
        p.drawRect(QRectF(338, 198, 32, 58));
    });

    const Weight w = Weight::Two;
    out.add(QStringLiteral("Czy dziecko mające mniej niż 150 cm wzrostu przewozi się w samochodzie wyposażonym w pasy "
                           "w foteliku bezpieczeństwa lub innym urządzeniu przytrzymującym dobranym do jego wagi i "
                           "wzrostu?"),
            true, backSeat, w);
    out.add(QStringLiteral("Czy dziecko mające 120 cm wzrostu możesz przewieźć w samochodzie osobowym zapięte tylko "
                           "pasem bezpieczeństwa, bez fotelika?"),
            false, backSeat, w);
    out.add(QStringLiteral("Czy podczas jazdy pasażer może trzymać małe dziecko na kolanach zamiast w foteliku?"),
            false, backSeat, w);
    out.add(QStringLiteral("Czy wolno przewozić dziecko w foteliku ustawionym tyłem do kierunku jazdy na przednim "
                           "siedzeniu, przed którym działa poduszka powietrzna?"),
            false, frontOn, w);
    out.add(QStringLiteral("Czy dziecko w foteliku ustawionym tyłem do kierunku jazdy możesz przewozić na przednim "
                           "siedzeniu, jeśli poduszka powietrzna pasażera jest wyłączona?"),
            true, frontOff, w);
    out.add(QStringLiteral("Czy kierujący i pasażerowie są obowiązani zapinać pasy bezpieczeństwa podczas jazdy "
                           "samochodem w nie wyposażonym?"),
            true, belts, w);
    out.add(QStringLiteral("Czy pasażer siedzący na tylnym siedzeniu może jechać bez zapiętych pasów "
                           "bezpieczeństwa?"),
            false, belts, w);
    out.add(QStringLiteral("Czy zapięte pasy bezpieczeństwa zmniejszają ryzyko poważnych obrażeń w razie zderzenia?"),
            true, belts, w);
    out.add(
        QStringLiteral("Czy zagłówek powinien być ustawiony tak, aby jego górna krawędź znajdowała się mniej więcej "
                       "na wysokości czubka głowy?"),
        true, belts, Weight::One);
    out.add(QStringLiteral("Czy podczas jazdy wolno korzystać z telefonu, trzymając go w ręku?"), false, phone, w);
    out.add(QStringLiteral("Czy podczas jazdy wolno rozmawiać przez telefon, korzystając z zestawu głośnomówiącego, "
                           "który nie wymaga trzymania telefonu w ręku?"),
            true, phone, w);
    out.add(QStringLiteral("Czy pisanie wiadomości na telefonie podczas jazdy odwraca uwagę kierującego od drogi?"),
            true, phone, w);
}

// ---------------------------------------------------------------------------------------------
// Words of the law, towing, economical driving.

void definitionsQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media parts = picture(media, QStringLiteral("czesci_drogi"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), grassColour());
        p.setPen(Qt::NoPen);
        p.setBrush(pavementColour());
        p.drawRect(QRectF(0, 40, 480, 34));
        p.setBrush(QColor(180, 70, 60));
        p.drawRect(QRectF(0, 84, 480, 30));
        p.setBrush(asphaltColour());
        p.drawRect(QRectF(0, 130, 480, 120));
        p.setBrush(QColor(175, 168, 150));
        p.drawRect(QRectF(0, 250, 480, 34));
        p.setPen(QPen(markingColour(), 3, Qt::CustomDashLine));
        p.drawLine(QPointF(0, 190), QPointF(480, 190));
        p.setPen(QPen(markingColour(), 3));
        p.drawLine(QPointF(0, 248), QPointF(480, 248));
        drawVehicleTop(p, Vehicle::Car, QPointF(300, 220), 90, look(kBlue));
        drawVehicleTop(p, Vehicle::Bicycle, QPointF(180, 99), 90, look(kPurple));
        drawPedestrianTop(p, QPointF(90, 57), 90, QColor(190, 70, 50), 0.6);
        drawCaption(p, QPointF(380, 57), QStringLiteral("chodnik"));
        drawCaption(p, QPointF(380, 99), QStringLiteral("droga dla rowerów"));
        drawCaption(p, QPointF(90, 160), QStringLiteral("jezdnia"));
        drawCaption(p, QPointF(120, 220), QStringLiteral("pas ruchu"));
        drawCaption(p, QPointF(380, 267), QStringLiteral("pobocze"));
    });
    const Media junction = picture(media, QStringLiteral("skrzyzowanie_definicja"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        drawSideStreetDown(p, 140, lowerEdge(road));
        p.setPen(Qt::NoPen);
        p.setBrush(asphaltColour().lighter(110));
        p.drawRect(QRectF(330, lowerEdge(road) - 2, 50, 160));
        drawSignPost(p, QPointF(396, lowerEdge(road) + 60), {QStringLiteral("D-46")}, 28);
        drawCaption(p, QPointF(140, 330), QStringLiteral("droga publiczna"));
        drawCaption(p, QPointF(355, 330), QStringLiteral("droga wewnętrzna"));
    });
    const Weight w = Weight::One;
    out.add(QStringLiteral("Czy jezdnia to część drogi przeznaczona do ruchu pojazdów?"), true, parts, w);
    out.add(QStringLiteral("Czy chodnik to część drogi przeznaczona do ruchu pieszych?"), true, parts, w);
    out.add(QStringLiteral("Czy droga dla rowerów jest częścią jezdni?"), false, parts, w);
    out.add(QStringLiteral("Czy pobocze to część drogi przyległa do jezdni?"), true, parts, w);
    out.add(QStringLiteral("Czy pas ruchu to podłużny pas jezdni, wyznaczony liniami lub nie, o szerokości "
                           "wystarczającej dla jednego rzędu pojazdów wielośladowych?"),
            true, parts, w);
    out.add(QStringLiteral("Czy pas ruchu musi być zawsze wyznaczony liniami na jezdni?"), false, parts, w);
    out.add(QStringLiteral("Czy skrzyżowanie to przecięcie się w jednym poziomie dróg mających jezdnie, łącznie z "
                           "powierzchniami utworzonymi przez takie przecięcie?"),
            true, junction, w);
    out.add(QStringLiteral("Czy połączenie drogi publicznej z drogą wewnętrzną jest skrzyżowaniem?"), false, junction,
            w);
    out.add(QStringLiteral("Czy rower jest pojazdem w rozumieniu przepisów ruchu drogowego?"), true, parts, w);
    out.add(QStringLiteral("Czy tramwaj jest pojazdem szynowym?"), true, junction, w);
    out.add(QStringLiteral("Czy dopuszczalna masa całkowita to masa pojazdu bez ładunku i bez osób?"), false, junction,
            w);
}

void towingQuestions(const Out &out)
{
    const Media towing = picture(out.media, QStringLiteral("holowanie"), [](QPainter &p) {
        StraightRoad road;
        road.builtUp = false;
        drawStraightRoad(p, road);
        VehicleLook towed = look(kGrey);
        towed.hazard = false;
        drawVehicleTop(p, Vehicle::Car, QPointF(200, laneY(road, 0)), 90, towed);
        drawVehicleTop(p, Vehicle::Car, QPointF(300, laneY(road, 0)), 90, look(kBlue));
        p.setPen(QPen(QColor(230, 140, 20), 2.5));
        p.drawLine(QPointF(223, laneY(road, 0)), QPointF(277, laneY(road, 0)));
        warningTriangleIcon(p, QPointF(181, laneY(road, 0) - 5), 9);
        drawDistance(p, QPointF(223, laneY(road, 0) + 24), QPointF(277, laneY(road, 0) + 24), QStringLiteral("?"));
    });
    const Weight w = Weight::One;
    out.add(QStringLiteral("Czy przy holowaniu na lince odległość między pojazdami powinna wynosić od 4 do 6 m?"), true,
            towing, w);
    out.add(QStringLiteral("Czy przy połączeniu sztywnym odległość między holującym a holowanym pojazdem nie może "
                           "przekraczać 3 m?"),
            true, towing, w);
    out.add(QStringLiteral("Czy podczas holowania w obszarze zabudowanym wolno jechać z prędkością większą niż "
                           "30 km/h?"),
            false, towing, w);
    out.add(QStringLiteral("Czy podczas holowania poza obszarem zabudowanym wolno jechać z prędkością 80 km/h?"), false,
            towing, w);
    out.add(QStringLiteral("Czy pojazd holowany oznacza się trójkątem ostrzegawczym umieszczonym z tyłu?"), true,
            towing, w);
}

void ecoQuestions(const Out &out)
{
    const Media gauge = picture(out.media, QStringLiteral("zuzycie_paliwa"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(25, 26, 30));
        for (int g = 0; g < 2; ++g) {
            const QPointF c(g == 0 ? 150 : 330, 190);
            p.setPen(QPen(QColor(200, 200, 205), 4));
            p.setBrush(QColor(12, 12, 14));
            p.drawEllipse(c, 110, 110);
            p.setPen(QPen(QColor(220, 220, 225), 3));
            for (int i = 0; i <= 8; ++i) {
                const double a = (225 - i * 33.75) * 3.14159265 / 180;
                p.drawLine(c + QPointF(std::cos(a), -std::sin(a)) * 92, c + QPointF(std::cos(a), -std::sin(a)) * 104);
            }
            const double needle = (g == 0 ? 60 : 135) * 3.14159265 / 180;
            p.setPen(QPen(QColor(255, 80, 40), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c, c + QPointF(std::cos(needle), -std::sin(needle)) * 86);
            p.setPen(QColor(220, 220, 225));
            p.setFont(sansPoints(11, true));
            p.drawText(QRectF(c.x() - 60, c.y() + 36, 120, 24), Qt::AlignCenter,
                       g == 0 ? QStringLiteral("obr/min") : QStringLiteral("km/h"));
        }
    });
    const Weight w = Weight::One;
    out.add(QStringLiteral("Czy gwałtowne przyspieszanie i hamowanie zwiększają zużycie paliwa?"), true, gauge, w);
    out.add(QStringLiteral("Czy niepotrzebnie przewożony bagażnik dachowy zwiększa zużycie paliwa?"), true, gauge, w);
    out.add(QStringLiteral("Czy jazda na niskim biegu z wysokimi obrotami silnika zmniejsza zużycie paliwa?"), false,
            gauge, w);
    out.add(QStringLiteral("Czy zbyt niskie ciśnienie w oponach zwiększa zużycie paliwa?"), true, gauge, w);
    out.add(
        QStringLiteral("Czy w obszarze zabudowanym wolno pozostawić pojazd na postoju z pracującym silnikiem dłużej "
                       "niż 1 minutę?"),
        false, gauge, w);
    out.add(QStringLiteral("Czy wolno wyrzucać przedmioty z pojazdu podczas jazdy?"), false, gauge, w);
    out.add(QStringLiteral("Czy płynna jazda z przewidywaniem sytuacji na drodze pozwala oszczędzać paliwo?"), true,
            gauge, w);
}

// Before setting off, licence categories, and a few more words of the law.
void everydayQuestions(const Out &out)
{
    MediaRegistry &media = out.media;
    const Media winter = picture(media, QStringLiteral("przed_jazda_zima"), [](QPainter &p) {
        View v;
        v.kind = RoadKind::TownStreet;
        drawView(p, v);
        drawVehicleAway(p, v, Vehicle::Car, laneCentre(v, 0) + 0.4, 9, kBlue);
        finishView(p, v);
        // Snow on the roof and the rear window.
        const QPointF roof = project(v, laneCentre(v, 0) + 0.4, 9, 1.45);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 255));
        p.drawRoundedRect(QRectF(roof.x() - 52, roof.y() - 10, 104, 36), 12, 12);
        p.fillRect(QRectF(0, 0, 480, 360), QColor(255, 255, 255, 40));
    });
    const Media cockpit = picture(media, QStringLiteral("przed_jazda_fotel"), [](QPainter &p) {
        interior(p, true, false, -1);
        p.fillRect(QRectF(250, 110, 120, 110), QColor(210, 222, 235));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 170));
        p.drawRoundedRect(QRectF(262, 120, 50, 92), 16, 16);
        p.setBrush(QColor(236, 200, 168));
        p.drawEllipse(QPointF(280, 104), 18, 18);
        p.setPen(QPen(QColor(60, 110, 170), 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(296, 140), QPointF(372, 168));
        p.setPen(QPen(QColor(30, 30, 32), 10));
        p.drawLine(QPointF(380, 130), QPointF(368, 210));
        p.setPen(QPen(QColor(45, 45, 60), 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(300, 214), QPointF(372, 236));
        p.drawLine(QPointF(372, 236), QPointF(388, 272));
    });
    const Media categories = picture(media, QStringLiteral("kategorie_b"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(232, 236, 240));
        const Vehicle vehicles[4] = {Vehicle::Car, Vehicle::Moped, Vehicle::Tractor, Vehicle::Bus};
        const char *const names[4] = {"samochód osobowy", "motorower", "ciągnik rolniczy", "autobus"};
        for (int i = 0; i < 4; ++i) {
            const QPointF c(72 + i * 112, 170);
            p.save();
            p.translate(c);
            p.scale(1.5, 1.5);
            drawVehicleTop(p, vehicles[i], QPointF(0, 0), 0, look(i == 0 ? kBlue : (i == 3 ? kYellow : kGreen)));
            p.restore();
            drawCaption(p, c + QPointF(0, 100), QString::fromUtf8(names[i]), 8);
        }
    });
    const Media trafficJam = picture(media, QStringLiteral("zatrzymanie_w_korku"), [](QPainter &p) {
        StraightRoad road;
        drawStraightRoad(p, road);
        for (int i = 0; i < 6; ++i) {
            VehicleLook l = look(i == 3 ? youColour() : (i % 2 ? kBlue : kGrey));
            l.brakeLights = true;
            drawVehicleTop(p, Vehicle::Car, QPointF(40 + i * 62, laneY(road, 0)), 90, l);
        }
    });
    const Media refuel = picture(media, QStringLiteral("tankowanie"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 480, 360), QColor(200, 205, 212));
        p.fillRect(QRectF(0, 250, 480, 110), QColor(120, 122, 128));
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.setBrush(QColor(30, 120, 70));
        p.drawRoundedRect(QRectF(300, 80, 90, 180), 8, 8);
        p.setBrush(QColor(200, 230, 210));
        p.drawRect(QRectF(315, 100, 60, 40));
        p.setPen(QPen(QColor(20, 20, 20), 5));
        p.setBrush(Qt::NoBrush);
        QPainterPath hose(QPointF(300, 200));
        hose.cubicTo(QPointF(250, 220), QPointF(230, 170), QPointF(200, 175));
        p.drawPath(hose);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 190));
        p.drawRoundedRect(QRectF(20, 160, 190, 90), 30, 30);
        p.drawRoundedRect(QRectF(60, 110, 120, 70), 24, 24);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(QPointF(60, 250), 24, 24);
        p.drawEllipse(QPointF(170, 250), 24, 24);
    });
    const Weight w = Weight::One;
    out.add(QStringLiteral("Czy zimą przed jazdą powinieneś oczyścić ze śniegu i lodu szyby, lusterka, światła oraz "
                           "tablice rejestracyjne?"),
            true, winter, w);
    out.add(QStringLiteral("Czy tablice rejestracyjne pojazdu muszą być czytelne?"), true, winter, w);
    out.add(QStringLiteral("Czy opony zimowe poprawiają przyczepność samochodu w niskiej temperaturze i na śniegu?"),
            true, winter, w);
    out.add(QStringLiteral("Czy lusterka powinieneś ustawić przed rozpoczęciem jazdy?"), true, cockpit, w);
    out.add(QStringLiteral("Czy fotel kierowcy należy ustawić tak, aby przy wciśniętym do końca pedale sprzęgła noga "
                           "była lekko ugięta?"),
            true, cockpit, w);
    out.add(QStringLiteral("Czy fotel kierowcy możesz regulować podczas jazdy?"), false, cockpit, w);
    out.add(QStringLiteral("Czy prawo jazdy kategorii B uprawnia do kierowania motorowerem?"), true, categories, w);
    out.add(QStringLiteral("Czy prawo jazdy kategorii B uprawnia do kierowania ciągnikiem rolniczym?"), true,
            categories, w);
    out.add(QStringLiteral("Czy prawo jazdy kategorii B uprawnia do kierowania autobusem?"), false, categories, w);
    out.add(QStringLiteral("Czy prawo jazdy kategorii B uprawnia do kierowania samochodem osobowym z przyczepą lekką, "
                           "czyli o dopuszczalnej masie całkowitej do 750 kg?"),
            true, categories, w);
    out.add(QStringLiteral("Czy unieruchomienie pojazdu w korku, nawet trwające dłużej niż 1 minutę, jest "
                           "zatrzymaniem, a nie postojem?"),
            true, trafficJam, w);
    out.add(QStringLiteral("Czy obszar zabudowany to obszar oznaczony znakami o jego początku i końcu?"), true,
            trafficJam, w);
    out.add(QStringLiteral("Czy pojazd uprzywilejowany to pojazd wysyłający jednocześnie niebieskie sygnały świetlne "
                           "błyskowe i sygnały dźwiękowe o zmiennym tonie, jadący z włączonymi światłami mijania lub "
                           "drogowymi?"),
            true, trafficJam, w);
    out.add(QStringLiteral("Czy podczas tankowania paliwa należy wyłączyć silnik?"), true, refuel, w);
    out.add(QStringLiteral("Czy podczas tankowania wolno palić papierosy przy dystrybutorze?"), false, refuel, w);
    out.add(QStringLiteral("Czy ubezpieczenie OC musi być opłacone przez cały czas, gdy samochód jest "
                           "zarejestrowany, także wtedy, gdy nim nie jeździsz?"),
            true, refuel, w);
    out.add(QStringLiteral("Czy wyłączanie klimatyzacji, gdy nie jest potrzebna, zmniejsza zużycie paliwa?"), true,
            refuel, w);
    out.add(QStringLiteral("Czy same światła pozycyjne wystarczą do jazdy nocą po nieoświetlonej drodze?"), false,
            trafficJam, w);
    out.add(QStringLiteral("Czy pozostawiając samochód na postoju, należy zabezpieczyć go hamulcem postojowym?"), true,
            trafficJam, w);
    out.add(QStringLiteral("Czy przed ruszeniem z miejsca musisz upewnić się, że nie spowodujesz zagrożenia dla "
                           "innych uczestników ruchu?"),
            true, trafficJam, w);
}

void vehiclePart(ContentParts &parts, MediaRegistry &media)
{
    everydayQuestions(Out{parts, media, QStringLiteral("przepisy-codzienne")});
    vehicleQuestions(Out{parts, media, QStringLiteral("przepisy-pojazd")});
    documentsQuestions(Out{parts, media, QStringLiteral("przepisy-dokumenty")});
    childrenQuestions(Out{parts, media, QStringLiteral("przepisy-dzieci-pasy")});
    definitionsQuestions(Out{parts, media, QStringLiteral("przepisy-definicje")});
    towingQuestions(Out{parts, media, QStringLiteral("przepisy-holowanie")});
    ecoQuestions(Out{parts, media, QStringLiteral("przepisy-eko")});
}

} // namespace

KWERDAL_CONTENT_PART("20-przepisy-6-pojazd", vehiclePart);

// The table the speed questions are asked from, for the reference page of speed limits: the first
// row names the roads, every other row starts with the vehicle. A cell holds the limit in km/h,
// "—" where the vehicle may not go, and "80*" for buses on motorways and expressways, where
// some buses may go faster.
QList<QStringList> speedLimitTable()
{
    QList<QStringList> rows;
    QStringList head{QString()};
    for (const RoadInfo &road : kRoads)
        head << QString::fromUtf8(road.title);
    rows << head;
    for (const VehicleLimits &v : kLimits) {
        QStringList row{QString::fromUtf8(v.name)};
        for (int road = 0; road < RoadTypes; ++road) {
            if (v.limit[road] != 0)
                row << QString::number(v.limit[road]);
            else if (v.vehicle == Vehicle::Bus)
                row << QStringLiteral("80*");
            else
                row << QStringLiteral("—");
        }
        rows << row;
    }
    return rows;
}
