#include "ui/timescale.h"

#include "ui/kwerdalapplication.h"

#include <QtGlobal>

#include <cmath>

double timeScale()
{
    return KwerdalApplication::timeScale();
}

int scaledInterval(int milliseconds)
{
    return qMax(1, int(std::lround(milliseconds * timeScale())));
}
