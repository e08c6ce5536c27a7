// Speed limits and light signals.

#include "rules/rules_common.h"
#include "rules/speed_limits.h"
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
            // The limit of a faster road nearby is the mistake learners make; ask about it too. On every
            // other road ask instead about the limit of the nearest slower road, which is allowed, so
            // that a vehicle's speed questions are not mostly answered "no".
            int tempting = 0;
            int slower = 0;
            for (int other = 0; other < RoadTypes; ++other) {
                if (v.limit[other] > limit + 10 && (tempting == 0 || v.limit[other] < tempting))
                    tempting = v.limit[other];
                if (v.limit[other] != 0 && v.limit[other] < limit && v.limit[other] > slower)
                    slower = v.limit[other];
            }
            if (tempting != 0 && (v.weight == Weight::Three || road == DualRoad))
                ask(road % 2 == 1 && slower != 0 ? slower : tempting);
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
