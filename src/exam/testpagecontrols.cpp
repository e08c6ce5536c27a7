/*
 * Builds the test page's widgets and timers at fixed pixel positions, each under an object name,
 * and finds them again by those names. build() runs four builders in turn: the question area, the
 * side controls, the 32 answer slots with their report panel, and the timers. All four fill one
 * TestPageControls, which is returned by value. of() starts from an empty struct and looks up
 * every field with findChild, so a field stays null when no child of that type carries its name.
 * The two must therefore agree on every name, including the slot names AdvSmoothButton42 to
 * AdvSmoothButton73.
 */
#include "exam/testpagecontrols.h"

#include "ui/artwork.h"
#include "ui/uikit.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVideoWidget>

#include <limits>

namespace {

// Creates a label owned by `parent`, so Qt deletes it with the page. It is named so that of() can
// find it, and uses the font georgia() gives for `pixels`.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry, int pixels)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(georgia(pixels));
    return label;
}

// ImageTest2 and Panel2 share one 480×360 rectangle, and paneltaknietest and panelabctest share
// another. Panel2 and panelabctest start hidden, so the picture and the yes/no layout show first.
void buildQuestionArea(QWidget *page, TestPageControls &c)
{
    c.ImageTest2 = new PictureBox(page);
    c.ImageTest2->setObjectName(QStringLiteral("ImageTest2"));
    c.ImageTest2->setGeometry(10, 10, 480, 360);
    c.ImageTest2->setScaledContents(true);

    c.Panel2 = new QWidget(page);
    c.Panel2->setObjectName(QStringLiteral("Panel2"));
    c.Panel2->setGeometry(10, 10, 480, 360);
    c.Panel2->setStyleSheet(QStringLiteral("background: black;"));
    c.Panel2->hide();
    c.Panel2Video = new QVideoWidget(c.Panel2);
    c.Panel2Video->setObjectName(QStringLiteral("Panel2Video"));
    // Panel2Video is sized once to Panel2 as it is now; nothing here resizes it if Panel2 changes
    // size later.
    c.Panel2Video->setGeometry(c.Panel2->rect());

    const QRect area(500, 10, 429, 330);
    c.paneltaknietest = new QWidget(page);
    c.paneltaknietest->setObjectName(QStringLiteral("paneltaknietest"));
    c.paneltaknietest->setGeometry(area);
    c.memopytanietaknietest = makeMemo(c.paneltaknietest, "memopytanietaknietest", QRect(0, 0, 429, 250));
    c.Taktest =
        makeButton(c.paneltaknietest, QStringLiteral("Taktest"), QStringLiteral("TAK"), QRect(40, 262, 160, 60), 20);
    c.Nietest =
        makeButton(c.paneltaknietest, QStringLiteral("Nietest"), QStringLiteral("NIE"), QRect(229, 262, 160, 60), 20);
    // Both yes/no buttons carry a hidden green badge reading "Prawidłowa". They start disabled, so
    // nothing can be answered before Timer1Timer enables them.
    for (PictureButton *button : {c.Taktest, c.Nietest}) {
        button->setBadgeText(QStringLiteral("Prawidłowa"));
        button->setBadgeColor(QColor(0, 255, 0));
        button->setBadgeTextColor(Qt::black);
        button->setBadgeBorderColor(Qt::black);
        button->setBadgeRadius(8);
        button->setBadgeVisible(false);
        button->setEnabled(false);
    }

    c.panelabctest = new QWidget(page);
    c.panelabctest->setObjectName(QStringLiteral("panelabctest"));
    c.panelabctest->setGeometry(area);
    c.panelabctest->hide();
    c.memopytanieabctest = makeMemo(c.panelabctest, "memopytanieabctest", QRect(0, 0, 429, 120));
    const char *memoNames[] = {"memoodpatest", "memoodpbtest", "memoodpctest"};
    const char *buttonNames[] = {"Atest", "Btest", "Ctest"};
    QPlainTextEdit **memos[] = {&c.memoodpatest, &c.memoodpbtest, &c.memoodpctest};
    PictureButton **buttons[] = {&c.Atest, &c.Btest, &c.Ctest};
    // Row i puts its button and answer memo at y = 130 + 66·i, giving 130, 196 and 262. Each row
    // is 58 high, so there are 8 pixels between rows, and the last row ends at 320 inside the
    // 330-high panel. The button caption is 'A' + i: A, B, C.
    for (int i = 0; i < 3; ++i) {
        const int y = 130 + i * 66;
        *buttons[i] =
            makeButton(c.panelabctest, QLatin1String(buttonNames[i]), QString(QChar('A' + i)), QRect(0, y, 56, 58), 20);
        *memos[i] = makeMemo(c.panelabctest, memoNames[i], QRect(64, y, 365, 58));
    }
}

