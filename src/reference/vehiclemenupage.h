/*
 * Declares the exam-vehicle menu page: click, enter and leave slots for each of the buttons 11 to
 * 16, bound by the constructor, and the caption they write to.
 */
#pragma once

#include "reference/referencemenupage.h"

// "Budowa pojazdów": the exam vehicles and the warning lights.
class VehicleMenuPage : public ReferenceMenuPage
{
    Q_OBJECT
public:
    VehicleMenuPage(const PageContext &context, const ReferenceBrowsers &browsers);

    // Created by the constructor before any hover slot can run; null until then.
    CaptionLabel *AdvSmoothLabel2 = nullptr;

public slots:
    void AdvSmoothButton11Click();
    void AdvSmoothButton12Click();
    void AdvSmoothButton13Click();
    void AdvSmoothButton14Click();
    void AdvSmoothButton15Click();
    void AdvSmoothButton16Click();

    void AdvSmoothButton11MouseEnter();
    void AdvSmoothButton12MouseEnter();
    void AdvSmoothButton13MouseEnter();
    void AdvSmoothButton14MouseEnter();
    void AdvSmoothButton15MouseEnter();
    void AdvSmoothButton16MouseEnter();

    void AdvSmoothButton11MouseLeave();
    void AdvSmoothButton12MouseLeave();
    void AdvSmoothButton13MouseLeave();
    void AdvSmoothButton14MouseLeave();
    void AdvSmoothButton15MouseLeave();
    void AdvSmoothButton16MouseLeave();
};
