#pragma once

#include <cstdint>
#include <optional>

// The seed of the test draw for this run: the one the start-up settings fix (KWERDAL_SEED), otherwise
// taken from the clock, so every run draws other tests.
std::uint32_t drawSeed(const std::optional<std::uint32_t> &fixed);
