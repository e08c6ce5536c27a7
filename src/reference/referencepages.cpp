/*
 * Builds the three reference menus (signs, vehicles and rules) on a shared base, plus the pages
 * holding their web browsers. Each button's number indexes kEntries, which gives its caption,
 * picture, page file and browser. open looks the browser page up through a member pointer into
 * ReferenceBrowsers at click time, then finds the QWebEngineView by the name createBrowserPage
 * gave it. The sign and vehicle menus also show a button's hover text in their caption while the
 * pointer is over it, and a resting text after it leaves.
 */
#include "reference/referencepages.h"

#include "core/localfileurl.h"
#include "reference/localonlypage.h"
#include "ui/artwork.h"
#include "ui/handlers.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/captionlabel.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// One row per button; the file is resolved under the media folder by referencePageUrl, the picture
// by artworkPath.
struct ReferenceEntry
{
    const char *caption;
    const char *hover; // none on the rules page
    const char *file;  // in the media folder
    const char *picture;
    // Picks one of the three page fields of ReferenceBrowsers, read only when the button is
    // clicked.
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

// The captions that the sign and vehicle menus show while no button is under the pointer.
const char kSignsAtRest[] = "Wybierz grupę znaków...";
const char kVehiclesAtRest[] = "Wybierz pojazd egzaminacyjny";

// A 939 by 650 page with 150-square buttons, 28 gaps and a 64-high caption; the grid functions
// below derive every position from these.
constexpr int kPageWidth = 939;
constexpr int kPageHeight = 650;
constexpr int kButtonSize = 150;
constexpr int kGap = 28;
constexpr int kCaptionHeight = 64;

// Centres a row: 5 columns give (939 − 750 − 112) / 2 = 38 and 3 columns give (939 − 450 − 56) / 2
// = 216, the integer division dropping the half.
int gridLeft(int columns)
{
    return (kPageWidth - columns * kButtonSize - (columns - 1) * kGap) / 2;
}

// The caption and the buttons under it stand together in the middle of the page.
int gridTopUnderCaption(int rows)
{
    // With 2 rows the caption and grid are 448 high; (650 − 448) / 2 = 101 is the caption's top,
    // and 101 + 120 = 221 is the first row's.
    const int block = kCaptionHeight + kGap * 2 + rows * kButtonSize + (rows - 1) * kGap;
    return (kPageHeight - block) / 2 + kCaptionHeight + kGap * 2;
}

} // namespace

ReferenceMenuPage::ReferenceMenuPage(const PageContext &context, const ReferenceBrowsers &browsers,
                                     const char *pageName)
    : m_context(context)
    , m_browsers(browsers)
{
    setObjectName(QLatin1String(pageName));
}

PictureButton *ReferenceMenuPage::addButton(int number, int cell, int columns, int top)
{
    // The number must be from 1 to 21; the empty row 0 keeps the button numbers and the indexes
    // the same.
    const ReferenceEntry &entry = kEntries[number];
    auto *button = new PictureButton(this);
    // Buttons are named after their number, AdvSmoothButton1 to AdvSmoothButton21.
    button->setObjectName(QStringLiteral("AdvSmoothButton%1").arg(number));
    button->setText(QString::fromUtf8(entry.caption));
    button->setFont(georgia(17));
    button->setColor(Palette::skyBlue());
    button->setPicture(artworkPath(QLatin1String(entry.picture)));
    // Cells count row by row: in the 3-column vehicle grid, cell 4 is column 1 of row 1, at x 216
    // + 178 = 394 and y 221 + 178 = 399.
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
    // The top is gridTop less two gaps and the label's height, 221 − 56 − 64 = 101 for the two-row
    // menus; the label runs to the page's right edge.
    label->setGeometry(left, gridTop - kGap * 2 - kCaptionHeight, kPageWidth - left, kCaptionHeight);
    return label;
}

void ReferenceMenuPage::onHover(QWidget *button, std::function<void()> enter, std::function<void()> leave)
{
    // A second call for the same button replaces its pair in the hash.
    m_hover.insert(button, {std::move(enter), std::move(leave)});
    button->installEventFilter(this);
}

bool ReferenceMenuPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only buttons registered through onHover are in the hash; other watched objects pass through
    // untouched.
    const auto hover = m_hover.constFind(watched);
    if (hover != m_hover.constEnd()) {
        if (event->type() == QEvent::Enter)
            hover->first();
        else if (event->type() == QEvent::Leave)
            hover->second();
    }
    // The base call's result is returned, so the hover actions watch the event without stopping
    // it.
    return QWidget::eventFilter(watched, event);
}

