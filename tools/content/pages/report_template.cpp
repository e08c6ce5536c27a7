// The report of a test, userdata/testy.rav: an HTML page that the report window fills by putting
// the HTML-escaped value of each parameter in place of its {{name}}, then prints or saves. It is
// laid out for one A4 page and uses only what Qt's rich text understands: tables with border,
// cellpadding and cellspacing, <font>, <b>, and simple CSS (sizes, colours, alignment).

#include "content.h"

namespace {

const int kSlots = 32;
const int kBasicSlots = 20;

QString row(int slot)
{
    // every other row lightly shaded, so that a line is easy to follow across the four columns
    const QString shade = slot % 2 ? QStringLiteral("#ffffff") : QStringLiteral("#eef4f9");
    return QStringLiteral("<tr bgcolor=\"%1\">"
                          "<td align=\"center\"><b>%2</b></td>"
                          "<td align=\"center\">{{pnr%2}}</td>"
                          "<td align=\"center\">{{prawodp%2}}</td>"
                          "<td align=\"center\">{{odp%2}}</td>"
                          "</tr>\n")
        .arg(shade)
        .arg(slot);
}

QString slotTable(int first, int last)
{
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\" "
                                  "style=\"border-color: #9db3c8; border-style: solid;\">\n"
                                  "<tr bgcolor=\"#16427a\">"
                                  "<th width=\"12%\"><font color=\"#ffffff\">Nr</font></th>"
                                  "<th width=\"25%\"><font color=\"#ffffff\">Pytanie</font></th>"
                                  "<th width=\"33%\"><font color=\"#ffffff\">Prawidłowa</font></th>"
                                  "<th width=\"30%\"><font color=\"#ffffff\">Udzielona</font></th>"
                                  "</tr>\n");
    for (int slot = first; slot <= last; ++slot)
        html += row(slot);
    html += QStringLiteral("</table>\n");
    return html;
}

QString reportTemplate()
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
        "<html>\n<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
        "<title>Raport z testu — Kwerdal</title>\n"
        "<style type=\"text/css\">\n"
        "body { font-family: 'DejaVu Sans', 'Liberation Sans', Arial, sans-serif; font-size: 10pt; color: #1e2838; }\n"
        "td { font-size: 11pt; }\n"
        "th { font-size: 9pt; }\n"
        ".naglowek { font-size: 20pt; font-weight: bold; color: #16427a; }\n"
        ".podtytul { font-size: 11pt; color: #1c7680; }\n"
        ".opis { font-size: 9pt; color: #4a5566; }\n"
        ".wynik { font-size: 12pt; font-weight: bold; color: #16427a; }\n"
        ".stopka { font-size: 8pt; color: #5a6576; }\n"
        "</style>\n"
        "</head>\n<body>\n");

    // the heading on a pale band
    html +=
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"8\" bgcolor=\"#e6f0f8\">\n"
                       "<tr><td>"
                       "<span class=\"naglowek\">Raport z testu — Kwerdal</span><br>"
                       "<span class=\"podtytul\">program do nauki testów na prawo jazdy</span>"
                       "</td></tr>\n"
                       "</table>\n");

    // what was tested, when, and how it went
    html += QStringLiteral("<p></p>\n"
                           "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"4\">\n"
                           "<tr>"
                           "<td width=\"16%\"><b>Kategoria:</b></td><td width=\"26%\">{{kategoria}}</td>"
                           "<td width=\"22%\"><b>Data i godzina:</b></td><td width=\"36%\">{{czas}}</td>"
                           "</tr>\n"
                           "<tr>"
                           "<td><b>Wynik:</b></td><td><span class=\"wynik\">{{wynik}}</span></td>"
                           "<td><b>Punkty:</b></td><td>{{punktow}}</td>"
                           "</tr>\n"
                           "</table>\n");

    html += QStringLiteral("<p class=\"opis\">Pytania 1–%1 to pytania podstawowe (odpowiedzi T – tak, N – nie), "
                           "pytania %2–%3 to pytania kategorii z trzema odpowiedziami (A, B, C). Puste pole w kolumnie "
                           "„Udzielona” oznacza pytanie bez odpowiedzi.</p>\n")
                .arg(kBasicSlots)
                .arg(kBasicSlots + 1)
                .arg(kSlots);

    // the 32 questions in two blocks of 16 side by side
    html += QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\n<tr>\n"
                           "<td width=\"49%\" valign=\"top\">\n");
    html += slotTable(1, kSlots / 2);
    html += QStringLiteral("</td>\n<td width=\"2%\"></td>\n<td width=\"49%\" valign=\"top\">\n");
    html += slotTable(kSlots / 2 + 1, kSlots);
    html += QStringLiteral("</td>\n</tr>\n</table>\n");

    html += QStringLiteral(
        "<p></p>\n"
        "<hr>\n"
        "<p class=\"stopka\">Test złożony z pytań przykładowych programu Kwerdal, nie pochodzących z oficjalnej bazy "
        "pytań egzaminacyjnych. Wynik ma charakter wyłącznie szkoleniowy.</p>\n"
        "</body>\n</html>\n");
    return html;
}

void reportTemplatePart(ContentParts &parts, MediaRegistry &media)
{
    Q_UNUSED(media);
    parts.reportTemplate = reportTemplate();
}

} // namespace

KWERDAL_CONTENT_PART("51-szablon-raportu", reportTemplatePart);
