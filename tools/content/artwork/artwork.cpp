// The program's own pictures: window backgrounds, the logo and the splash, the pictures of the
// test's end, stars, ticks, and the icons of the menus and buttons. One palette for all of them –
// a calm deep blue, teal and soft green, with the traffic light and the road as the motif – so
// that the windows look like one program.

#include "artwork/artwork_pictures.h"
#include "content.h"
#include "kit/paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

using namespace art;
using namespace artkit;

struct Icon
{
    const char *path;
    int w, h;
    std::function<void(QPainter &)> draw;
};

void artwork(ContentParts &parts, MediaRegistry &media)
{
    Q_UNUSED(parts);
    media.artwork(QStringLiteral("tlo.jpg"), QSize(1600, 1000), mainBackground);
    media.artwork(QStringLiteral("start_tlo.jpg"), QSize(939, 650), startBackground);
    media.artwork(QStringLiteral("logo.png"), QSize(360, 140),
                  [](QPainter &p, const QSize &s) { logo(p, QRectF(QPointF(0, 0), s)); });
    media.artwork(QStringLiteral("splash.png"), QSize(751, 462), [](QPainter &p, const QSize &s) {
        splash(p, s, QStringLiteral("pytania przykładowe, nie pochodzące z oficjalnej bazy"));
    });
    // The import of the ministry's workbook puts this one in the place of splash.png.
    media.artwork(QStringLiteral("splash_oficjalna.png"), QSize(751, 462), [](QPainter &p, const QSize &s) {
        splash(p, s, QStringLiteral("pytania z oficjalnej bazy ministerstwa"));
    });
    media.artwork(QStringLiteral("tytul.jpg"), QSize(480, 360), titlePicture);
    media.artwork(QStringLiteral("empty.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { placeholder(p, s, QStringLiteral("brak pytania"), false); });
    media.artwork(QStringLiteral("empty2.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { placeholder(p, s, QStringLiteral("Przeczytaj pytanie"), true); });
    media.artwork(QStringLiteral("testkoniecok.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { testEnd(p, s, true); });
    media.artwork(QStringLiteral("testkonieczle.jpg"), QSize(480, 360),
                  [](QPainter &p, const QSize &s) { testEnd(p, s, false); });
    media.artwork(QStringLiteral("redstar.png"), QSize(16, 16),
                  [](QPainter &p, const QSize &s) { star(p, s, QColor(220, 60, 50)); });
    media.artwork(QStringLiteral("greenstar.png"), QSize(16, 16),
                  [](QPainter &p, const QSize &s) { star(p, s, QColor(60, 170, 90)); });
    media.artwork(QStringLiteral("greystar.png"), QSize(16, 16),
                  [](QPainter &p, const QSize &s) { star(p, s, QColor(176, 182, 190)); });
    media.artwork(QStringLiteral("tak.png"), QSize(105, 105), tick);
    media.artwork(QStringLiteral("nie.png"), QSize(73, 73), cross);
    media.artwork(QStringLiteral("aktualizacje_tlo.jpg"), QSize(713, 377), windowBackground);
    media.artwork(QStringLiteral("oprogramie_tlo.jpg"), QSize(688, 380), windowBackground);
    media.artwork(QStringLiteral("statystyki_tlo.jpg"), QSize(939, 650), windowBackground);
    media.artwork(QStringLiteral("oprogramie.png"), QSize(344, 257), [](QPainter &p, const QSize &s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(QPointF(8, 8), s - QSize(16, 16)), 24, 24);
        logo(p, QRectF(24, 26, s.width() - 48, 110));
        roadBand(p, QRectF(40, 226, s.width() - 80, 14));
        p.save();
        p.translate(92, 112);
        p.scale(1.6, 1.6);
        iconCar(p, kTeal);
        p.restore();
    });

    const Icon icons[] = {
        {"aktualizacje.png", 137, 135, [](QPainter &p) { iconUpdate(p); }},
        {"menu_nauka.png", 64, 64, [](QPainter &p) { iconBook(p, false); }},
        {"menu_test.png", 64, 64, [](QPainter &p) { iconClipboard(p); }},
        {"menu_kodeks.png", 64, 64, [](QPainter &p) { iconBook(p, true); }},
        {"menu_pojazdy.png", 64, 64, [](QPainter &p) { iconCar(p, kTeal); }},
        {"menu_znaki.png", 64, 64, [](QPainter &p) { iconSignGroup(p, Group::Warning); }},
        {"menu_kategoria.png", 64, 64, [](QPainter &p) { iconLicence(p); }},
        {"menu_wiecej.png", 64, 64, [](QPainter &p) { iconMore(p); }},
        {"kategoria_a.png", 96, 96, [](QPainter &p) { iconMotorcycle(p); }},
        {"kategoria_b.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(200, 50, 44)); }},
        {"kategoria_c.png", 96, 96, [](QPainter &p) { iconLorry(p); }},
        {"kategoria_d.png", 96, 96, [](QPainter &p) { iconBus(p); }},
        {"kategoria_t.png", 96, 96, [](QPainter &p) { iconTractor(p); }},
        {"wiecej_statystyki.png", 96, 96, [](QPainter &p) { iconBars(p); }},
        {"wiecej_aktualizacje.png", 96, 96, [](QPainter &p) { iconUpdate(p); }},
        {"wiecej_oprogramie.png", 96, 96, [](QPainter &p) { iconInfo(p); }},
        {"raport_drukuj.png", 48, 48, [](QPainter &p) { iconPrinter(p); }},
        {"raport_zapisz.png", 48, 48, [](QPainter &p) { iconDisk(p); }},
        {"grupa_ostrzegawcze.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Warning); }},
        {"grupa_zakazu.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Prohibition); }},
        {"grupa_nakazu.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Mandatory); }},
        {"grupa_informacyjne.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Information); }},
        {"grupa_kierunku.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Direction); }},
        {"grupa_uzupelniajace.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Supplementary); }},
        {"grupa_tabliczki.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Plates); }},
        {"grupa_dodatkowe.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Additional); }},
        {"grupa_poziome.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Markings); }},
        {"grupa_swietlne.png", 96, 96, [](QPainter &p) { iconSignGroup(p, Group::Lights); }},
        // the five cars of the vehicle pages differ by colour and roof line
        {"pojazd_yaris.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(200, 50, 44), 1); }},
        {"pojazd_clio.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(40, 90, 170), 0); }},
        {"pojazd_grandepunto.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(236, 180, 40), 2); }},
        {"pojazd_micra.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(60, 150, 90), 3); }},
        {"pojazd_fabia.png", 96, 96, [](QPainter &p) { iconCar(p, QColor(170, 176, 186), 0); }},
        {"pojazd_kontrolki.png", 96, 96, [](QPainter &p) { iconGauge(p, QString()); }},
        {"przepisy_kodeks.png", 96, 96, [](QPainter &p) { iconBook(p, true); }},
        {"przepisy_kierowanie.png", 96, 96, [](QPainter &p) { iconDirecting(p); }},
        {"przepisy_predkosci.png", 96, 96, [](QPainter &p) { iconGauge(p, QStringLiteral("km/h")); }},
        {"przepisy_mandaty.png", 96, 96, [](QPainter &p) { iconTicket(p); }},
        {"przepisy_punkty.png", 96, 96, [](QPainter &p) { iconPoints(p); }},
    };
    for (const Icon &icon : icons) {
        const auto draw = icon.draw;
        media.artwork(QString::fromLatin1(icon.path), QSize(icon.w, icon.h),
                      [draw](QPainter &p, const QSize &s) { onGrid(p, s, [&] { draw(p); }); });
    }
}

} // namespace

KWERDAL_CONTENT_PART("50-grafika", artwork);
