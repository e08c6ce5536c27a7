#include "pageload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

void runEvents(int milliseconds)
{
    QElapsedTimer spent;
    spent.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (spent.elapsed() < milliseconds);
}

bool PageLoad::run(const std::function<QWidget *()> &start, int limitMs)
{
    PageLoad watch;
    // The load reports its end from the event loop, so connecting after start() misses nothing.
    QWidget *view = start();
    if (!view || !QObject::connect(view, SIGNAL(loadFinished(bool)), &watch, SLOT(finished())))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!watch.m_finished && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return watch.m_finished;
}

void PageLoad::finished()
{
    m_finished = true;
}

QWidget *PageLoad::viewIn(const QObject *root, const char *placeName)
{
    // The program names its view "view" within the place (reference/referencebrowserpage.cpp).
    auto *place = root->findChild<QWidget *>(QLatin1String(placeName));
    return place ? place->findChild<QWidget *>(QStringLiteral("view"), Qt::FindDirectChildrenOnly) : nullptr;
}
