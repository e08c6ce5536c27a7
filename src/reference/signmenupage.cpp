/*
 * Builds the road-sign reference menu: a caption over a five-by-two grid of buttons numbered 1 to
 * 10. Clicking button n opens its page through open(n), hovering it writes hoverText(n) into the
 * caption, and leaving any button puts the resting text back. The handler tables are read by grid
 * position, so their order must follow the button numbers.
 */
#include "reference/signmenupage.h"

#include "ui/handlers.h"
#include "widgets/captionlabel.h"
#include "widgets/picturebutton.h"

namespace {

// Resting caption text, shown from the start and restored whenever the pointer leaves a button.
const char kSignsAtRest[] = "Wybierz grupę znaków...";

} // namespace

SignMenuPage::SignMenuPage(const PageContext &context, const ReferenceBrowsers &browsers)
    : ReferenceMenuPage(context, browsers, "TabSheet7")
{
    using Handler = void (SignMenuPage::*)();
    const Handler clicks[] = {&SignMenuPage::AdvSmoothButton1Click, &SignMenuPage::AdvSmoothButton2Click,
                              &SignMenuPage::AdvSmoothButton3Click, &SignMenuPage::AdvSmoothButton4Click,
                              &SignMenuPage::AdvSmoothButton5Click, &SignMenuPage::AdvSmoothButton6Click,
                              &SignMenuPage::AdvSmoothButton7Click, &SignMenuPage::AdvSmoothButton8Click,
                              &SignMenuPage::AdvSmoothButton9Click, &SignMenuPage::AdvSmoothButton10Click};
    // Entry i is the enter slot of button i + 1; no table of leave slots is needed, since every
    // button shares one.
    const Handler enters[] = {&SignMenuPage::AdvSmoothButton1MouseEnter, &SignMenuPage::AdvSmoothButton2MouseEnter,
                              &SignMenuPage::AdvSmoothButton3MouseEnter, &SignMenuPage::AdvSmoothButton4MouseEnter,
                              &SignMenuPage::AdvSmoothButton5MouseEnter, &SignMenuPage::AdvSmoothButton6MouseEnter,
                              &SignMenuPage::AdvSmoothButton7MouseEnter, &SignMenuPage::AdvSmoothButton8MouseEnter,
                              &SignMenuPage::AdvSmoothButton9MouseEnter, &SignMenuPage::AdvSmoothButton10MouseEnter};
    constexpr int columns = 5;
    constexpr int rows = 2;
    const int top = gridTopUnderCaption(rows);
    // The caption is made before the buttons, so the field is set by the time any enter or leave
    // slot writes to it.
    AdvSmoothLabel1 = addCaption("AdvSmoothLabel1", QString::fromUtf8(kSignsAtRest), gridLeft(columns), top);
    for (int i = 0; i < 10; ++i) {
        // Cells run row by row: i = 7 gives button 8 in row 1, column 2 of the five-column grid.
        PictureButton *button = addButton(i + 1, i, columns, top);
        connectHandler(button, &QAbstractButton::clicked, this, clicks[i]);
        // The enter lambda keeps its own copy of the member pointer; the leave lambda is the same
        // for all ten buttons.
        onHover(
            button, [this, enter = enters[i]] { (this->*enter)(); }, [this] { AdvSmoothButton1MouseLeave(); });
    }
}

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

// Undoes whichever enter slot ran last; the text is built afresh from the UTF-8 constant on each
// call.
void SignMenuPage::AdvSmoothButton1MouseLeave()
{
    AdvSmoothLabel1->setText(QString::fromUtf8(kSignsAtRest));
}
