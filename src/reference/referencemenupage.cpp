/*
 * Implements the shared base of the reference menus. kEntries maps each button number to its
 * caption, hover text, page file, picture and browser, and the grid functions place buttons and
 * captions on a page of fixed size. Derived pages add buttons by number and call open. open finds
 * the browser page through a member pointer into ReferenceBrowsers only when a button is clicked,
 * so those pages may be filled in later. Hover texts come from an event filter that runs the enter
 * and leave actions registered for each button.
 */
#include "reference/referencemenupage.h"

#include "reference/referencebrowserpage.h"
#include "ui/artwork.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "ui/webviews.h"
#include "widgets/captionlabel.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QEvent>

namespace {

struct ReferenceEntry
{
    const char *caption;
    const char *hover; // none on the rules page
    const char *file;  // in the media folder
    const char *picture;
    // A member pointer, so one table row can name which of the three browser pages to use without
    // that page existing yet.
    QWidget *ReferenceBrowsers::*browserPage;
    const char *browser;
};

// Indexed by the button's number; the speed limits are a sign matter and open beside the signs.
const ReferenceEntry kEntries[] = {
    {},
    {"Ostrzegawcze", "Znaki ostrzegawcze", "ostrzegawcze.htm", "grupa_ostrzegawcze.png", &ReferenceBrowsers::signs,
     "WebBrowser1"},
    {"Zakazu", "Znaki zakazu", "zakazu.htm", "grupa_zakazu.png", &ReferenceBrowsers::signs, "WebBrowser1"},
    {"Nakazu", "Znaki nakazu", "nakazu.htm", "grupa_nakazu.png", &ReferenceBrowsers::signs, "WebBrowser1"},
    {"Informacyjne", "Znaki informacyjne", "informacyjne.htm", "grupa_informacyjne.png", &ReferenceBrowsers::signs,
     "WebBrowser1"},
    {"Kierunku", "Znaki kierunku", "kierunku.htm", "grupa_kierunku.png", &ReferenceBrowsers::signs, "WebBrowser1"},
    {"Uzupełniające", "Znaki uzupełniające", "uzupelniajace.htm", "grupa_uzupelniajace.png", &ReferenceBrowsers::signs,
     "WebBrowser1"},
    {"Tabliczki", "Tabliczki do znaków", "tabliczki.htm", "grupa_tabliczki.png", &ReferenceBrowsers::signs,
     "WebBrowser1"},
    {"Dodatkowe", "Znaki dodatkowe", "dodatkowe.htm", "grupa_dodatkowe.png", &ReferenceBrowsers::signs, "WebBrowser1"},
    {"Poziome", "Znaki poziome", "poziome.htm", "grupa_poziome.png", &ReferenceBrowsers::signs, "WebBrowser1"},
    {"Świetlne", "Sygnały świetlne", "swietlne.htm", "grupa_swietlne.png", &ReferenceBrowsers::signs, "WebBrowser1"},
    {"Toyota Yaris", "Toyota Yaris", "yaris.htm", "pojazd_yaris.png", &ReferenceBrowsers::vehicles, "WebBrowser2"},
    {"Renault Clio", "Renault Clio", "clio.htm", "pojazd_clio.png", &ReferenceBrowsers::vehicles, "WebBrowser2"},
    {"Fiat Punto", "Fiat Grande Punto", "grandepunto.htm", "pojazd_grandepunto.png", &ReferenceBrowsers::vehicles,
     "WebBrowser2"},
    {"Nissan Micra", "Nissan Micra", "micra.htm", "pojazd_micra.png", &ReferenceBrowsers::vehicles, "WebBrowser2"},
    {"Skoda Fabia", "Skoda Fabia", "fabia.htm", "pojazd_fabia.png", &ReferenceBrowsers::vehicles, "WebBrowser2"},
    {"Kontrolki samochodowe", "Kontrolki samochodowe", "kontrolki.htm", "pojazd_kontrolki.png",
     &ReferenceBrowsers::vehicles, "WebBrowser2"},
    {"Kodeks drogowy", nullptr, "kodeks.html", "przepisy_kodeks.png", &ReferenceBrowsers::rules, "WebBrowser3"},
    {"Kierowanie ruchem", nullptr, "kierowanie-ruchem.htm", "przepisy_kierowanie.png", &ReferenceBrowsers::rules,
     "WebBrowser3"},
    {"Dozwolone prędkości", nullptr, "predkosci.htm", "przepisy_predkosci.png", &ReferenceBrowsers::signs,
     "WebBrowser1"},
    {"Taryfikator mandatów", nullptr, "taryfmand.htm", "przepisy_mandaty.png", &ReferenceBrowsers::rules,
     "WebBrowser3"},
    {"Punkty karne", nullptr, "taryfpkt.htm", "przepisy_punkty.png", &ReferenceBrowsers::rules, "WebBrowser3"},
};

// The page is 939 by 650; buttons are squares of 150 with gaps of 28, and a caption is 64 high
// with two gaps under it.
constexpr int kPageWidth = 939;
constexpr int kPageHeight = 650;
constexpr int kButtonSize = 150;
constexpr int kGap = 28;
constexpr int kCaptionHeight = 64;

} // namespace

