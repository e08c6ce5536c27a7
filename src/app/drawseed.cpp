#include "app/drawseed.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

std::uint32_t drawSeedAtStartUp()
{
    bool ok = false;
    const qulonglong fixed = qEnvironmentVariable("KWERDAL_SEED").toULongLong(&ok);
    if (ok)
        return std::uint32_t(fixed);
    QElapsedTimer clock;
    clock.start();
    return std::uint32_t(QDateTime::currentMSecsSinceEpoch() ^ (clock.nsecsElapsed() << 16) ^ quintptr(&clock));
}
