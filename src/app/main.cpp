#include "app/applicationwindows.h"
#include "core/startupsettings.h"
#include "ui/kwerdalapplication.h"

int main(int argc, char *argv[])
{
    // The environment is read here once; everything else is handed what it needs of it.
    const StartupSettings settings = readStartupSettings();
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv, settings.timeScale);
    int code = 0;
    {
        ApplicationWindows windows(settings);
        windows.showMainWindow();
        code = app.exec();
    }
    return code;
}
