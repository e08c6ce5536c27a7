/*
 * Builds the rules reference menu: five picture buttons numbered 17 to 21 in one row with no
 * caption, each click opening its own page through the shared open.
 */
#include "reference/rulesmenupage.h"

#include "ui/handlers.h"
#include "widgets/picturebutton.h"

RulesMenuPage::RulesMenuPage(const PageContext &context, const ReferenceBrowsers &browsers)
    : ReferenceMenuPage(context, browsers, "TabSheet4")
{
    using Handler = void (RulesMenuPage::*)();
    const Handler clicks[] = {&RulesMenuPage::AdvSmoothButton17Click, &RulesMenuPage::AdvSmoothButton18Click,
                              &RulesMenuPage::AdvSmoothButton19Click, &RulesMenuPage::AdvSmoothButton20Click,
                              &RulesMenuPage::AdvSmoothButton21Click};
    // No caption here: one row across the middle of the page.
    constexpr int columns = 5;
    for (int i = 0; i < 5; ++i) {
        // Button i gets number i + 17 and cell i; with five columns every cell sits in row 0, so i
        // = 3 gives button 20 in the fourth column.
        PictureButton *button = addButton(i + 17, i, columns, singleRowTop());
        connectHandler(button, &QAbstractButton::clicked, this, clicks[i]);
    }
}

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
