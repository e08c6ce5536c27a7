// Lights of the vehicle, alcohol, accidents and first aid, the warning triangle.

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
