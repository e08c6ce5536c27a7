/*
 * Reads the start-up settings from three environment variables. Each one falls back to a built-in
 * value when it is unset or unusable.
 */
#include "core/startupsettings.h"

#include <QtGlobal>

#include <cmath>

namespace {

double timeScaleFrom(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Anything that is not a finite number above zero, an unset variable included, gives a scale
    // of 1.
    return ok && value > 0 && std::isfinite(value) ? value : 1.0;
}

std::optional<std::uint32_t> seedFrom(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    // A value wider than 32 bits keeps only its low 32 bits. An unset or non-numeric variable
    // gives no seed.
    return std::uint32_t(value);
}

QString siteFrom(QString text)
{
    if (text.isEmpty())
        text = builtInSiteAddress();
    // Trailing slashes are stripped, so an address given with or without them comes out the same.
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

QString builtInSiteAddress()
{
    return QStringLiteral("https://www.kwerdal.pl");
}

StartupSettings readStartupSettings()
{
    StartupSettings settings;
    settings.timeScale = timeScaleFrom(qEnvironmentVariable("KWERDAL_TIME_SCALE"));
    settings.seed = seedFrom(qEnvironmentVariable("KWERDAL_SEED"));
    settings.site = siteFrom(qEnvironmentVariable("KWERDAL_SITE"));
    return settings;
}
