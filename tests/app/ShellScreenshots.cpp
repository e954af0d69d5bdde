/*
 * Takes pictures of the home screen, menu, settings, launch image, alerts and callouts. Each test
 * brings the app into a state by the same steps as a user, or by showing a pop-up directly, and
 * then saves it under a name. The pictures are not compared here; the assertions only make sure
 * that the wanted state was reached first.
 */
#include "app/LaunchImage.h"
#include "data/NoInternetAlert.h"
#include "display/Image.h"
#include "support/AppTest.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/Label.h"
#include "ui/popups/Callout.h"
#include "ui/popups/ProgressAlert.h"

using namespace Qt::StringLiterals;

namespace {

using ShellScreenshots = test::AppTest;

TEST_F(ShellScreenshots, HomeMenuAndSettings)
{
    app.start().screenshot("home");
    app.store({.id = 1}).store({.id = 2}).signIn(standin::userWithOneCard).screenshot("home-unread");
    app.openMenu().screenshot("main-menu");
    app.tap("Settings").tap("Done");
    // Makes sure that the toast is up, since the next picture is meant to include it.
    ASSERT_TRUE(app.showsToast("Settings saved successfully"));
    app.screenshot("settings");
    app.back().advance(display::Seconds(5));
    app.tap("Settings").tap("United Arab Emirates").screenshot("settings-countries");
    // The first step back closes the list of countries, the second leaves the settings.
    app.back().back();
    app.activeScreen()->dispatchEvent(u"showSettingsDrawer"_s);
    app.screenshot("settings-drawer");
}

TEST_F(ShellScreenshots, LaunchImage)
{
    app.stage.add(tavolin::LaunchImage::load(phone.device, app.stage));
    // The picture is added to the launch image some time after loading, so a screenshot taken at
    // once could miss it.
    ASSERT_TRUE(app.eventually([this] { return app.top<display::Image>(); }));
    app.screenshot("launch");
}

TEST_F(ShellScreenshots, Alerts)
{
    app.start();
    tavolin::showNoInternetAlert();
    app.screenshot("alert-no-internet");
    app.tap("Close");

    const ui::ProgressAlert progress(u"Logging In"_s, u"Hold on while we get your account details ..."_s);
    app.screenshot("alert-progress");
    // Closed by hand, because the object lives to the end of the test and the next alert should
    // stand alone.
    progress.close();

    ui::Alert::show(app.activeScreen(),
                    {.title = u"Add your cards to enjoy benefits"_s,
                     .message = u"No credit card number required"_s,
                     .icon = tavolin::TavolinMobileThemeIcons::creditCardTexture,
                     .buttons = {{u"Add Cards"_s}, {u"Skip"_s}}});
    // The press is held during the screenshot, which catches the button's pressed look, and
    // released only afterwards.
    app.settle().press(app.centerOf(app.find("Skip"))).screenshot("alert-pressed");
    app.release();

    // Set before the launch, so that the app already meets the higher version when it asks.
    server.setRequiredVersion(u"2.0.0"_s);
    ASSERT_TRUE(app.launch().showsAlert("New Version Available"));
    app.screenshot("alert-new-version");
}

TEST_F(ShellScreenshots, Callouts)
{
    // The list is taken before the first callout opens, so nothing that a callout adds is visited
    // by the loop.
    const QList<ui::Button*> buttons = app.start().all<ui::Button>();
    for (ui::Button* origin : buttons) {
        auto text = std::make_unique<ui::Label>(origin->label());
        text->setTextFormat({.font = text->currentTextFormat().font, .color = 0x333333});
        ui::Callout::show(std::move(text), origin);
    }
    app.screenshot("callouts");
}

} // namespace
