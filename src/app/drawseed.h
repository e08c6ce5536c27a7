#pragma once

#include <cstdint>

// The seed of the test draw for this run, read once at start-up: KWERDAL_SEED when it is set to an
// unsigned number, otherwise taken from the clock, so every run draws other tests.
std::uint32_t drawSeedAtStartUp();
