/*
 * Declares the road-sign menu page: one click slot and one enter slot for each of the buttons 1 to
 * 10, and a single leave slot shared by them all, all bound by the constructor.
 */
#pragma once

#include "reference/referencemenupage.h"

// "Znaki drogowe": the ten groups of road signs.
class SignMenuPage : public ReferenceMenuPage
{
    Q_OBJECT
public:
    SignMenuPage(const PageContext &context, const ReferenceBrowsers &browsers);

    // The caption above the grid; null until the constructor creates it, and every enter and leave
    // slot writes to it.
    CaptionLabel *AdvSmoothLabel1 = nullptr;

public slots:
    void AdvSmoothButton1Click();
    void AdvSmoothButton2Click();
    void AdvSmoothButton3Click();
    void AdvSmoothButton4Click();
    void AdvSmoothButton5Click();
    void AdvSmoothButton6Click();
    void AdvSmoothButton7Click();
    void AdvSmoothButton8Click();
    void AdvSmoothButton9Click();
    void AdvSmoothButton10Click();

    void AdvSmoothButton1MouseEnter();
    void AdvSmoothButton2MouseEnter();
    void AdvSmoothButton3MouseEnter();
    void AdvSmoothButton4MouseEnter();
    void AdvSmoothButton5MouseEnter();
    void AdvSmoothButton6MouseEnter();
    void AdvSmoothButton7MouseEnter();
    void AdvSmoothButton8MouseEnter();
    void AdvSmoothButton9MouseEnter();
    void AdvSmoothButton10MouseEnter();

    // Bound to the leaving of every sign button.
    void AdvSmoothButton1MouseLeave();
};
