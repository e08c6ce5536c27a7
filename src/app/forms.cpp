#include "forms.h"

#include "taboutform.h"
#include "tform1.h"
#include "thelpform.h"
#include "tmsgform.h"
#include "tupdateform.h"

#include <QGuiApplication>
#include <QScreen>

TForm1 *Form1 = nullptr;
Tupdateform *updateform = nullptr;
Taboutform *aboutform = nullptr;
Thelpform *helpform = nullptr;
Tmsgform *msgform = nullptr;

void createApplicationWindows()
{
    Form1 = new TForm1;
    updateform = new Tupdateform;
    aboutform = new Taboutform;
    helpform = new Thelpform;
    msgform = new Tmsgform;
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
