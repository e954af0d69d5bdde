/*
 * Checks how an installed version is ranked against a required one, then how the check behaves
 * when it asks the server. The comparison runs on plain strings, while the request tests need a
 * signed-in user and a server that can be told to fail.
 */
#include "data/VersionCheck.h"
#include "support/ServicesFixture.h"

using namespace tavolin;

using RequiredVersion = test::ServicesFixture;

TEST(VersionComparison, TheFirstPartThatDiffersDecides)
{
    // Parts compare as numbers, so 1.2.3 is behind 1.2.10 because 3 is less than 10, though as
    // text it would rank ahead.
    const std::tuple<QString, QString, bool> cases[] = {
        {u"1.2"_s, u"1.2.1"_s, false},
        {u"1.2"_s, u"1.2"_s, true},
        {u"1.2.3"_s, u"1.3"_s, false},
        {u"2.0.0"_s, u"1.9.9"_s, true},
        {u"1.2.3"_s, u"1.2"_s, true},
        {u"1.2.3"_s, u"1.2.10\n"_s, false},
        {u"1.2.3"_s, u"1.x.4"_s, false},
        {u"1.2.3"_s, u"1.2.3.9"_s, true},
        {u"1.2.3"_s, u""_s, true},
        {u"1.2.3"_s, u"inf"_s, true},
        {u"1.2.3"_s, u"<a href=http://192.168.1.1>"_s, true},
    };
    for (const auto& [installed, required, isUpToDate] : cases)
        EXPECT_EQ(VersionCheck::compareVersions(installed, required), isUpToDate) << required.toStdString();
}

TEST_F(RequiredVersion, IsAskedForThePlatformWithoutTheTokenAndAFailureChangesNothing)
{
    signIn(standin::userWithOneCard);
    const VersionCheck android;
    settle();
    EXPECT_EQ(awaitRequest("GET /version-android").header("Authorization"), QString());

    phone.device.pretendIos();
    // The failing reply still carries 99 as its body, so a check that ignored the status would
    // take it for a real requirement.
    server.faults().answer("GET /version-ios", "99", 500);
    const VersionCheck ios;
    settle();
    EXPECT_TRUE(log.holds(u"Error checking version"_s));
    EXPECT_TRUE(Constants::loggedIn);
}
