#include "app/drawseed.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

std::uint32_t drawSeed(const std::optional<std::uint32_t> &fixed)
{
    if (fixed)
        return *fixed;
    QElapsedTimer clock;
    clock.start();
    return std::uint32_t(QDateTime::currentMSecsSinceEpoch() ^ (clock.nsecsElapsed() << 16) ^ quintptr(&clock));
}
