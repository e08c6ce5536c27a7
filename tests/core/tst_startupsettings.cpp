/*
 * Tests readStartupSettings, which reads a time scale, a random seed and a site address from
 * environment variables and falls back to defaults on absent or unusable values. readWith sets or
 * removes one variable just before each read. cleanup removes all three after each test, so a
 * value cannot leak into the next case.
 */
#include "core/startupsettings.h"

#include <QTest>

// Each case sets one variable to a text (a null text: the variable is not set at all) and reads
// the settings as the program does at start-up.
class TestStartupSettings : public QObject
{
    Q_OBJECT
private slots:
    void timeScale_data();
    void timeScale();
    void seed_data();
    void seed();
    void site_data();
    void site();
    void cleanup();

private:
    static StartupSettings readWith(const char *variable, const QString &value);
};

// A null value removes the variable while an empty one sets it to empty text, so these two cases
// stay distinct; the value is passed as UTF-8.
StartupSettings TestStartupSettings::readWith(const char *variable, const QString &value)
{
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value.toUtf8());
    return readStartupSettings();
}

void TestStartupSettings::cleanup()
{
    for (const char *variable : {"KWERDAL_TIME_SCALE", "KWERDAL_SEED", "KWERDAL_SITE"})
        qunsetenv(variable);
}

void TestStartupSettings::timeScale_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("scale");
    // Only a finite number above zero replaces the default 1.0; zero, negatives, inf, nan and
    // words all give 1.0.
    QTest::newRow("not set") << QString() << 1.0;
    QTest::newRow("empty") << "" << 1.0;
    QTest::newRow("a hundredth") << "0.01" << 0.01;
    QTest::newRow("slower") << "2.5" << 2.5;
    QTest::newRow("zero") << "0" << 1.0;
    QTest::newRow("negative") << "-1" << 1.0;
    QTest::newRow("infinite") << "inf" << 1.0;
    QTest::newRow("not a number") << "nan" << 1.0;
    QTest::newRow("words") << "szybko" << 1.0;
}

void TestStartupSettings::timeScale()
{
    QFETCH(QString, value);
    QFETCH(double, scale);
    QCOMPARE(readWith("KWERDAL_TIME_SCALE", value).timeScale, scale);
}

void TestStartupSettings::seed_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("set");
    QTest::addColumn<uint>("seed");
    QTest::newRow("not set") << QString() << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("number") << "20130119" << true << 20130119u;
    // Zero is a valid seed and differs from an unset one.
    QTest::newRow("zero") << "0" << true << 0u;
    // A larger number is cut to the generator's 32 bits, as the draw always took it.
    QTest::newRow("beyond 32 bits") << "4294967297" << true << 1u;
    // Negative numbers and words leave the seed unset rather than wrapped or zero.
    QTest::newRow("negative") << "-5" << false << 0u;
    QTest::newRow("words") << "nie" << false << 0u;
}

void TestStartupSettings::seed()
{
    QFETCH(QString, value);
    QFETCH(bool, set);
    QFETCH(uint, seed);
    const StartupSettings settings = readWith("KWERDAL_SEED", value);
    QCOMPARE(settings.seed.has_value(), set);
    // The value is read only when set, because an empty optional holds none.
    if (set)
        QCOMPARE(*settings.seed, std::uint32_t(seed));
}

void TestStartupSettings::site_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("site");
    // An unset or empty variable gives builtInSiteAddress().
    QTest::newRow("not set") << QString() << builtInSiteAddress();
    QTest::newRow("empty: built in") << "" << builtInSiteAddress();
    QTest::newRow("replaced") << "http://127.0.0.1:8123"
                              << "http://127.0.0.1:8123";
    // Every trailing slash is removed, so both slashes go.
    QTest::newRow("trailing slashes") << "http://127.0.0.1:8123//"
                                      << "http://127.0.0.1:8123";
}

void TestStartupSettings::site()
{
    QFETCH(QString, value);
    QFETCH(QString, site);
    QCOMPARE(readWith("KWERDAL_SITE", value).site, site);
}

QTEST_GUILESS_MAIN(TestStartupSettings)
#include "tst_startupsettings.moc"