void ReferenceMenuPage::open(int number)
{
    const ReferenceEntry &entry = kEntries[number];
    // The browser pages may be built after this menu, so they are looked up only now. Nothing is
    // checked first: a missing file gets the browser's own not-found page.
    QWidget *page = m_browsers.*entry.browserPage;
    // Searched by the entry's browser name among all of the page's descendants, the name
    // createBrowserPage gave the view.
    auto *browser = page->findChild<QWebEngineView *>(QLatin1String(entry.browser));
    // The installation folder is taken to be the current directory.
    browser->load(referencePageUrl(QDir::currentPath(), QLatin1String(entry.file)));
    m_context.showPage(page);
}

QUrl referencePageUrl(const QString &installation, const QString &file)
{
    // The file lands under obrazki_trelka inside the installation folder; for example,
    // ostrzegawcze.htm becomes obrazki_trelka/ostrzegawcze.htm.
    return localFileUrl(installation, QStringLiteral("obrazki_trelka/") + file);
}

QString ReferenceMenuPage::hoverText(int number)
{
    // Entries 17 to 21 and the empty row have no hover text and give an empty string.
    return QString::fromUtf8(kEntries[number].hover);
}

SignMenuPage::SignMenuPage(const PageContext &context, const ReferenceBrowsers &browsers)
    : ReferenceMenuPage(context, browsers, "TabSheet7")
{
    using Handler = void (SignMenuPage::*)();
    // clicks[i] and enters[i] belong to button i + 1, so both arrays must stay in button order.
    const Handler clicks[] = {&SignMenuPage::AdvSmoothButton1Click, &SignMenuPage::AdvSmoothButton2Click,
                              &SignMenuPage::AdvSmoothButton3Click, &SignMenuPage::AdvSmoothButton4Click,
                              &SignMenuPage::AdvSmoothButton5Click, &SignMenuPage::AdvSmoothButton6Click,
                              &SignMenuPage::AdvSmoothButton7Click, &SignMenuPage::AdvSmoothButton8Click,
                              &SignMenuPage::AdvSmoothButton9Click, &SignMenuPage::AdvSmoothButton10Click};
    const Handler enters[] = {&SignMenuPage::AdvSmoothButton1MouseEnter, &SignMenuPage::AdvSmoothButton2MouseEnter,
                              &SignMenuPage::AdvSmoothButton3MouseEnter, &SignMenuPage::AdvSmoothButton4MouseEnter,
                              &SignMenuPage::AdvSmoothButton5MouseEnter, &SignMenuPage::AdvSmoothButton6MouseEnter,
                              &SignMenuPage::AdvSmoothButton7MouseEnter, &SignMenuPage::AdvSmoothButton8MouseEnter,
                              &SignMenuPage::AdvSmoothButton9MouseEnter, &SignMenuPage::AdvSmoothButton10MouseEnter};
    constexpr int columns = 5;
    constexpr int rows = 2;
    const int top = gridTopUnderCaption(rows);
    // The caption starts at the grid's left edge, 38, so it lines up with the first button.
    AdvSmoothLabel1 = addCaption("AdvSmoothLabel1", QString::fromUtf8(kSignsAtRest), gridLeft(columns), top);
    // Ten buttons numbered 1 to 10 fill cells 0 to 9: the first five on the row at 221, the rest
    // on the row at 399.
    for (int i = 0; i < 10; ++i) {
        PictureButton *button = addButton(i + 1, i, columns, top);
        connectHandler(button, &QAbstractButton::clicked, this, clicks[i]);
        // The enter lambda keeps the member pointer by value, since the array ends with the
        // constructor; every button's leave calls the one handler that restores the resting
        // caption.
        onHover(
            button, [this, enter = enters[i]] { (this->*enter)(); }, [this] { AdvSmoothButton1MouseLeave(); });
    }
}

// Each click handler opens its own table row; the number must match the one the constructor gave
// the button.
void SignMenuPage::AdvSmoothButton1Click()
{
    open(1);
}
void SignMenuPage::AdvSmoothButton2Click()
{
    open(2);
}
void SignMenuPage::AdvSmoothButton3Click()
{
    open(3);
}
void SignMenuPage::AdvSmoothButton4Click()
{
    open(4);
}
void SignMenuPage::AdvSmoothButton5Click()
{
    open(5);
}
void SignMenuPage::AdvSmoothButton6Click()
{
    open(6);
}
void SignMenuPage::AdvSmoothButton7Click()
{
    open(7);
}
void SignMenuPage::AdvSmoothButton8Click()
{
    open(8);
}
void SignMenuPage::AdvSmoothButton9Click()
{
    open(9);
}
void SignMenuPage::AdvSmoothButton10Click()
{
    open(10);
}

