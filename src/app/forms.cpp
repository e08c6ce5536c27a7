#include "app/forms.h"

#include "app/mainwindow.h"
#include "learning/learningpage.h"
#include "windows/aboutdialog.h"
#include "windows/answerfeedbackwindow.h"
#include "windows/examruleswindow.h"
#include "windows/updatewindow.h"

#include <QGuiApplication>
#include <QScreen>

MainWindow *Form1 = nullptr;
UpdateWindow *updateform = nullptr;
AboutDialog *aboutform = nullptr;
ExamRulesWindow *helpform = nullptr;
AnswerFeedbackWindow *msgform = nullptr;

void createApplicationWindows()
{
    Form1 = new MainWindow;
    updateform = new UpdateWindow;
    aboutform = new AboutDialog;
    helpform = new ExamRulesWindow;
    msgform = new AnswerFeedbackWindow;
    Form1->TabSheet2->setFeedbackWindow(msgform);
}

void showMainWindow()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        Form1->setGeometry(screen->geometry());
    Form1->showMaximized();
}

void destroyApplicationWindows()
{
    delete msgform;
    delete helpform;
    delete aboutform;
    delete updateform;
    delete Form1;
    msgform = nullptr;
    helpform = nullptr;
    aboutform = nullptr;
    updateform = nullptr;
    Form1 = nullptr;
}
