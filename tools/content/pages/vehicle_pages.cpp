// The reference pages about the exam cars and the warning lights on their dashboards. The car
// pages say what a candidate has to find and check in any of them; what differs from model to
// model and year to year (where a switch sits exactly) is described by what to look for, not
// claimed, so a page stays true for every version a test centre may use.

#include "content.h"
#include "pages/vehicle_facts.h"

#include <QPainter>

namespace {

using namespace vehiclefacts;

const char kStyle[] = R"(<style>
body { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; font-size: 14px; color: #1e2430;
       background: #f6f7f9; margin: 0; padding: 16px 22px; line-height: 1.45; }
h1 { font-size: 22px; color: #123c7a; margin: 4px 0 10px 0; }
h2 { font-size: 17px; color: #123c7a; margin: 22px 0 8px 0; border-bottom: 2px solid #c9d3e3; padding-bottom: 3px; }
p { margin: 6px 0; }
table { border-collapse: collapse; width: 100%; background: #ffffff; }
th { background: #dfe7f3; text-align: left; padding: 6px 8px; border: 1px solid #b9c4d6; font-size: 13px; }
td { padding: 6px 8px; border: 1px solid #c9d1de; vertical-align: top; font-size: 13px; }
.car { text-align: center; margin: 6px 0 10px 0; }
.tip { background: #fff7dc; border-left: 5px solid #e0a800; padding: 8px 12px; margin: 12px 0; }
.warn { background: #fde8e6; border-left: 5px solid #cc2a1e; padding: 8px 12px; margin: 12px 0; }
.red { color: #c0261b; font-weight: bold; }
.amber { color: #b86e00; font-weight: bold; }
.green { color: #1f8a3a; font-weight: bold; }
.blue { color: #1f5fc4; font-weight: bold; }
td.icon { width: 72px; text-align: center; background: #eef1f5; }
.small { font-size: 12px; color: #55606e; }
</style>)";

QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
               .arg(title) +
           QString::fromUtf8(kStyle) + QStringLiteral("\n</head>\n<body>\n") + body +
           QStringLiteral("\n</body>\n</html>\n");
}

QString carPage(const ExamCarPage &c, const QString &imagePath)
{
    const QString name = QString::fromUtf8(c.name);
    QString b;
    b += QStringLiteral("<h1>%1 — samochód egzaminacyjny</h1>\n").arg(name);
    b += QStringLiteral("<div class=\"car\"><img src=\"%1\" width=\"400\" height=\"200\" alt=\"%2\"></div>\n")
             .arg(imagePath, name);
    b += QStringLiteral("<p>%1 Samochody w ośrodkach egzaminowania różnią się rocznikiem i wersją wyposażenia, "
                        "dlatego poniżej opisujemy, czego szukać i co sprawdzić, a nie dokładne położenie każdego "
                        "przycisku. Najpewniej jest odbyć choć jedną jazdę szkoleniową w tym samym modelu.</p>\n")
             .arg(QString::fromUtf8(c.about));

    b += QStringLiteral(
        "<h2>Na początku egzaminu</h2>\n"
        "<p>Egzamin praktyczny zaczyna się od przygotowania do jazdy i sprawdzenia wybranych elementów samochodu, "
        "które odpowiadają za bezpieczeństwo. Egzaminator może poprosić o włączenie i sprawdzenie wybranych świateł, "
        "użycie sygnału dźwiękowego albo wskazanie i ocenę poziomu wybranego płynu w komorze silnika. Wykonaj to "
        "spokojnie i opowiedz, co sprawdzasz.</p>\n"
        "<p>Zanim ruszysz: ustaw fotel tak, aby swobodnie wciskać pedały do końca, ustaw zagłówek, lusterko "
        "wewnętrzne i lusterka zewnętrzne, zapnij pas bezpieczeństwa i upewnij się, że drzwi są zamknięte.</p>\n");

    b += QStringLiteral(
        "<h2>Światła — jak je włączyć i gdzie sprawdzić</h2>\n"
        "<p>Przełącznik świateł znajdziesz przy kierownicy: w jednych samochodach jest to obrotowy pierścień na "
        "dźwigni przy kolumnie kierownicy, w innych pokrętło na desce rozdzielczej obok kierownicy. Szukaj symboli "
        "świateł — takich samych jak na kontrolkach. Działanie świateł sprawdzasz, obchodząc samochód; świateł stopu "
        "i cofania nie zobaczysz z fotela, więc wykorzystaj odbicie w szybie lub ścianie albo pomoc drugiej osoby. "
        "Przed sprawdzaniem włącz zapłon.</p>\n"
        "<table>\n<tr><th>Światła</th><th>Jak włączyć</th><th>Gdzie sprawdzić</th><th>Kontrolka</th></tr>\n"
        "<tr><td>pozycyjne</td><td>pierwsze położenie przełącznika świateł</td><td>z przodu i z tyłu samochodu "
        "(także oświetlenie tablicy rejestracyjnej)</td><td>zwykle <span class=\"green\">zielona</span></td></tr>\n"
        "<tr><td>mijania</td><td>drugie położenie przełącznika świateł</td><td>z przodu (świecą też tylne światła "
        "pozycyjne)</td><td><span class=\"green\">zielona</span></td></tr>\n"
        "<tr><td>drogowe</td><td>przy włączonych światłach mijania przestaw dźwignię przy kierownicy; krótkie "
        "pociągnięcie dźwigni daje sygnał świetlny („mignięcie”)</td><td>z przodu</td><td><span "
        "class=\"blue\">niebieska</span></td></tr>\n"
        "<tr><td>przeciwmgłowe przednie (jeśli są)</td><td>osobny przełącznik lub pierścień z symbolem reflektora "
        "z falistą linią</td><td>z przodu, zwykle nisko w zderzaku</td><td><span "
        "class=\"green\">zielona</span></td></tr>\n"
        "<tr><td>przeciwmgłowe tylne</td><td>osobny przełącznik lub pierścień; zwykle działa tylko przy włączonych "
        "światłach mijania (lub przednich przeciwmgłowych)</td><td>z tyłu, jedna lub dwie mocne czerwone "
        "lampy</td><td><span class=\"amber\">żółta</span></td></tr>\n"
        "<tr><td>kierunkowskazy</td><td>dźwignia przy kolumnie kierownicy: w górę — prawy, w dół — lewy</td><td>z "
        "przodu, z boku i z tyłu; bardzo szybkie miganie kontrolki oznacza zwykle przepaloną żarówkę</td><td><span "
        "class=\"green\">zielone strzałki</span></td></tr>\n"
        "<tr><td>awaryjne</td><td>przycisk z czerwonym trójkątem, zwykle na środku deski rozdzielczej</td><td>migają "
        "wszystkie kierunkowskazy naraz</td><td>migają obie strzałki</td></tr>\n"
        "<tr><td>stopu</td><td>wciśnij pedał hamulca</td><td>z tyłu, także dodatkowe światło stopu "
        "wysoko</td><td>—</td></tr>\n"
        "<tr><td>cofania</td><td>włącz bieg wsteczny przy włączonym zapłonie i wciśniętym sprzęgle</td><td>z tyłu, "
        "białe światło</td><td>—</td></tr>\n"
        "</table>\n");

    b += QStringLiteral(
        "<h2>Przełączniki, które trzeba znać</h2>\n"
        "<table>\n<tr><th>Element</th><th>Czego szukać</th></tr>\n"
        "<tr><td>wycieraczki i spryskiwacze</td><td>dźwignia przy kolumnie kierownicy z symbolem wycieraczki; "
        "kolejne położenia to praca przerywana, wolna i szybka, a pociągnięcie dźwigni włącza spryskiwacz; tylna "
        "wycieraczka ma osobne położenie lub pierścień</td></tr>\n"
        "<tr><td>sygnał dźwiękowy</td><td>zwykle środkowa część koła kierownicy oznaczona symbolem trąbki; w "
        "niektórych starszych samochodach przycisk jest na końcu dźwigni przełącznika świateł</td></tr>\n"
        "<tr><td>ogrzewanie tylnej szyby</td><td>przycisk z symbolem prostokątnej szyby z falistymi strzałkami; po "
        "włączeniu świeci się lampka w przycisku</td></tr>\n"
        "<tr><td>nawiew na przednią szybę</td><td>pokrętło lub przycisk z symbolem zaokrąglonej szyby ze strzałkami; "
        "przydaje się, gdy szyby parują</td></tr>\n"
        "<tr><td>światła awaryjne</td><td>przycisk z czerwonym trójkątem</td></tr>\n"
        "<tr><td>hamulec postojowy</td><td>dźwignia między fotelami albo przycisk z literą P; przy zaciągniętym "
        "hamulcu świeci czerwona kontrolka</td></tr>\n"
        "<tr><td>dźwignia zmiany biegów</td><td>schemat biegów jest na gałce; sprawdź, jak włącza się bieg wsteczny "
        "(w wielu samochodach trzeba unieść pierścień pod gałką albo mocniej docisnąć dźwignię)</td></tr>\n"
        "</table>\n");

    b += QStringLiteral(
        "<h2>Pod maską: płyny</h2>\n"
        "<p>Maskę otwiera się dźwignią w kabinie (zwykle pod deską rozdzielczą), a potem zwalnia zaczep "
        "zabezpieczający pod przednią krawędzią maski. Jeśli maska nie ma siłowników, podeprzyj ją podpórką. Poziom "
        "płynów sprawdza się na samochodzie stojącym na równym podłożu, przy wyłączonym silniku.</p>\n"
        "<table>\n<tr><th>Płyn</th><th>Gdzie</th><th>Jak sprawdzić</th></tr>\n"
        "<tr><td>olej silnikowy</td><td>miarka (bagnet) z kolorowym uchwytem; korek wlewu oznaczony symbolem "
        "oliwiarki</td><td>kilka minut po wyłączeniu silnika wyjmij miarkę, wytrzyj ją, włóż do końca i wyjmij "
        "ponownie; ślad oleju powinien być między znakami MIN i MAX</td></tr>\n"
        "<tr><td>płyn chłodzący</td><td>przezroczysty zbiornik wyrównawczy z oznaczeniami MIN i MAX</td><td>na "
        "zimnym silniku poziom między MIN i MAX; <span class=\"red\">nie odkręcaj korka, gdy silnik jest gorący</span> "
        "— płyn jest pod ciśnieniem i może poparzyć</td></tr>\n"
        "<tr><td>płyn hamulcowy</td><td>mały zbiorniczek zwykle przy tylnej ścianie komory silnika, po stronie "
        "kierowcy, z oznaczeniami MIN i MAX</td><td>poziom między MIN i MAX; wyraźny spadek poziomu może oznaczać "
        "zużycie klocków albo nieszczelność — wtedy trzeba sprawdzić hamulce</td></tr>\n"
        "<tr><td>płyn do spryskiwaczy</td><td>zbiornik z korkiem oznaczonym symbolem szyby ze strumieniem "
        "płynu</td><td>zajrzyj do wlewu albo sprawdź działanie spryskiwacza; zimą używaj płynu "
        "niezamarzającego</td></tr>\n"
        "</table>\n");

    b += QStringLiteral(
        "<h2>Opony</h2>\n"
        "<p>Obejrzyj opony: czy nie mają przecięć i wybrzuszeń na bokach, czy bieżnik nie jest zużyty — jego "
        "głębokość nie może być mniejsza niż 1,6 mm (pokazują to wskaźniki zużycia TWI w rowkach bieżnika). "
        "Właściwe ciśnienie podaje tabliczka producenta, zwykle umieszczona na słupku drzwi kierowcy lub na klapce "
        "wlewu paliwa; ciśnienie sprawdza się na zimnych oponach.</p>\n");

    b += QStringLiteral("<div class=\"tip\">Przed egzaminem przejrzyj też stronę o kontrolkach — w czasie jazdy "
                        "egzaminator może zapytać, co oznacza zapalona lampka na desce rozdzielczej.</div>\n");
    return page(QStringLiteral("%1 — samochód egzaminacyjny").arg(name), b);
}

QString tellTalePage(MediaRegistry &media)
{
    QString b;
    b += QStringLiteral("<h1>Kontrolki na desce rozdzielczej</h1>\n");
    b += QStringLiteral(
        "<p>Kontrolki informują o działaniu urządzeń samochodu i o usterkach. Wygląd symboli może się nieco różnić "
        "między samochodami, ale ich barwa zawsze podpowiada, jak pilna jest sprawa:</p>\n"
        "<table>\n<tr><th>Barwa</th><th>Znaczenie</th></tr>\n"
        "<tr><td><span class=\"red\">czerwona</span></td><td>niebezpieczeństwo lub poważna usterka — zatrzymaj się "
        "w bezpiecznym miejscu albo nie ruszaj, dopóki nie usuniesz przyczyny</td></tr>\n"
        "<tr><td><span class=\"amber\">żółta (pomarańczowa)</span></td><td>ostrzeżenie — usterka lub stan, który "
        "trzeba wkrótce sprawdzić; jedź ostrożnie</td></tr>\n"
        "<tr><td><span class=\"green\">zielona</span> i <span class=\"blue\">niebieska</span></td><td>informacja — "
        "urządzenie jest włączone i działa</td></tr>\n"
        "</table>\n"
        "<p>Po włączeniu zapłonu większość kontrolek zapala się na chwilę — to sprawdzenie żarówek i układów. Po "
        "uruchomieniu silnika kontrolki ostrzegawcze powinny zgasnąć.</p>\n");
    b += QStringLiteral("<h2>Symbole</h2>\n<table>\n<tr><th>Symbol</th><th>Nazwa i barwa</th><th>Co oznacza</th>"
                        "<th>Co robisz</th></tr>\n");
    for (const TellTaleRow &row : kTellTales) {
        const QString name = QString::fromUtf8(row.name);
        const QString path =
            media.artwork(QStringLiteral("kontrolki/%1.png").arg(name), QSize(64, 64),
                          [name](QPainter &p, const QSize &s) { vehicledraw::drawTellTale(p, s, name); });
        b += QStringLiteral("<tr><td class=\"icon\"><img src=\"%1\" width=\"64\" height=\"64\" alt=\"%2\"></td>"
                            "<td><b>%2</b><br><span class=\"%3\">%4</span></td><td>%5</td><td>%6</td></tr>\n")
                 .arg(path, QString::fromUtf8(row.title), QString::fromUtf8(row.colourClass),
                      QString::fromUtf8(row.colour), QString::fromUtf8(row.meaning), QString::fromUtf8(row.action));
    }
    b += QStringLiteral("</table>\n");
    b += QStringLiteral(
        "<div class=\"warn\">Czerwona kontrolka ciśnienia oleju, temperatury cieczy chłodzącej albo układu "
        "hamulcowego, która zapala się w czasie jazdy, oznacza, że trzeba bezpiecznie zatrzymać samochód. Dalsza "
        "jazda grozi uszkodzeniem silnika albo utratą skuteczności hamulców.</div>\n"
        "<p class=\"small\">Dokładne znaczenie kontrolek w danym samochodzie podaje jego instrukcja obsługi.</p>\n");
    return page(QStringLiteral("Kontrolki na desce rozdzielczej"), b);
}

void vehiclePages(ContentParts &parts, MediaRegistry &media)
{
    for (const ExamCarPage &c : kCars) {
        const vehicledraw::ExamCar car = c.car;
        const QString image =
            media.artwork(QString::fromUtf8(c.image), QSize(400, 200),
                          [car](QPainter &p, const QSize &s) { vehicledraw::drawExamCar(p, s, car); });
        parts.pages << PageFile{QString::fromUtf8(c.file), carPage(c, image)};
    }
    parts.pages << PageFile{QStringLiteral("kontrolki.htm"), tellTalePage(media)};
}

} // namespace

KWERDAL_CONTENT_PART("42-strony-pojazdy", vehiclePages);
