#pragma once

#include "app/mainwindow.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "sandbox.h"

#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/smoothprogressbar.h"
#include "widgets/twostateswitch.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVideoWidget>

#include <memory>

// A control of the learning page by its object name: the page keeps its controls to itself. A name
// the page does not have ends the test binary at once, naming it.
template <typename T> T *pageControl(QObject *page, const char *name)
{
    T *control = page->findChild<T *>(QLatin1String(name));
    if (!control)
        qFatal("The learning page has no %s", name);
    return control;
}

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
    template <typename T> T *control(const char *name) const { return pageControl<T>(page, name); }
    void show(int number) { pageControl<QSpinBox>(page, "numer")->setValue(number); }
    QString stats() const { return QString::fromUtf8(readBytes(sandbox->userFile("statsa.ini"))); }

    std::unique_ptr<Sandbox> sandbox;
    LearningPage *page = nullptr;
};
