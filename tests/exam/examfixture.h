#pragma once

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
        page = form1()->TabSheet5;
        invokeHandler(form1(), "AdvSmoothButton24Click");
        invokeHandler(form1(), "AdvSmoothButton37Click");
    }
    ~ExamFixture() { destroyApplicationWindows(); }

    RunState &state() { return form1()->state(); }
    TestSheet &sheet() { return form1()->state().sheet; }
    QString stat(const char *section, const char *key, const char *fallback = "")
    {
        return readini("statsa.ini", section, key, fallback);
    }

    std::unique_ptr<Sandbox> sandbox;
    TestPage *page = nullptr;
};
