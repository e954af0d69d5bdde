/*
 * Checks how a position source's behaviour becomes an authorisation: one that delivers is
 * authorised, while a silent or missing one is not available. Recorded NMEA sentences replace the
 * receiver in the first two tests, and an almost empty bus replaces the system's in the last.
 */
#include "platform/PositioningLocation.h"
#include "support/ChildTest.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QSignalSpy>
#include <QTemporaryFile>

using platform::PositioningLocation;
using test::ChildTest;
using Authorization = platform::LocationService::Authorization;

namespace {

struct Positioning : testing::Test {
    QTemporaryFile recording;

    // Closing writes the sentences out, yet the file stays until the fixture goes. The factory
    // refers to the fixture, so it must not outlive it.
    PositioningLocation::SourceFactory replay(const QByteArray& sentences)
    {
        recording.open();
        recording.write(sentences);
        recording.close();
        return [this](QObject* parent) {
            return QGeoPositionInfoSource::createSource(u"nmea"_s, {{u"nmea.source"_s, recording.fileName()}},
                                                        parent);
        };
    }

    static bool becomes(PositioningLocation& location, Authorization authorization)
    {
        location.requestAlwaysAuthorization();
        // The answer must come later through the event loop, never from within the request.
        EXPECT_EQ(location.authorization(), Authorization::NotDetermined);
        return test::waitUntil([&] { return location.authorization() == authorization; });
    }
};

} // namespace

TEST_F(Positioning, ASourceThatDeliversIsAuthorisedAndReportsItsFixes)
{
    PositioningLocation location(
        replay("$GPRMC,120000.00,A,2530.000,N,05515.000,E,0.0,0.0,010125,,,A*5A\r\n"), 1min);
    const QSignalSpy fixes(&location, &PositioningLocation::located);

    ASSERT_TRUE(becomes(location, Authorization::Always));
    ASSERT_EQ(fixes.size(), 1);
    // NMEA packs degrees and minutes together: 2530.000 is 25 degrees 30 minutes, or 25.5, and
    // 05515.000 is 55 degrees 15 minutes, or 55.25.
    EXPECT_EQ(fixes.first(), (QVariantList{25.5, 55.25}));
}

TEST_F(Positioning, ASilentSourceIsNotAvailable)
{
    PositioningLocation location(replay("no fix\r\n"), 20ms);
    ASSERT_TRUE(location.isSupported());
    EXPECT_TRUE(becomes(location, Authorization::NotAvailable));
}

TEST_F(Positioning, AMissingServiceIsNotWaitedFor)
{
    if (!ChildTest::isChild()) {
        EXPECT_FALSE(PositioningLocation().isSupported()) << "There is no bus at all";
        EXPECT_TRUE(ChildTest(ChildTest::Bus::Private).passes());
        return;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    // With an hour allowed, a prompt answer can only come from noticing that the service is
    // missing, not from the time running out.
    PositioningLocation location(PositioningLocation::systemSource, 1h);
    ASSERT_TRUE(location.isSupported());
    EXPECT_TRUE(becomes(location, Authorization::NotAvailable));
}
