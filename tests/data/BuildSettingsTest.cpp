/*
 * Checks how settings are read from environment variables and how a malformed address is reported.
 * loadWith() sets a single variable, so the others keep their defaults and problem() can only
 * concern the one given.
 */
#include "data/BuildSettings.h"
#include "support/Printers.h"

using tavolin::BuildSettings;

namespace {

BuildSettings loadWith(const QString& name, const QString& value)
{
    QProcessEnvironment environment;
    environment.insert(name, value);
    return BuildSettings::load(environment);
}

} // namespace

TEST(BuildSettings, TheEnvironmentOverridesSoundDefaults)
{
    EXPECT_EQ(BuildSettings::load({}).problem(), std::nullopt);
    // The closing slash is dropped from an address but kept in the key below, where it may be part
    // of the value.
    EXPECT_EQ(loadWith(u"TAVOLIN_API_URL"_s, u"https://api.example:8443/"_s).apiUrl,
              u"https://api.example:8443"_s);
    EXPECT_EQ(loadWith(u"TAVOLIN_GEOCODING_KEY"_s, u"a/"_s).geocodingKey, u"a/"_s);

    const BuildSettings withoutPush = loadWith(u"TAVOLIN_PUSH_URL"_s, u""_s);
    // An empty push address is valid, whereas an empty API address is reported as a problem.
    EXPECT_TRUE(withoutPush.pushUrl.isEmpty());
    EXPECT_EQ(withoutPush.problem(), std::nullopt);
}

TEST(BuildSettings, AMalformedAddressIsNamed)
{
    const std::pair<QString, QString> cases[] = {
        {u"TAVOLIN_API_URL"_s, u""_s},
        {u"TAVOLIN_API_URL"_s, u"api.example"_s},
        {u"TAVOLIN_API_URL"_s, u"https://api.example/api/v1"_s},
        {u"TAVOLIN_WEBSITE_URL"_s, u"http://web site"_s},
        {u"TAVOLIN_GEOCODING_URL"_s, u"https://maps.example?key=1"_s},
        {u"TAVOLIN_PUSH_URL"_s, u"ftp://relay.example"_s},
        {u"TAVOLIN_MAP_TILES_URL"_s, u"file:///{z}/{x}/{y}.png"_s},
    };
    for (const auto& [name, value] : cases)
        EXPECT_TRUE(loadWith(name, value).problem().value_or(QString()).startsWith(name))
            << value.toStdString();
}
