/*
 * Launches the whole application against a simulated phone and server and checks what a user would
 * see: screens, menus, alerts and toasts, beside stored rows and reported events. Faults are set
 * on the phone or the server before the step that has to meet them, mostly before launch(). Many
 * answers arrive later, so the tests wait with eventually(), shows() or lastRequest() and use
 * showsNow() where the state has to hold at once. Delayed calls run on a clock that advance()
 * moves, which lets a test prove that time stood still.
 */
#include "app/LaunchImage.h"
#include "data/Constants.h"
#include "data/NoInternetAlert.h"
#include "display/Image.h"
#include "support/AppTest.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace tavolin;
using namespace std::chrono_literals;
using standin::userWithOneCard;
using testing::ElementsAre;

namespace {

using StartUp = test::AppTest;
using StartUpOnDisplay = test::AppTest;

/// A call that the tweens delay by a tenth of a second.
struct DelayedCall {
    DelayedCall()
    {
        display::delayCall(&owner, 0.1s, [this] { came = true; });
    }

    // As a QObject it makes the struct impossible to copy or move, so the pointer captured by the
    // callback keeps pointing at the right object.
    QObject owner;
    bool came = false;
};

TEST_F(StartUp, FirstLaunchShowsHomeSignedOutAndLocatesTheHomeCountry)
{
    // Without device location the home country has to come from a lookup that answers after the
    // home screen is up, hence the wait for AE below.
    phone.location.supported = false;
    app.launch();
    EXPECT_EQ(app.screen(), u"home"_s);
    EXPECT_FALSE(app.top<LaunchImage>());
    EXPECT_FALSE(app.openMenu().showsNow("Logout"));
    ASSERT_TRUE(app.eventually([] { return Constants::defaultCountryCode == u"AE"_s; }));
    EXPECT_EQ(app.tap("Settings").chosen("Country"), u"United Arab Emirates"_s);
    EXPECT_THAT(app.screenViews(), ElementsAre(u"Settings"_s, u"Home"_s, u"Settings"_s));
    EXPECT_THAT(app.analyticsEvents(), ElementsAre(u"app/open"_s, u"app/open settings filter"_s));
}

TEST_F(StartUp, StoredSessionComesBackAtEveryStart)
{
    app.signIn(userWithOneCard).start();
    EXPECT_TRUE(app.openMenu().showsNow("Logout"));
    EXPECT_THAT(app.analyticsEvents(), testing::Contains(u"user/login"_s));
    EXPECT_EQ(app.lastRequest("POST */device/fcm/").header("Authorization"),
              u"Token "_s + userWithOneCard.token);
}

TEST_F(StartUp, HomeWaitsNeitherForTheServerNorForTheKeyring)
{
    app.signIn(userWithOneCard).quit();
    // The server and the keyring are both blocked before the launch, so the home screen and its
    // menu can rely on neither of them.
    server.faults().hold("*");
    phone.secrets.answers.close();
    EXPECT_FALSE(app.launch().openMenu().showsNow("Logout"));
    // Just the keyring is released. The server still holds its requests, so Logout can appear only
    // from what was stored on the phone.
    phone.secrets.answers.open();
    EXPECT_TRUE(app.shows("Logout"));
}

TEST_F(StartUp, WithEverythingBrokenTheMenuAndTheSettingsStillWork)
{
    server.stop();
    phone.secrets.hasKeyring = phone.location.supported = phone.push.supported = false;
    // A folder takes the path of the database file, so SQLite cannot open it and saving the
    // settings has to fail.
    phone.device.storageFolder().mkpath(u"tvl291.db"_s);
    app.launch().goTo("Settings").choose("Country", "Oman").tap("Done");
    EXPECT_TRUE(app.showsToast("Settings could not be saved"));
    EXPECT_EQ(app.takeToasts().size(), 1);
    // The choice lives on in memory although it was not saved, so the reopened settings still show
    // Oman.
    EXPECT_EQ(app.back().tap("Settings").chosen("Country"), u"Oman"_s);
}

TEST_F(StartUp, OutdatedInstallationIsSignedOutAndBlocked)
{
    app.signIn(userWithOneCard).quit();
    server.setRequiredVersion(u"2.0.0"_s);
    ASSERT_TRUE(app.launch().showsAlert("New Version Available"));
    // Neither going back nor tapping the menu entry may get past the alert.
    app.back().tap("Settings");
    EXPECT_EQ(app.screen(), u"home"_s);
    EXPECT_TRUE(app.alert());
    EXPECT_TRUE(app.sql("SELECT * FROM user").isEmpty());
    EXPECT_FALSE(Constants::loggedIn);
}

TEST_F(StartUp, DeactivationPausesLocationAndIsReported)
{
    app.start();
    emit phone.device.deactivated();
    EXPECT_FALSE(phone.location.isMonitoring);
    DelayedCall call;
    // One second is ten times the delay of the call, so it would have come if the clock had run
    // while deactivated.
    app.advance(1s);
    EXPECT_FALSE(call.came);

    emit phone.device.activated();
    EXPECT_TRUE(phone.location.isMonitoring);
    app.advance(0.1s);
    EXPECT_TRUE(call.came);
    EXPECT_THAT(app.analyticsEvents(), ElementsAre(u"app/open"_s, u"app/deactivated"_s, u"app/activated"_s));
}

TEST_F(StartUp, LaunchImageIsCentredExceptOnIos)
{
    const auto boundsOfPicture = [this] {
        // The pointer removes the image when the lambda returns, after its bounds were taken, so
        // the next call does not find the earlier picture on the stage.
        const std::unique_ptr<LaunchImage> image(app.stage.add(LaunchImage::load(phone.device, app.stage)));
        EXPECT_TRUE(app.eventually([&] { return image->findChild<display::Image*>(); }));
        return app.boundsOf(app.top<display::Image>());
    };
    // (187.5, 333.5) is the middle of an area of 375 by 667. On iOS the picture instead starts at
    // the origin with twice that size, 750 by 1334.
    EXPECT_LE((boundsOfPicture().center() - QPointF(187.5, 333.5)).manhattanLength(), 1);
    phone.device.pretendIos();
    EXPECT_EQ(boundsOfPicture(), QRectF(0, 0, 750, 1334));

    // For this resolution load() returns nothing, and the launch has to reach its version request
    // without a picture.
    phone.device.resolution = {828, 1792};
    EXPECT_FALSE(LaunchImage::load(phone.device, app.stage));
    app.launch().lastRequest("GET /version-ios");
}

TEST_F(StartUp, AWindowOutOfSightHoldsNoTaskBackAndStandsStillUntilShown)
{
    app.stage.hide();
    app.launch().lastRequest("GET /version-android");
    EXPECT_FALSE(app.top<LaunchImage>());
    EXPECT_FALSE(phone.location.isMonitoring);
    DelayedCall call;
    app.advance(1s);
    EXPECT_FALSE(call.came);

    app.stage.show();
    EXPECT_EQ(app.screen(), u"home"_s);
    EXPECT_TRUE(phone.location.isMonitoring);
    app.advance(0.1s);
    EXPECT_TRUE(call.came);
    // Hiding the window counts as a deactivation and showing it as an activation, though the
    // device itself signalled neither here.
    EXPECT_THAT(app.analyticsEvents(), ElementsAre(u"app/open"_s, u"app/deactivated"_s, u"app/activated"_s));
}

TEST_F(StartUp, NoInternetAlertComesOnlyWhenTheProbeFails)
{
    app.start();
    checkForConnection();
    app.lastRequest("GET /");
    server.faults().fail("GET /");
    checkForConnection();
    ASSERT_TRUE(
        app.showsAlert("No internet connection detected! Please check your connection and try again"));
    EXPECT_FALSE(app.tap("Close").alert());
}

TEST_F(StartUpOnDisplay, HomeDrawsNoFramesOnceItsPictureHasFadedIn)
{
    app.start().screenViews();
    QSignalSpy frames(&app.stage, &QQuickWindow::frameSwapped);
    // Asking for one frame first proves that the spy counts frames, so the small number expected
    // below means something.
    app.stage.update();
    ASSERT_TRUE(test::waitUntil([&] { return !frames.isEmpty(); }));
    // On the real clock a tween that is still running would keep asking for frames, and more than
    // two would arrive within the half second.
    display::TweenEngine::instance().setClock(display::TweenEngine::Clock::Real);
    EXPECT_FALSE(test::waitUntil([&] { return frames.size() > 2; }, std::chrono::milliseconds(500)));
}

} // namespace
