#pragma once

#include "app/mainwindow.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "sandbox.h"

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
        page = form1()->TabSheet2;
        invokeHandler(form1(), "AdvSmoothButton24Click");
    }
    ~LearningFixture() { destroyApplicationWindows(); }

    RunState &state() { return form1()->state(); }
    void show(int number) { page->numer->setValue(number); }
    QString stats() const { return QString::fromUtf8(readBytes(sandbox->userFile("statsa.ini"))); }

    std::unique_ptr<Sandbox> sandbox;
    LearningPage *page = nullptr;
};