// Each enter handler shows the hover text of the row with the same number.
void SignMenuPage::AdvSmoothButton1MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(1));
}
void SignMenuPage::AdvSmoothButton2MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(2));
}
void SignMenuPage::AdvSmoothButton3MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(3));
}
void SignMenuPage::AdvSmoothButton4MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(4));
}
void SignMenuPage::AdvSmoothButton5MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(5));
}
void SignMenuPage::AdvSmoothButton6MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(6));
}
void SignMenuPage::AdvSmoothButton7MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(7));
}
void SignMenuPage::AdvSmoothButton8MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(8));
}
void SignMenuPage::AdvSmoothButton9MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(9));
}
void SignMenuPage::AdvSmoothButton10MouseEnter()
{
    AdvSmoothLabel1->setText(hoverText(10));
}

// Shared by all ten sign buttons as their leave action.
void SignMenuPage::AdvSmoothButton1MouseLeave()
{
    AdvSmoothLabel1->setText(QString::fromUtf8(kSignsAtRest));
}

VehicleMenuPage::VehicleMenuPage(const PageContext &context, const ReferenceBrowsers &browsers)
    : ReferenceMenuPage(context, browsers, "TabSheet9")
{
    using Handler = void (VehicleMenuPage::*)();
    // As on the signs page, entry i of each array belongs to button i + 11.
    const Handler clicks[] = {&VehicleMenuPage::AdvSmoothButton11Click, &VehicleMenuPage::AdvSmoothButton12Click,
                              &VehicleMenuPage::AdvSmoothButton13Click, &VehicleMenuPage::AdvSmoothButton14Click,
                              &VehicleMenuPage::AdvSmoothButton15Click, &VehicleMenuPage::AdvSmoothButton16Click};
    const Handler enters[] = {
        &VehicleMenuPage::AdvSmoothButton11MouseEnter, &VehicleMenuPage::AdvSmoothButton12MouseEnter,
        &VehicleMenuPage::AdvSmoothButton13MouseEnter, &VehicleMenuPage::AdvSmoothButton14MouseEnter,
        &VehicleMenuPage::AdvSmoothButton15MouseEnter, &VehicleMenuPage::AdvSmoothButton16MouseEnter};
    const Handler leaves[] = {
        &VehicleMenuPage::AdvSmoothButton11MouseLeave, &VehicleMenuPage::AdvSmoothButton12MouseLeave,
        &VehicleMenuPage::AdvSmoothButton13MouseLeave, &VehicleMenuPage::AdvSmoothButton14MouseLeave,
        &VehicleMenuPage::AdvSmoothButton15MouseLeave, &VehicleMenuPage::AdvSmoothButton16MouseLeave};
    constexpr int columns = 3;
    constexpr int rows = 2;
    // The same two-row layout as the signs: the first row at 221 and the caption's top at 101.
    const int top = gridTopUnderCaption(rows);
    // With 3 columns the grid starts at 216, so the caption begins there too and is 723 wide.
    AdvSmoothLabel2 = addCaption("AdvSmoothLabel2", QString::fromUtf8(kVehiclesAtRest), gridLeft(columns), top);
    for (int i = 0; i < 6; ++i) {
        // Buttons 11 to 16 take cells 0 to 5: buttons 11 to 13 sit on the first row at x 216, 394
        // and 572, and buttons 14 to 16 sit below them.
        PictureButton *button = addButton(i + 11, i, columns, top);
        connectHandler(button, &QAbstractButton::clicked, this, clicks[i]);
        onHover(
            button, [this, enter = enters[i]] { (this->*enter)(); }, [this, leave = leaves[i]] { (this->*leave)(); });
    }
}

// These handlers open rows 11 to 16, whose pages load in the vehicles browser.
void VehicleMenuPage::AdvSmoothButton11Click()
{
    open(11);
}
void VehicleMenuPage::AdvSmoothButton12Click()
{
    open(12);
}
void VehicleMenuPage::AdvSmoothButton13Click()
{
    open(13);
}
void VehicleMenuPage::AdvSmoothButton14Click()
{
    open(14);
}
void VehicleMenuPage::AdvSmoothButton15Click()
{
    open(15);
}
void VehicleMenuPage::AdvSmoothButton16Click()
{
    open(16);
}