// The countdown is shown as labelmin, a colon and labelsec, starting at 00:00. The result line,
// the review hint (hidden) and the three command buttons sit in GroupBox3 below it.
void buildControls(QWidget *page, TestPageControls &c)
{
    c.AdvSmoothGauge1 = new CircularGauge(page);
    c.AdvSmoothGauge1->setObjectName(QStringLiteral("AdvSmoothGauge1"));
    c.AdvSmoothGauge1->setToolTip(QStringLiteral("Wyświetla czas jaki pozostał na udzielenie odpowiedzi."));
    c.AdvSmoothGauge1->setGeometry(790, 345, 140, 140);

    c.labelmin = makeLabel(page, "labelmin", QStringLiteral("00"), QRect(500, 350, 40, 32), 24);
    c.dwukropeklabel = makeLabel(page, "dwukropeklabel", QStringLiteral(":"), QRect(540, 350, 12, 32), 24);
    c.labelsec = makeLabel(page, "labelsec", QStringLiteral("00"), QRect(552, 350, 40, 32), 24);
    c.pktylabel = makeLabel(page, "pktylabel", QString(), QRect(610, 350, 120, 32), 20);

    c.NextTestButton =
        makeButton(page, QStringLiteral("NextTestButton"), QStringLiteral("  Dalej"), QRect(640, 400, 140, 50), 18);
    // Disabled until a question's answering time begins; Timer1Timer enables it.
    c.NextTestButton->setEnabled(false);

    auto *group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("GroupBox3"));
    group->setGeometry(500, 460, 429, 180);
    group->setFont(georgia(16));
    c.Label2 = makeLabel(group, "Label2", QString(), QRect(8, 4, 413, 44), 16);
    c.Label2->setWordWrap(true);
    c.Label4 = makeLabel(group, "Label4", QStringLiteral("Kliknij na numery pytań, aby przejrzeć odpowiedzi."),
                         QRect(8, 50, 413, 24), 14);
    c.Label4->hide();

    c.nowytest = makeButton(group, QStringLiteral("nowytest"), QStringLiteral("Nowy Test"), QRect(8, 112, 150, 60), 18);
    // nowytest gets a prepared but hidden "Test w toku... " badge. koniec starts disabled because
    // no run exists yet to stop.
    c.nowytest->setBadgeText(QStringLiteral("Test w toku... "));
    c.nowytest->setBadgeVisible(false);
    c.koniec = makeButton(group, QStringLiteral("koniec"), QStringLiteral("Przerwij"), QRect(166, 112, 120, 60), 18);
    c.koniec->setEnabled(false);
    c.AdvSmoothButton80 = makeButton(group, QStringLiteral("AdvSmoothButton80"), QStringLiteral("zasady egzaminu..."),
                                     QRect(294, 112, 127, 60), 13);
    c.AdvSmoothButton80->setToolTip(QStringLiteral("Pomoc"));

    // The hidden spin box holds the number of the question to show. It starts at 0, which the
    // question steps treat as no question and return on.
    c.numertest = new QSpinBox(page);
    c.numertest->setObjectName(QStringLiteral("numertest"));
    // Any number the sheet holds; nothing clamps it.
    c.numertest->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    c.numertest->setValue(0);
    c.numertest->hide();
}

// Lays the 32 slots out as 4 rows of 8: slot k goes to row (k-1)/8, column (k-1)%8. For example, k
// = 10 gives row 1, column 1 at (58, 46), named AdvSmoothButton51.
void buildSlots(QWidget *page, TestPageControls &c)
{
    auto *grid = new QWidget(page);
    grid->setObjectName(QStringLiteral("slotgrid"));
    grid->setGeometry(10, 380, 480, 250);
    for (int k = 1; k <= 32; ++k) {
        const int row = (k - 1) / 8, column = (k - 1) % 8;
        PictureButton *slot = makeButton(grid, QStringLiteral("AdvSmoothButton%1").arg(41 + k), QString::number(k),
                                         QRect(column * 58, row * 46, 54, 42), 15);
        slot->setBadgeColor(QColor(255, 255, 153));
        slot->setBadgeTextColor(Qt::black);
        slot->setBadgeBorderColor(QColor(128, 128, 128)); // clGray
        slot->setBadgeRadius(8);
        slot->setBadgeText(QStringLiteral(" "));
        slot->setBadgeVisible(false);
        // Index 0 stays null; slots are 1-based so they match the slot numbers the run uses with
        // slotButtons[k].
        c.slotButtons[k] = slot;
    }
    // The report panel sits in the grid at y = 190, just under the last row of slots, which ends
    // at 3·46 + 42 = 180. It starts hidden.
    c.raportpanel = new QWidget(grid);
    c.raportpanel->setObjectName(QStringLiteral("raportpanel"));
    c.raportpanel->setGeometry(0, 190, 360, 56);
    c.raportpanel->hide();
    c.Label6 = makeLabel(c.raportpanel, "Label6", QStringLiteral("Raport z testu:"), QRect(0, 14, 130, 28), 15);
    c.AdvSmoothButton23 = makeButton(c.raportpanel, QStringLiteral("AdvSmoothButton23"), QStringLiteral("Drukuj"),
                                     QRect(136, 2, 100, 52), 14);
    c.AdvSmoothButton23->setPicture(artworkPath(QStringLiteral("raport_drukuj.png")));
    c.AdvSmoothButton76 = makeButton(c.raportpanel, QStringLiteral("AdvSmoothButton76"), QStringLiteral("Zapisz"),
                                     QRect(244, 2, 100, 52), 14);
    c.AdvSmoothButton76->setPicture(artworkPath(QStringLiteral("raport_zapisz.png")));
}

