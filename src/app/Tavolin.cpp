/*
 * Starts the application in two stages. The constructor puts up the launch image and begins the
 * work that can run behind it; createRoot follows when the image reports that it is shown, or from
 * a deferred call when there is none. The root then replaces the image, and the start-up tasks are
 * attached to it, with their results wired to its handlers. Activation is watched last, when its
 * listeners are in place.
 */
#include "app/Tavolin.h"

#include "app/LaunchImage.h"
#include "app/Main.h"
#include "data/Analytics.h"
#include "data/EmbeddedAssets.h"
#include "data/LocationSetup.h"
#include "data/PushSetup.h"
#include "data/StartupRestore.h"
#include "data/VersionCheck.h"
#include "display/TweenEngine.h"
#include "platform/Callbacks.h"
#include "theme/AppTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/popups/Alert.h"

using namespace Qt::StringLiterals;

namespace tavolin {

Tavolin::Tavolin(display::Stage& stage, const BuildSettings& settings, const platform::Facilities& facilities)
    : _stage(stage)
    , _runtime(settings, facilities)
{
    showLaunchImage();
    EmbeddedAssets::getAtlas(); // Starts decoding the sheet, which home needs for its first frame.
    PushSetup::initializeCore();
    Analytics::sendEvent(u"app"_s, u"open"_s);
    // Either way the root is created after this constructor has returned. The single-shot
    // connection keeps createRoot from running twice.
    if (_launchImage)
        connect(_launchImage, &LaunchImage::shown, this, &Tavolin::createRoot, Qt::SingleShotConnection);
    else
        platform::callLater(this, [this] { createRoot(); });
}

Tavolin::~Tavolin()
{
    // The pointer is null if the image has already gone, and deleting null does nothing. Otherwise
    // this may wait for the decoder to end.
    delete _launchImage;
    display::TweenEngine::instance().resume(); // It serves whatever runs next.
}

void Tavolin::showLaunchImage()
{
    _stage.setColor(AppTheme::COLOR_BACKGROUND_DARK); // The picture's own ground, until it has been decoded.
    if (auto image = LaunchImage::load(Runtime::device(), _stage))
        _launchImage = _stage.add(std::move(image), display::Stage::Layer::Notices);
}

void Tavolin::createRoot()
{
    _root.reset(_stage.add(std::make_unique<Main>()));
    _root->ensureInitialized();
    // The root is initialized by now, so the stage is not left bare between picture and home.
    if (_launchImage)
        _launchImage->dispose();

    restoreStoredState();
    setUpLocation();
    setUpPush();
    checkVersion();
    watchActivation();
}

void Tavolin::restoreStoredState()
{
    const auto* restore = new StartupRestore(_root.get());
    // Connected after construction, so the restore must not send its results from within its
    // constructor: they would reach nobody.
    connect(restore, &StartupRestore::loginComplete, _root.get(), &Main::loginCompleteHandler);
    connect(restore, &StartupRestore::updateNotificationBadge, _root.get(), &Main::updateNotificationBadge);
}

void Tavolin::setUpLocation()
{
    auto* location = new LocationSetup(_root.get());
    // These must be connected before watchActivation, whose last step can report a deactivation at
    // once.
    connect(&Runtime::device(), &platform::Device::deactivated, location, &LocationSetup::suspend);
    connect(&Runtime::device(), &platform::Device::activated, location, &LocationSetup::resume);
}

void Tavolin::setUpPush()
{
    const auto* push = new PushSetup(_root.get());
    connect(push, &PushSetup::updateNotificationBadge, _root.get(), &Main::updateNotificationBadge);
    // A notification leads to the inbox whether it has just arrived or was picked by the user.
    connect(push, &PushSetup::notificationReceived, _root.get(), &Main::notificationSelectedHandler);
    connect(push, &PushSetup::notificationSelected, _root.get(), &Main::notificationSelectedHandler);
}

void Tavolin::checkVersion()
{
    connect(new VersionCheck(_root.get()), &VersionCheck::outdated, this, [this] {
        ui::Alert::show(this,
                        {.title = u"New Version Available"_s,
                         .message = u"Please visit the app store to update your application."_s,
                         .icon = TavolinMobileThemeIcons::warningTexture});
    });
}

// A window that is out of sight is not drawn, but its animations would still be stepped at frame rate.
void Tavolin::watchActivation()
{
    platform::Device& device = Runtime::device();
    connect(&device, &platform::Device::deactivated, this, [] {
        display::TweenEngine::instance().suspend();
        Analytics::sendEvent(u"app"_s, u"deactivated"_s);
    });
    connect(&device, &platform::Device::activated, this, [] {
        display::TweenEngine::instance().resume();
        Analytics::sendEvent(u"app"_s, u"activated"_s);
    });
    device.watch(_stage); // Last: a window that is out of sight already deactivates.
}

} // namespace tavolin