// These handlers show the hover texts of rows 11 to 16.
void VehicleMenuPage::AdvSmoothButton11MouseEnter()
{
    AdvSmoothLabel2->setText(hoverText(11));
}
void VehicleMenuPage::AdvSmoothButton12MouseEnter()
{
    AdvSmoothLabel2->setText(hoverText(12));
}
void VehicleMenuPage::AdvSmoothButton13MouseEnter()
{
    AdvSmoothLabel2->setText(hoverText(13));
}
void VehicleMenuPage::AdvSmoothButton14MouseEnter()
{
    AdvSmoothLabel2->setText(hoverText(14));
}
void VehicleMenuPage::AdvSmoothButton15MouseEnter()
{
    AdvSmoothLabel2->setText(hoverText(15));
}
void VehicleMenuPage::AdvSmoothButton16MouseEnter()
{
    AdvSmoothLabel2->setText(hoverText(16));
}

// Each leave handler puts back the resting text, whichever button was left.
void VehicleMenuPage::AdvSmoothButton11MouseLeave()
{
    AdvSmoothLabel2->setText(QString::fromUtf8(kVehiclesAtRest));
}
void VehicleMenuPage::AdvSmoothButton12MouseLeave()
{
    AdvSmoothLabel2->setText(QString::fromUtf8(kVehiclesAtRest));
}
void VehicleMenuPage::AdvSmoothButton13MouseLeave()
{
    AdvSmoothLabel2->setText(QString::fromUtf8(kVehiclesAtRest));
}
void VehicleMenuPage::AdvSmoothButton14MouseLeave()
{
    AdvSmoothLabel2->setText(QString::fromUtf8(kVehiclesAtRest));
}
void VehicleMenuPage::AdvSmoothButton15MouseLeave()
{
    AdvSmoothLabel2->setText(QString::fromUtf8(kVehiclesAtRest));
}
void VehicleMenuPage::AdvSmoothButton16MouseLeave()
{
    AdvSmoothLabel2->setText(QString::fromUtf8(kVehiclesAtRest));
}

RulesMenuPage::RulesMenuPage(const PageContext &context, const ReferenceBrowsers &browsers)
    : ReferenceMenuPage(context, browsers, "TabSheet4")
{
    using Handler = void (RulesMenuPage::*)();
    // Five click handlers for buttons 17 to 21, in button order.
    const Handler clicks[] = {&RulesMenuPage::AdvSmoothButton17Click, &RulesMenuPage::AdvSmoothButton18Click,
                              &RulesMenuPage::AdvSmoothButton19Click, &RulesMenuPage::AdvSmoothButton20Click,
                              &RulesMenuPage::AdvSmoothButton21Click};
    // No caption here: one row across the middle of the page.
    constexpr int columns = 5;
    // Five buttons fill one row at top (650 − 150) / 2 = 250, starting from x 38; no hover actions
    // are registered here.
    for (int i = 0; i < 5; ++i) {
        PictureButton *button = addButton(i + 17, i, columns, (kPageHeight - kButtonSize) / 2);
        connectHandler(button, &QAbstractButton::clicked, this, clicks[i]);
    }
}

// Rows 17, 18, 20 and 21 load in the rules browser and row 19 in the signs browser, as the table
// says.
void RulesMenuPage::AdvSmoothButton17Click()
{
    open(17);
}
void RulesMenuPage::AdvSmoothButton18Click()
{
    open(18);
}
void RulesMenuPage::AdvSmoothButton19Click()
{
    open(19);
}
void RulesMenuPage::AdvSmoothButton20Click()
{
    open(20);
}
void RulesMenuPage::AdvSmoothButton21Click()
{
    open(21);
}

QWidget *createBrowserPage(const char *pageName, const char *browserName)
{
    // The page has no parent here, so the caller must give it one or delete it.
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(pageName));
    // Made together with the page, so this view exists from the start; its name is what open
    // searches for.
    auto *browser = new QWebEngineView(page);
    browser->setObjectName(QLatin1String(browserName));
    browser->setPage(new LocalOnlyPage(browser));
    auto *layout = new QVBoxLayout(page);
    // Zero margins let the view fill the whole page.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    return page;
}
