/*
 * Builds the exam-vehicle reference menu: a caption over a three-by-two grid of buttons numbered
 * 11 to 16. Clicking button n opens its page through open(n), hovering writes hoverText(n) into
 * the caption, and leaving restores the resting text. Unlike the sign menu, each button has its
 * own leave slot, though all six do the same.
 */
#include "reference/vehiclemenupage.h"

#include "ui/handlers.h"
#include "widgets/captionlabel.h"
#include "widgets/picturebutton.h"

namespace {

// Resting caption text, shown from the start and after every leave.
const char kVehiclesAtRest[] = "Wybierz pojazd egzaminacyjny";

} // namespace

VehicleMenuPage::VehicleMenuPage(const PageContext &context, const ReferenceBrowsers &browsers)
    : ReferenceMenuPage(context, browsers, "TabSheet9")
{
    using Handler = void (VehicleMenuPage::*)();
    const Handler clicks[] = {&VehicleMenuPage::AdvSmoothButton11Click, &VehicleMenuPage::AdvSmoothButton12Click,
                              &VehicleMenuPage::AdvSmoothButton13Click, &VehicleMenuPage::AdvSmoothButton14Click,
                              &VehicleMenuPage::AdvSmoothButton15Click, &VehicleMenuPage::AdvSmoothButton16Click};
    const Handler enters[] = {
        &VehicleMenuPage::AdvSmoothButton11MouseEnter, &VehicleMenuPage::AdvSmoothButton12MouseEnter,
        &VehicleMenuPage::AdvSmoothButton13MouseEnter, &VehicleMenuPage::AdvSmoothButton14MouseEnter,
        &VehicleMenuPage::AdvSmoothButton15MouseEnter, &VehicleMenuPage::AdvSmoothButton16MouseEnter};
    // The three tables are read with the same index, so entry i of each belongs to button i + 11.
    const Handler leaves[] = {
        &VehicleMenuPage::AdvSmoothButton11MouseLeave, &VehicleMenuPage::AdvSmoothButton12MouseLeave,
        &VehicleMenuPage::AdvSmoothButton13MouseLeave, &VehicleMenuPage::AdvSmoothButton14MouseLeave,
        &VehicleMenuPage::AdvSmoothButton15MouseLeave, &VehicleMenuPage::AdvSmoothButton16MouseLeave};
    constexpr int columns = 3;
    constexpr int rows = 2;
    // Two rows are passed so the grid's top leaves room for the caption; the same value then
    // places the caption.
    const int top = gridTopUnderCaption(rows);
    AdvSmoothLabel2 = addCaption("AdvSmoothLabel2", QString::fromUtf8(kVehiclesAtRest), gridLeft(columns), top);
    for (int i = 0; i < 6; ++i) {
        // With three columns, i = 4 gives button 15 in cell 4, that is row 1, column 1.
        PictureButton *button = addButton(i + 11, i, columns, top);
        connectHandler(button, &QAbstractButton::clicked, this, clicks[i]);
        // Each lambda captures its own member pointer, so entering and leaving button i + 11 call
        // that button's own slots.
        onHover(
            button, [this, enter = enters[i]] { (this->*enter)(); }, [this, leave = leaves[i]] { (this->*leave)(); });
    }
}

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

// Same body as the five leave slots below; any of them resets the caption, whichever button was
// entered.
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
