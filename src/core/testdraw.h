#pragma once

#include "core/drawtables.h"

#include <QString>

#include <array>
#include <cstdint>

// The draw's uniform generator: seeded once per run, never reseeded, so the tests of one run
// continue one sequence. A linear congruential generator (seed × 134775813 + 1 mod 2^32) whose
// draw below n takes the upper 32 bits of n × seed.
class DrawRandom
{
public:
    explicit DrawRandom(std::uint32_t seed)
        : m_seed(seed)
    {
    }

    // A whole number from 0 to n − 1, each equally likely.
    int below(int n);
    std::uint32_t seed() const { return m_seed; }

private:
    std::uint32_t m_seed;
};

// The question numbers of the 32 slots (index 0 unused), each drawn from its slot's range,
// slots in order. Slots 21–32 stay 0 for a category without specialist ranges.
std::array<int, kTestSlots + 1> drawTestNumbers(DrawRandom &random, const QString &kategoria);
