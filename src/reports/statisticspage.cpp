#include "pagefactories.h"

#include <QWidget>

QWidget *createStatisticsPage(TForm1 &)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet6"));
    return page;
}
