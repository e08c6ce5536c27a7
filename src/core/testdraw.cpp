#include "core/testdraw.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

int DrawRandom::below(int n)
{
    m_seed = m_seed * 134775813u + 1u;
    return int((std::uint64_t(std::uint32_t(n)) * m_seed) >> 32);
}

std::uint32_t initialDrawSeed()
{
    bool ok = false;
    const qulonglong fixed = qEnvironmentVariable("KWERDAL_SEED").toULongLong(&ok);
    if (ok)
        return std::uint32_t(fixed);
    QElapsedTimer clock;
    clock.start();
    return std::uint32_t(QDateTime::currentMSecsSinceEpoch() ^ (clock.nsecsElapsed() << 16) ^ quintptr(&clock));
}

std::array<int, kTestSlots + 1> drawTestNumbers(DrawRandom &random, const QString &kategoria)
{
    std::array<int, kTestSlots + 1> numbers{};
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange r = slotRange(kategoria, slot);
        if (r.to > r.from)
            numbers[slot] = r.from + random.below(r.to - r.from);
    }
    return numbers;
}
