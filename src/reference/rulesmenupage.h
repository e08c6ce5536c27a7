#pragma once

#include "reference/referencemenupage.h"

// "Kodeks i przepisy": the traffic code and the rules.
class RulesMenuPage : public ReferenceMenuPage
{
    Q_OBJECT
public:
    RulesMenuPage(const PageContext &context, const ReferenceBrowsers &browsers);

public slots:
    void AdvSmoothButton17Click();
    void AdvSmoothButton18Click();
    void AdvSmoothButton19Click();
    void AdvSmoothButton20Click();
    void AdvSmoothButton21Click();
};
