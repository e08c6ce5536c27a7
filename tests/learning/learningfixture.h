#pragma once

#include "fixtureinstallation.h"
#include "forms.h"
#include "guisupport.h"
#include "learningpage.h"
#include "sandbox.h"
#include "tform1.h"

#include <QSpinBox>

#include <memory>

// The learning page of category A over the fixture installation, fresh for each test function.
class LearningFixture
{
public:
    explicit LearningFixture(bool withFilm = false)
        : sandbox(std::make_unique<Sandbox>())
    {
        writeFixtureInstallation(*sandbox, withFilm);
        writeBytes(sandbox->userFile("repeat-a.txt"), "");
        createApplicationWindows();
        page = Form1->TabSheet2;
        invokeHandler(Form1, "AdvSmoothButton24Click");
    }
    ~LearningFixture() { destroyApplicationWindows(); }

    RunState &state() { return Form1->state(); }
    void show(int number) { page->numer->setValue(number); }
    QString stats() const { return QString::fromUtf8(readBytes(sandbox->userFile("statsa.ini"))); }

    std::unique_ptr<Sandbox> sandbox;
    LearningPage *page = nullptr;
};
