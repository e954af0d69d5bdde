/*
 * Moves a simulated phone, or denies its position, and checks that the home country gets looked up
 * and stored in the settings row. With permission the device's coordinates go to the geocoding
 * request; without it the position comes from a lookup by network address. The tests run settle()
 * after a move, so that the replies and the writes they cause are done before anything is checked.
 * The last test shows that the write also waits for the stored settings to be restored.
 */
#include "data/LocationSetup.h"
#include "data/SettingsRecord.h"
#include "data/StartupRestore.h"
#include "support/ServicesFixture.h"

using namespace tavolin;
using test::query;
using enum platform::LocationService::Authorization;

namespace {

constexpr auto lookupRoute = "GET /maps/api/geocode/json";

struct HomeCountry : test::ServicesFixture {
    LocationSetup* setUpLocation() { return new LocationSetup(Runtime::owner()); }

    void moveToDubai()
    {
        phone.location.moveTo(25.2048, 55.2708);
        settle();
    }

    static QString storedSettings()
    {
        return query(u"SELECT country, distance_unit, notifications FROM settings"_s).join(u'\n');
    }
};

} // namespace

TEST_F(HomeCountry, IsLookedUpOnceInEachActivation)
{
    // A unit and a notification setting that differ from the defaults show that the lookup
    // replaces only the country: FR|mi|0 becomes AE|mi|0.
    SettingsRecord{u"FR"_s, u"mi"_s, 0}.save(Runtime::owner());
    LocationSetup* location = setUpLocation();
    // A latitude of 0 starts no lookup. The Dubai position starts the one request, and the later
    // move to 26, 56 only updates the coordinates.
    phone.location.moveTo(0, 55);
    moveToDubai();
    phone.location.moveTo(26, 56);
    settle();

    ASSERT_EQ(server.requests(lookupRoute).size(), 1);
    EXPECT_EQ(awaitRequest(lookupRoute).query.toString(), u"latlng=25.2048,55.2708&key=geocoding-key"_s);
    EXPECT_EQ(Constants::userLocationLat, 26);
    EXPECT_EQ(storedSettings(), u"AE|mi|0"_s);

    location->suspend();
    EXPECT_FALSE(phone.location.isMonitoring);
    // Resuming begins a new activation, which allows one more lookup even for a place already
    // looked up.
    location->resume();
    moveToDubai();
    EXPECT_EQ(server.requests(lookupRoute).size(), 2);
}

TEST_F(HomeCountry, EachAuthorisationHasItsAction)
{
    const std::pair<platform::LocationService::Authorization, QString> cases[] = {
        {InUse, u"monitor"_s},         {Always, u"monitor"_s},      {NotDetermined, u"ask"_s},
        {ShouldExplain, u"ask"_s},     {Restricted, u"fallback"_s}, {Denied, u"fallback"_s},
        {NotAvailable, u"fallback"_s},
    };
    setUpLocation();
    for (const auto& [status, action] : cases) {
        // The marks are cleared before each status, because one LocationSetup serves all the cases
        // and an earlier action would otherwise seem to belong to the next.
        phone.location.isMonitoring = phone.location.wasAsked = Constants::altLocationInitialized = false;
        phone.location.answer(status);
        EXPECT_EQ(phone.location.isMonitoring, action == u"monitor");
        EXPECT_EQ(phone.location.wasAsked, action == u"ask");
        EXPECT_EQ(Constants::altLocationInitialized, action == u"fallback");
    }
}

TEST_F(HomeCountry, WithoutDeviceLocationTheAddressIsLocatedOnce)
{
    phone.location.supported = false;
    LocationSetup* location = setUpLocation();
    settle();
    location->suspend();
    // Resuming does not ask for the address again, unlike the lookup by device position.
    location->resume();
    settle();

    ASSERT_EQ(server.requests("GET /check").size(), 1);
    EXPECT_EQ(awaitRequest("GET /check").query.toString(), u"access_key=ip-location-key"_s);
    EXPECT_EQ(Constants::userLocationLong, standin::sample::longitude);
    // No settings were saved before, so the new row takes km and 1 from the defaults.
    EXPECT_EQ(storedSettings(), u"AE|km|1"_s);
}

TEST_F(HomeCountry, AnUnusablePositionStartsNoLookup)
{
    setUpLocation();
    // A null latitude beside a proper longitude is no position either, so neither coordinates nor
    // a saved country may result.
    for (const char* reply : {"<html>", "[]", "{}", R"({"latitude": null, "longitude": 55})"}) {
        server.faults().answer("GET /check", reply);
        phone.location.answer(Denied);
        settle();
        EXPECT_FALSE(Constants::hasUserLocation() || Constants::firstTimeLocationSaved) << reply;
    }
}

TEST_F(HomeCountry, EachShapeOfLookupReplyHasItsOutcome)
{
    // The country is found by its type, so the sublocality that comes first is passed over.
    // Results without a country part give AE, empty or unreadable results write no row, and a
    // server error writes a row whose country is NULL.
    const std::tuple<QByteArray, int, QString> cases[] = {
        {R"({"results": [{"address_components": [
            {"types": ["political", "sublocality"], "short_name": "Ruwi"},
            {"types": ["political", "country"], "short_name": "OM"}]}]})",
         200, u"OM|km|1"_s},
        {R"({"results": [{"address_components": [{"types": 5}]}]})", 200, u"AE|km|1"_s},
        {R"({"results": []})", 200, {}},
        {"<html>", 200, {}},
        {"", 500, u"NULL|km|1"_s},
    };
    for (const auto& [body, status, row] : cases) {
        restart();
        // The database outlives the restart, so the row of the previous case has to be removed, or
        // a case that writes nothing would seem to have written it.
        query(u"DELETE FROM settings"_s);
        server.faults().answer(lookupRoute, body, status);
        setUpLocation();
        moveToDubai();
        EXPECT_EQ(storedSettings(), row) << body.toStdString();
    }
}

TEST_F(HomeCountry, IsNotWrittenBeforeStartUpHasEnded)
{
    signIn(standin::userWithOneCard);
    SettingsRecord{u"FR"_s, u"mi"_s, 0}.save(Runtime::owner());
    restart();
    // With the keyring closed, StartupRestore cannot finish, so the position arrives while the
    // start is still under way.
    phone.secrets.answers.close();
    const StartupRestore restore;
    setUpLocation();
    moveToDubai();
    EXPECT_EQ(storedSettings(), u"FR|mi|0"_s);

    phone.secrets.answers.open();
    EXPECT_TRUE(test::waitUntil([] { return Constants::defaultCountryCode == u"AE"; }));
    // The country is written on top of the restored settings. The defaults km and 1 would show
    // here if the write had not waited for them.
    EXPECT_EQ(storedSettings(), u"AE|mi|0"_s);
}
