#include "pagefactories.h"

#include <QWidget>

namespace {

QWidget *plain(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

} // namespace

QWidget *createRulesMenuPage(TForm1 &)
{
    return plain("TabSheet4");
}

QWidget *createSignMenuPage(TForm1 &)
{
    return plain("TabSheet7");
}

QWidget *createVehicleMenuPage(TForm1 &)
{
    return plain("TabSheet9");
}

QWidget *createBrowserPage(TForm1 &, const char *pageName, const char *)
{
    return plain(pageName);
}
