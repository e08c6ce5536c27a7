#include "app/applicationwindows.h"

#include "app/mainwindow.h"
#include "windows/aboutdialog.h"
#include "windows/answerfeedbackwindow.h"
#include "windows/examruleswindow.h"
#include "windows/updatewindow.h"

#include <QGuiApplication>
#include <QScreen>

ApplicationWindows::ApplicationWindows(const StartupSettings &settings)
    : m_mainWindow(std::make_unique<MainWindow>(settings))
    , m_updateWindow(std::make_unique<UpdateWindow>(settings.site))
    , m_aboutDialog(std::make_unique<AboutDialog>())
    , m_examRulesWindow(std::make_unique<ExamRulesWindow>())
    , m_answerFeedbackWindow(std::make_unique<AnswerFeedbackWindow>())
{
    m_mainWindow->setSecondaryWindows(
        {m_updateWindow.get(), m_aboutDialog.get(), m_examRulesWindow.get(), m_answerFeedbackWindow.get()});
}

ApplicationWindows::~ApplicationWindows()
{
    // Nothing the main window still does while the others go may reach for them.
    m_mainWindow->setSecondaryWindows({});
}

void ApplicationWindows::showMainWindow()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_mainWindow->setGeometry(screen->geometry());
    m_mainWindow->showMaximized();
}
