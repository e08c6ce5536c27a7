#include "app/forms.h"
#include "ui/kwerdalapplication.h"

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    createApplicationWindows();
    showMainWindow();
    const int code = app.exec();
    destroyApplicationWindows();
    return code;
}
