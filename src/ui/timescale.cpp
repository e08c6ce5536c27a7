#include "ui/timescale.h"

#include <QString>
#include <QtGlobal>

#include <cmath>

double timeScale()
{
    static const double scale = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("KWERDAL_TIME_SCALE").toDouble(&ok);
        return ok && value > 0 && std::isfinite(value) ? value : 1.0;
    }();
    return scale;
}

int scaledInterval(int milliseconds)
{
    return qMax(1, int(std::lround(milliseconds * timeScale())));
}