// With 5 columns, (939 − 750 − 112) / 2 = 38, the integer division dropping the half; with 3
// columns it is 216.
int ReferenceMenuPage::gridLeft(int columns)
{
    return (kPageWidth - columns * kButtonSize - (columns - 1) * kGap) / 2;
}

// The caption and the buttons under it stand together in the middle of the page.
int ReferenceMenuPage::gridTopUnderCaption(int rows)
{
    // For 2 rows, 64 + 56 + 300 + 28 = 448, and (650 − 448) / 2 + 120 puts the first row at 221
    // and the caption's top at 101.
    const int block = kCaptionHeight + kGap * 2 + rows * kButtonSize + (rows - 1) * kGap;
    return (kPageHeight - block) / 2 + kCaptionHeight + kGap * 2;
}

int ReferenceMenuPage::singleRowTop()
{
    // (650 − 150) / 2 = 250.
    return (kPageHeight - kButtonSize) / 2;
}

ReferenceMenuPage::ReferenceMenuPage(const PageContext &context, const ReferenceBrowsers &browsers,
                                     const char *pageName)
    : m_context(context)
    , m_browsers(browsers)
{
    setObjectName(QLatin1String(pageName));
}

PictureButton *ReferenceMenuPage::addButton(int number, int cell, int columns, int top)
{
    // The number indexes kEntries directly, so it must be from 1 to 21; row 0 is an empty
    // placeholder.
    const ReferenceEntry &entry = kEntries[number];
    auto *button = new PictureButton(this);
    button->setObjectName(QStringLiteral("AdvSmoothButton%1").arg(number));
    button->setText(QString::fromUtf8(entry.caption));
    button->setFont(georgia(17));
    button->setColor(Palette::skyBlue());
    button->setPicture(artworkPath(QLatin1String(entry.picture)));
    // Cell 7 of a 5-column grid at top 221 lands at x 38 + 2 × 178 = 394 and y 221 + 178 = 399.
    button->setGeometry(gridLeft(columns) + (cell % columns) * (kButtonSize + kGap),
                        top + (cell / columns) * (kButtonSize + kGap), kButtonSize, kButtonSize);
    return button;
}

CaptionLabel *ReferenceMenuPage::addCaption(const char *name, const QString &text, int left, int gridTop)
{
    auto *label = new CaptionLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setFont(georgia(34));
    label->setText(text);
    // The label sits two gaps and its own height above gridTop and reaches from left to the page's
    // right edge, 901 wide when left is 38.
    label->setGeometry(left, gridTop - kGap * 2 - kCaptionHeight, kPageWidth - left, kCaptionHeight);
    return label;
}

void ReferenceMenuPage::onHover(QWidget *button, std::function<void()> enter, std::function<void()> leave)
{
    // A second call for the same button replaces its pair, so only the last enter and leave
    // actions run.
    m_hover.insert(button, {std::move(enter), std::move(leave)});
    button->installEventFilter(this);
}

bool ReferenceMenuPage::eventFilter(QObject *watched, QEvent *event)
{
    const auto hover = m_hover.constFind(watched);
    if (hover != m_hover.constEnd()) {
        if (event->type() == QEvent::Enter)
            hover->first();
        else if (event->type() == QEvent::Leave)
            hover->second();
    }
    // The base call lets the event go on to the button; the hover actions only watch it.
    return QWidget::eventFilter(watched, event);
}

void ReferenceMenuPage::open(int number)
{
    const ReferenceEntry &entry = kEntries[number];
    // The browser pages may be built after this menu, so they are looked up only now. Nothing is
    // checked first: a missing file gets the browser's own not-found page.
    QWidget *page = m_browsers.*entry.browserPage;
    // Repeated opens on one browser reuse the view made on the first one.
    QWidget *browser = referenceBrowser(page, entry.browser);
    webViews().load(browser, referencePageUrl(QDir::currentPath(), QLatin1String(entry.file)));
    m_context.showPage(page);
}

QString ReferenceMenuPage::hoverText(int number)
{
    // Rules entries have no hover text, so they give an empty string.
    return QString::fromUtf8(kEntries[number].hover);
}
