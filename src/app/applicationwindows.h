#pragma once

#include "core/startupsettings.h"

#include <memory>

class MainWindow;
class UpdateWindow;
class AboutDialog;
class ExamRulesWindow;
class AnswerFeedbackWindow;

// The windows of a run, created together at start-up and owned by whoever runs the program (main()
// or a test). The main window comes first, since its creation shows the splash; then the update,
// about, exam rules and answer feedback windows, which the main window is then handed.
class ApplicationWindows
{
public:
    explicit ApplicationWindows(const StartupSettings &settings);
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows &) = delete;
    ApplicationWindows &operator=(const ApplicationWindows &) = delete;

    MainWindow &mainWindow() const { return *m_mainWindow; }
    UpdateWindow &updateWindow() const { return *m_updateWindow; }
    AboutDialog &aboutDialog() const { return *m_aboutDialog; }
    ExamRulesWindow &examRulesWindow() const { return *m_examRulesWindow; }
    AnswerFeedbackWindow &answerFeedbackWindow() const { return *m_answerFeedbackWindow; }

    // Shows the main window maximised, covering the screen also where no window manager maximises it.
    void showMainWindow();

private:
    // Declared in the order of creation, so they go in the reverse order.
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<UpdateWindow> m_updateWindow;
    std::unique_ptr<AboutDialog> m_aboutDialog;
    std::unique_ptr<ExamRulesWindow> m_examRulesWindow;
    std::unique_ptr<AnswerFeedbackWindow> m_answerFeedbackWindow;
};
