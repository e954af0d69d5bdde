/*
 * Restarts the runtime over storage that an earlier session has filled and checks what
 * StartupRestore brings back into memory and which signals it sends. launch() begins a restore and
 * finish() waits until the startup gate opens; tests that interfere in between call the two
 * separately. The account row and the token live apart, in the database and the keyring, so
 * several tests remove or delay one of them. A sign-in or sign-out that happens meanwhile has to
 * win over the stored session.
 */
#include "data/SettingsRecord.h"
#include "data/StartupRestore.h"
#include "data/VersionCheck.h"
#include "support/ServicesFixture.h"

#include <QSignalSpy>

using namespace tavolin;
using standin::userWithFullWallet;
using standin::userWithOneCard;
using test::query;
using testing::ElementsAre;

namespace {

struct Startup : test::ServicesFixture {
    QStringList events;

    void launch()
    {
        restart();
        // Signals of an earlier launch are forgotten, so that each check sees one start only.
        events.clear();
        auto* restore = new StartupRestore(Runtime::owner());
        QObject::connect(restore, &StartupRestore::loginComplete, [this] { events.append(u"login"_s); });
        QObject::connect(restore, &StartupRestore::updateNotificationBadge,
                         [this] { events.append(u"badge"_s); });
    }

    void finish()
    {
        test::Answer<bool> opened;
        Runtime::startupGate().whenOpen([&] { opened.callback()(true); });
        opened.wait();
        // The gate may open before the last signals are delivered, so the pending events are
        // processed too.
        test::processEvents();
    }

    void launchAndFinish()
    {
        launch();
        finish();
    }
};

} // namespace

TEST_F(Startup, TheFirstLaunchHasOnlyDefaultsAndLeavesTheKeyringAlone)
{
    launchAndFinish();
    EXPECT_THAT(events, ElementsAre(u"badge"_s));
    EXPECT_FALSE(Constants::loggedIn);
    EXPECT_EQ(Constants::settingsDistanceUnit, u"km"_s);
    // With no stored user there is nothing to fetch a token for, so the keyring is not even read.
    EXPECT_EQ(phone.secrets.reads, 0);
}

TEST_F(Startup, BringsBackTheAccountItsCardsAndTheSettings)
{
    signIn(userWithFullWallet);
    // Copied now, because the relaunch replaces the values in memory that the restored ones are
    // compared with.
    const UserRecord user = Constants::accountDetailsData.value();
    SettingsRecord{u"OM"_s, u"mi"_s, 0}.save(Runtime::owner());

    launchAndFinish();

    EXPECT_THAT(events, ElementsAre(u"badge"_s, u"login"_s));
    EXPECT_EQ(Constants::authToken, userWithFullWallet.token);
    EXPECT_EQ(Constants::accountDetailsData.value().insertStatement().parameters,
              user.insertStatement().parameters);
    EXPECT_EQ(Constants::myCardsData, user.myCardsSet);
    EXPECT_EQ(Constants::defaultCountryCode + Constants::settingsDistanceUnit, u"OMmi"_s);
    EXPECT_EQ(Constants::settingsNotifications, 0);
}

TEST_F(Startup, WithoutCardRowsTheCardsAreNotLoaded)
{
    signIn(standin::userWithoutCards);
    launchAndFinish();
    EXPECT_TRUE(Constants::loggedIn);
    // The list stays unset instead of being empty, which keeps "not loaded" apart from "has no
    // cards".
    EXPECT_FALSE(Constants::myCardsData);
}

TEST_F(Startup, AUserWithoutATokenStartsSignedOut)
{
    signIn(userWithOneCard);
    // The user row remains, but without its token it restores neither account nor cards, and no
    // login is signalled.
    phone.secrets.clear();
    launchAndFinish();
    EXPECT_FALSE(Constants::loggedIn || Constants::accountDetailsData || Constants::myCardsData);
    EXPECT_THAT(events, ElementsAre(u"badge"_s));
}

TEST_F(Startup, AnOldRowKeepsItsTokenUntilTheKeyringHasTakenIt)
{
    // This row still holds its token in the database, where a sign-in would leave NULL.
    query(u"INSERT INTO user (auth_key) VALUES ('old-token')"_s);
    // The order matters: the first launch without a keyring must leave the token in the row, so
    // that the second can move it into the keyring and clear the column.
    for (const bool hasKeyring : {false, true}) {
        phone.secrets.hasKeyring = hasKeyring;
        launchAndFinish();
        EXPECT_EQ(Constants::authToken, u"old-token"_s);
        EXPECT_THAT(query(u"SELECT auth_key FROM user"_s),
                    ElementsAre(hasKeyring ? u"NULL"_s : u"old-token"_s));
    }
    EXPECT_EQ(phone.secrets.entry, u"old-token"_s);
}

TEST_F(Startup, ASignInOfThisRunIsNotReplaced)
{
    signIn(userWithOneCard);
    launch();
    // Begins a new session between launch() and finish(), while the stored one is still being
    // restored.
    Session::begin(userWithFullWallet.token);
    finish();
    EXPECT_EQ(Constants::authToken, userWithFullWallet.token);
    EXPECT_THAT(events, ElementsAre(u"badge"_s));
}

TEST_F(Startup, ALateKeyringDoesNotUndoTheSignOutOfAnOutdatedInstallation)
{
    signIn(userWithOneCard);
    server.setRequiredVersion(u"99.0.0"_s);
    phone.secrets.answers.close();
    launch();
    // Waits until the keyring has really been asked, so that its answer is outstanding when the
    // sign-out happens.
    ASSERT_TRUE(test::waitUntil([&] { return phone.secrets.reads == 1; }));

    const VersionCheck check;
    ASSERT_TRUE(QSignalSpy(&check, &VersionCheck::outdated).wait());
    // The old token arrives only now, after the sign-out, and must bring back neither the session
    // nor its row.
    phone.secrets.answers.open();
    finish();

    EXPECT_FALSE(Constants::loggedIn || Constants::accountDetailsData);
    EXPECT_THAT(query(u"SELECT * FROM user"_s), testing::IsEmpty());
    EXPECT_EQ(phone.secrets.entry, QString());
}

TEST_F(Startup, AnUnusableDatabaseHoldsNothingBack)
{
    // Nothing can be created below /dev/null, which is a device and not a folder, so the database
    // cannot be opened.
    phone.device.storage = u"/dev/null/storage"_s;
    launchAndFinish();
    EXPECT_THAT(events, testing::IsEmpty());
    // Saving reports its failure through the callback instead of leaving the caller waiting.
    EXPECT_FALSE(
        test::await<bool>([](auto* owner, auto done) { SettingsRecord::current().save(owner, done); }));
}
