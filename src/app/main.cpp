#include "kwerdalapplication.h"
#include "tform1.h"

int main(int argc, char *argv[])
{
    KwerdalApplication app(argc, argv);
    TForm1 form;
    form.showMaximized();
    return app.exec();
}
