#pragma once

class MainWindow;
class UpdateWindow;
class AboutDialog;
class ExamRulesWindow;
class AnswerFeedbackWindow;

// The windows of the run, each created once at start-up and owned by the application.
extern MainWindow *Form1;
extern UpdateWindow *updateform;
extern AboutDialog *aboutform;
extern ExamRulesWindow *helpform;
extern AnswerFeedbackWindow *msgform;

// Start-up as the program does it: the main window (its creation shows the splash), then the
// update, about, help and feedback windows, in that order.
void createApplicationWindows();

// Shows the main window maximised, covering the screen also where no window manager maximises it.
void showMainWindow();

void destroyApplicationWindows();