// Intervals are in milliseconds. Timer9 and Timer2 fire every 100 ms, Timer13 after 20 s, and
// Timer1, Timer3 and zegartimer every second. NextTestButtonClick later changes Timer2's interval.
void buildTimers(QWidget *page, TestPageControls &c)
{
    auto make = [page](const char *name, int interval) { return makeTimer(page, QLatin1String(name), interval); };
    c.Timer9 = make("Timer9", 100);
    c.Timer13 = make("Timer13", 20000);
    c.Timer1 = make("Timer1", 1000);
    c.Timer3 = make("Timer3", 1000);
    c.Timer2 = make("Timer2", 100);
    c.zegartimer = make("zegartimer", 1000);
}

// Writes null into `control` when no child of type T has that name. findChild searches recursively
// by default, so controls inside GroupBox3, the slot grid and the panels are found too.
template <typename T> void find(const QWidget *page, T *&control, const char *name)
{
    control = page->findChild<T *>(QLatin1String(name));
}

} // namespace

// Every widget is parented to `page` or to a widget already on it, so the page owns them all; the
// returned struct only holds plain pointers.
TestPageControls TestPageControls::build(QWidget *page)
{
    TestPageControls c;
    buildQuestionArea(page, c);
    buildControls(page, c);
    buildSlots(page, c);
    buildTimers(page, c);
    return c;
}

// Each field is looked up on its own, so a missing name leaves only that field null.
TestPageControls TestPageControls::of(const QWidget *page)
{
    TestPageControls c;
// The macro passes a field together with its own name as a string, so each control's object name
// must equal its member name.
#define KWERDAL_FIND(name) find(page, c.name, #name)
    KWERDAL_FIND(numertest);
    KWERDAL_FIND(paneltaknietest);
    KWERDAL_FIND(memopytanietaknietest);
    KWERDAL_FIND(Taktest);
    KWERDAL_FIND(Nietest);
    KWERDAL_FIND(panelabctest);
    KWERDAL_FIND(memopytanieabctest);
    KWERDAL_FIND(memoodpatest);
    KWERDAL_FIND(memoodpbtest);
    KWERDAL_FIND(memoodpctest);
    KWERDAL_FIND(Atest);
    KWERDAL_FIND(Btest);
    KWERDAL_FIND(Ctest);
    KWERDAL_FIND(ImageTest2);
    KWERDAL_FIND(Panel2);
    KWERDAL_FIND(Panel2Video);
    KWERDAL_FIND(AdvSmoothGauge1);
    KWERDAL_FIND(nowytest);
    KWERDAL_FIND(koniec);
    KWERDAL_FIND(NextTestButton);
    KWERDAL_FIND(AdvSmoothButton80);
    KWERDAL_FIND(pktylabel);
    KWERDAL_FIND(labelmin);
    KWERDAL_FIND(dwukropeklabel);
    KWERDAL_FIND(labelsec);
    KWERDAL_FIND(Label2);
    KWERDAL_FIND(Label4);
    KWERDAL_FIND(raportpanel);
    KWERDAL_FIND(Label6);
    KWERDAL_FIND(AdvSmoothButton23);
    KWERDAL_FIND(AdvSmoothButton76);
    KWERDAL_FIND(Timer9);
    KWERDAL_FIND(Timer13);
    KWERDAL_FIND(Timer1);
    KWERDAL_FIND(Timer3);
    KWERDAL_FIND(Timer2);
    KWERDAL_FIND(zegartimer);
#undef KWERDAL_FIND
    // Rebuilds the slot names exactly as buildSlots made them.
    for (int k = 1; k <= 32; ++k)
        c.slotButtons[k] = page->findChild<PictureButton *>(QStringLiteral("AdvSmoothButton%1").arg(41 + k));
    return c;
}
