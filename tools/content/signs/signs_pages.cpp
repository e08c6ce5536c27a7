// The reference pages of the signs: one page a group, each sign with its picture, code, name and
// what it means, all taken from the catalogue so that the pages and the questions never disagree.

#include "content.h"
#include "signs/signs_catalogue.h"
#include "signs/signs_internal.h"

#include <QPainter>

namespace {

struct GroupPage
{
    SignGroup group;
    const char *file;
    const char *title;
    const char *introduction; // HTML paragraphs
};

const GroupPage kPages[] = {
    {SignGroup::Ostrzegawcze, "ostrzegawcze.htm", "Znaki ostrzegawcze",
     "<p>Znaki ostrzegawcze uprzedzają o miejscach, w których trzeba zachować szczególną ostrożność. Mają kształt "
     "trójkąta równobocznego z czerwoną obwódką, żółtym tłem i czarnym rysunkiem. Jedynym znakiem ostrzegawczym "
     "ustawionym wierzchołkiem w dół jest znak A-7 „ustąp pierwszeństwa”.</p>"
     "<p>Poza obszarem zabudowanym znak ostrzegawczy stoi zwykle 150–300 m przed miejscem niebezpiecznym, w obszarze "
     "zabudowanym – bliżej. Jeżeli odległość jest inna, podaje ją tabliczka pod znakiem. Widząc znak ostrzegawczy, "
     "dostosuj prędkość i sposób jazdy do niebezpieczeństwa, które zapowiada.</p>"},
    {SignGroup::Zakazu, "zakazu.htm", "Znaki zakazu",
     "<p>Znaki zakazu są okrągłe, z czerwoną obwódką. Większość ma białe tło i czarny rysunek; zakazy postoju i "
     "zatrzymywania się mają tło niebieskie. Inny kształt mają tylko ośmiokątny znak B-20 „stop” oraz prostokątne "
     "znaki stref B-39 i B-43.</p>"
     "<p>Zakaz obowiązuje od miejsca, w którym stoi znak. Zakazy wyprzedzania, używania sygnałów dźwiękowych i "
     "ograniczenie prędkości, jeżeli nie zostaną odwołane wcześniej, obowiązują do najbliższego skrzyżowania. Znak "
     "zakazu umieszczony pod znakiem D-42 „obszar zabudowany” obowiązuje na całym obszarze zabudowanym. Znaki "
     "odwołujące zakaz są białe, z szarym rysunkiem przekreślonym czarnymi paskami.</p>"},
    {SignGroup::Nakazu, "nakazu.htm", "Znaki nakazu",
     "<p>Znaki nakazu są okrągłe, mają niebieskie tło i biały rysunek. Nakazują określony sposób jazdy – kierunek, "
     "stronę, z której omija się przeszkodę, najmniejszą dopuszczalną prędkość – albo wyznaczają drogę przeznaczoną "
     "dla pieszych lub rowerzystów.</p>"
     "<p>Znak odwołujący nakaz ma ten sam rysunek, przekreślony czerwoną kreską.</p>"},
    {SignGroup::Informacyjne, "informacyjne.htm", "Znaki informacyjne",
     "<p>Znaki informacyjne mówią o rodzaju drogi, o zasadach, które na niej obowiązują, i o obiektach przy drodze. "
     "Najczęściej są kwadratowe lub prostokątne, z niebieskim tłem. Wyróżniają się znak D-1 „droga z "
     "pierwszeństwem” – kwadrat ustawiony na wierzchołku, z żółtym polem – oraz białe znaki obszaru zabudowanego "
     "D-42 i D-43.</p>"
     "<p>Wiele z nich zmienia zasady jazdy: droga z pierwszeństwem, droga jednokierunkowa, strefa zamieszkania, "
     "obszar zabudowany, autostrada czy droga ekspresowa. Znak oznaczający koniec ma ten sam rysunek, przekreślony "
     "czerwoną kreską.</p>"},
    {SignGroup::Kierunku, "kierunku.htm", "Znaki kierunku i miejscowości",
     "<p>Znaki kierunku i miejscowości pomagają dotrzeć do celu: zapowiadają skrzyżowania, wskazują kierunki i "
     "odległości do miejscowości oraz numery dróg, oznaczają początek i koniec miejscowości. Na drogach krajowych "
     "mają zielone tło.</p>"
     "<p>Pamiętaj: zielona tablica z nazwą miejscowości nie oznacza obszaru zabudowanego. Ten zaczyna się dopiero "
     "przy białym znaku D-42.</p>"},
    {SignGroup::Uzupelniajace, "uzupelniajace.htm", "Znaki uzupełniające",
     "<p>Znaki uzupełniające podają dodatkowe informacje: uprzedzają o zakazach i niebezpieczeństwach dalej lub za "
     "skrzyżowaniem, wskazują objazdy i sposób jazdy oraz kierunki, w których wolno jechać z poszczególnych pasów "
     "ruchu. Większość ma niebieskie tło, znaki objazdów – żółte.</p>"},
    {SignGroup::Tabliczki, "tabliczki.htm", "Tabliczki do znaków drogowych",
     "<p>Tabliczki umieszcza się pod znakami. Uzupełniają ich treść: podają odległość do miejsca niebezpiecznego, "
     "długość odcinka, na którym obowiązuje zakaz, przebieg drogi z pierwszeństwem albo początek i koniec zakazu "
     "postoju.</p>"
     "<p>Tło tabliczki odpowiada tłu znaku, pod którym wisi: pod znakiem ostrzegawczym jest żółte, pod znakiem "
     "zakazu – białe. Tabliczka obowiązuje razem ze swoim znakiem.</p>"},
    {SignGroup::Dodatkowe, "dodatkowe.htm", "Znaki dodatkowe przed przejazdami kolejowymi",
     "<p>Znaki dodatkowe przed przejazdami kolejowymi pomagają ocenić, jak daleko jest przejazd, i wyznaczają "
     "miejsce zatrzymania. Słupki wskaźnikowe z czerwonymi kreskami stoją kolejno: z trzema kreskami pod znakiem "
     "A-9 lub A-10, z dwiema i z jedną coraz bliżej przejazdu. Kreski opadają w stronę jezdni.</p>"
     "<p>Krzyż św. Andrzeja stoi bezpośrednio przed przejazdem bez zapór lub z półzaporami. Gdy nadjeżdża pociąg, "
     "zatrzymujesz się przed nim.</p>"},
    {SignGroup::Poziome, "poziome.htm", "Znaki poziome",
     "<p>Znaki poziome są namalowane na nawierzchni: to linie, strzałki, napisy i symbole. Zwykle są białe. Żółte "
     "znaki poziome stosuje się czasowo, np. przy robotach drogowych; jeżeli wskazują inny sposób jazdy niż białe, "
     "obowiązują żółte.</p>"
     "<p>Linii ciągłej nie wolno przekraczać ani na nią najeżdżać. Linię przerywaną wolno przekroczyć, zachowując "
     "ostrożność.</p>"},
    {SignGroup::Swietlne, "swietlne.htm", "Sygnały świetlne",
     "<p>Sygnały świetlne dla kierujących nadaje sygnalizator z trzema komorami: czerwoną u góry, żółtą pośrodku i "
     "zieloną na dole. Sygnały zmieniają się w kolejności: czerwony, czerwony z żółtym, zielony, żółty, "
     "czerwony.</p>"
     "<p>Sygnały świetlne są ważniejsze od znaków określających pierwszeństwo, a polecenia osoby kierującej ruchem – "
     "ważniejsze od sygnałów świetlnych.</p>"},
};

const char kStyle[] = "body{font-family:'DejaVu Sans',Arial,sans-serif;margin:0;padding:16px 24px;color:#1d1d1d;"
                      "background:#fbfbf8}"
                      "h1{font-size:22px;margin:0 0 10px;padding-bottom:6px;border-bottom:3px solid #c8102e}"
                      "p{font-size:14px;line-height:1.45;margin:6px 0}"
                      ".wstep{max-width:760px;margin-bottom:14px}"
                      "table{border-collapse:collapse;width:100%;max-width:860px}"
                      "td{vertical-align:top;padding:8px;border-top:1px solid #d8d8d2}"
                      "td.obraz{width:130px;text-align:center}"
                      "h2{font-size:15px;margin:0 0 4px}"
                      ".kod{display:inline-block;min-width:58px;color:#ffffff;background:#33475b;border-radius:3px;"
                      "padding:1px 6px;margin-right:6px;font-size:13px;text-align:center}"
                      ".uwaga{color:#4a4a4a;font-size:13px}";

QString subjectWord(SignGroup group)
{
    switch (group) {
    case SignGroup::Tabliczki:
        return QStringLiteral("Tabliczka");
    case SignGroup::Swietlne:
        return QStringLiteral("Sygnalizator");
    default:
        return QStringLiteral("Znak");
    }
}

QString signRowHtml(const SignEntry &row, MediaRegistry &media)
{
    const QString code = QString::fromUtf8(row.code);
    const QString src = media.artwork(QStringLiteral("znaki/%1.png").arg(signFileStem(code)), QSize(120, 120),
                                      [code](QPainter &p, const QSize &size) {
                                          drawRoadSign(p, QRectF(4, 4, size.width() - 8, size.height() - 8), code);
                                      });
    QString html =
        QStringLiteral("<tr><td class=\"obraz\"><img src=\"%1\" width=\"120\" height=\"120\" alt=\"%2\"></td>"
                       "<td><h2><span class=\"kod\">%2</span>&nbsp; %3</h2><p>%4 %5.</p>")
            .arg(src, code, QString::fromUtf8(row.name).toHtmlEscaped(), subjectWord(row.group),
                 QString::fromUtf8(row.meaning).toHtmlEscaped());
    const QString note = QString::fromUtf8(row.note);
    if (!note.isEmpty())
        html += QStringLiteral("<p class=\"uwaga\">%1</p>").arg(note.toHtmlEscaped());
    return html + QStringLiteral("</td></tr>\n");
}

// The signal page also shows what each light of the ordinary signal means.
QString signalStatesHtml(MediaRegistry &media)
{
    struct State
    {
        const char *file;
        int lamps;
        const char *name;
        const char *meaning;
    };
    const State states[] = {
        {"czerwony", LampRed, "Sygnał czerwony", "Zakaz wjazdu za sygnalizator."},
        {"czerwony_zolty", LampRed | LampYellow, "Sygnał czerwony i żółty jednocześnie",
         "Nadal zakaz wjazdu za sygnalizator; za chwilę zapali się sygnał zielony."},
        {"zielony", LampGreen, "Sygnał zielony",
         "Zezwolenie na wjazd za sygnalizator, o ile zdążysz opuścić skrzyżowanie i nie utrudnisz ruchu pieszym ani "
         "rowerzystom. Skręcając, ustępujesz pierwszeństwa pieszym i rowerzystom na drodze, w którą wjeżdżasz."},
        {"zolty", LampYellow, "Sygnał żółty",
         "Zakaz wjazdu za sygnalizator, chyba że pojazd jest już tak blisko, że nie da się go zatrzymać bez "
         "gwałtownego hamowania; za chwilę zapali się sygnał czerwony."},
        {"zolty_migajacy", LampYellowFlashing, "Sygnał żółty migający",
         "Ostrzega o niebezpieczeństwie i nakazuje zachować szczególną ostrożność; pierwszeństwo wynika wtedy ze "
         "znaków i ogólnych zasad."},
        {"czerwony_strzalka", LampRed | LampGreenArrowRight, "Sygnał czerwony z zieloną strzałką",
         "Wolno skręcić we wskazanym kierunku, ale dopiero po zatrzymaniu się przed sygnalizatorem i tylko wtedy, "
         "gdy nie utrudni się ruchu innym."},
    };
    QString html = QStringLiteral("<h1>Znaczenie sygnałów</h1><table>\n");
    for (const State &s : states) {
        const int lamps = s.lamps;
        const QString src = media.artwork(QStringLiteral("znaki/sygnal_%1.png").arg(QLatin1String(s.file)),
                                          QSize(120, 120), [lamps](QPainter &p, const QSize &size) {
                                              p.translate(4, 4);
                                              p.scale((size.width() - 8) / 100.0, (size.height() - 8) / 100.0);
                                              drawVehicleSignal(p, lamps);
                                          });
        html += QStringLiteral("<tr><td class=\"obraz\"><img src=\"%1\" width=\"120\" height=\"120\" alt=\"%2\"></td>"
                               "<td><h2>%2</h2><p>%3</p></td></tr>\n")
                    .arg(src, QString::fromUtf8(s.name), QString::fromUtf8(s.meaning));
    }
    return html + QStringLiteral("</table>\n");
}

QString pageHtml(const GroupPage &page, MediaRegistry &media)
{
    const QString title = QString::fromUtf8(page.title);
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\"><head><meta charset=\"utf-8\"><title>%1</title>"
                                  "<style>%2</style></head><body>\n<h1>%1</h1>\n<div class=\"wstep\">%3</div>\n")
                       .arg(title, QLatin1String(kStyle), QString::fromUtf8(page.introduction));
    html += QStringLiteral("<table>\n");
    for (const SignEntry &row : signRows())
        if (row.group == page.group)
            html += signRowHtml(row, media);
    html += QStringLiteral("</table>\n");
    if (page.group == SignGroup::Swietlne)
        html += signalStatesHtml(media);
    return html + QStringLiteral("</body></html>\n");
}

void signPages(ContentParts &parts, MediaRegistry &media)
{
    for (const GroupPage &page : kPages)
        parts.pages.append({QString::fromLatin1(page.file), pageHtml(page, media)});
}

} // namespace

KWERDAL_CONTENT_PART("40-strony-znaki", signPages);
