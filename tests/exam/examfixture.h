#pragma once

#include "app/forms.h"
#include "app/mainwindow.h"
#include "core/userdata.h"
#include "exam/testpage.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "sandbox.h"

#include <QLocale>

#include <memory>

// Category A chosen over the fixture installation, on the test page; nothing drawn yet.
class ExamFixture
{
public:
    explicit ExamFixture(bool withFilm = false, bool filmInEveryTest = false)
        : sandbox(std::make_unique<Sandbox>())
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        writeFixtureInstallation(*sandbox, withFilm, filmInEveryTest);
        createApplicationWindows();
        page = Form1->TabSheet5;
        invokeHandler(Form1, "AdvSmoothButton24Click");
        invokeHandler(Form1, "AdvSmoothButton37Click");
    }
    ~ExamFixture() { destroyApplicationWindows(); }

    RunState &state() { return Form1->state(); }
    TestSheet &sheet() { return Form1->state().sheet; }
    QString stat(const char *section, const char *key, const char *fallback = "")
    {
        return readini("statsa.ini", section, key, fallback);
    }

    std::unique_ptr<Sandbox> sandbox;
    TestPage *page = nullptr;
};
