// Answers one learning question wrongly and dies by SIGKILL at once, as a crash or a power cut
// would end the program: whatever the repeat list file holds afterwards is all the learner keeps.
// Runs with APPDATA and the current directory of the test that started it.

#include "app/mainwindow.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "ui/kwerdalapplication.h"

#include <QCheckBox>
#include <QSpinBox>

#include <csignal>

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    createApplicationWindows();
    invokeHandler(form1(), "AdvSmoothButton24Click");
    LearningPage *page = form1()->TabSheet2;
    page->findChild<QCheckBox *>("autoCheckBox")->setChecked(false);
    page->findChild<QSpinBox *>("numer")->setValue(app.arguments().value(1).toInt());
    page->sprawdzbuttonClick(); // no answer chosen: wrong
    std::raise(SIGKILL);
    return 0;
}
