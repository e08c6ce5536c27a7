#include "core/testdraw.h"

int DrawRandom::below(int n)
{
    m_seed = m_seed * 134775813u + 1u;
    return int((std::uint64_t(std::uint32_t(n)) * m_seed) >> 32);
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
