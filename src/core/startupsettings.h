#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What the environment may change for one run, read once when the program starts and handed to
// what uses it. The variables exist for tests: for everyone else every field keeps its default.
struct StartupSettings
{
    // KWERDAL_TIME_SCALE: a positive number that multiplies every timer interval.
    double timeScale = 1.0;
    // KWERDAL_SEED: an unsigned number that replaces the clock seed of the test draw.
    std::optional<std::uint32_t> seed;
    // KWERDAL_SITE: the vendor's web site without a trailing slash; the built-in address when the
    // variable is unset or empty.
    QString site;
};

// The built-in address of the vendor's web site.
QString builtInSiteAddress();

// The settings as the environment gives them now; anything not usable keeps its default.
StartupSettings readStartupSettings();
