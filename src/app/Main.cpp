/*
 * Builds the display root and turns signals from the menu, the settings drawer and the session
 * into changes of the visible screen. A choice of screen takes one path: a handler selects a menu
 * item, the menu reports the change, and mainMenu_changeHandler makes the selected id the root.
 * The handlers use the navigator and the menu unchecked, so initialize must have run before one is
 * called.
 */
#include "app/Main.h"

#include "app/ScreenID.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/NotificationStore.h"
#include "data/PushSetup.h"
#include "display/Stage.h"
#include "screens/account/SessionEvents.h"
#include "screens/shell/MainMenuScreen.h"
#include "screens/shell/SettingsFilterScreen.h"
#include "theme/AppTheme.h"

using namespace Qt::StringLiterals;
using ui::Side;

namespace tavolin {

Main::Main()
    : _theme(std::make_unique<AppTheme>())
{
}

// Defined here because the header only declares AppTheme, and unique_ptr needs the complete type
// to delete it.
Main::~Main() = default;

void Main::initialize()
{
    Drawers::initialize();
    _navigator = setContent(std::make_unique<ui::ScreenStack>());
    _navigator->setClip(true);
    registerScreens();
    addDrawers();
    closeMenuOnBackKey();
    followSession();
    // Comes after registerScreens, which makes the id known to the stack.
    _navigator->setRootScreenID(ScreenID::HOME);
}

void Main::addDrawers()
{
    _menu = setDrawer(Side::Left, std::make_unique<MainMenuScreen>(), ScreenID::MAIN_MENU);
    connect(_menu, &MainMenuScreen::changed, this, &Main::mainMenu_changeHandler);

    _settings =
        setDrawer(Side::Top, std::make_unique<SettingsFilterScreen>(), ScreenID::SHOW_SETTINGS_DRAWER);
    _settings->setExplicitHeight(display::stageHeight(0.6));
    _settings->addEventListener(CLOSE_SETTINGS_FILTER, this, [this] { settingsFilter_closeHandler(); });

    connect(this, &Drawers::opening, this, &Main::settingsFilter_openHandler);
    connect(this, &Drawers::opened, this, [] { Analytics::sendEvent(u"app"_s, u"open settings filter"_s); });
}

// Handlers that came later are asked first, so this one gets only a key that the screen has no use for.
void Main::closeMenuOnBackKey()
{
    display::Stage::current()->addBackKeyHandler(this, display::Stage::Layer::Content, [this] {
        const bool wasOpen = isOpen(ui::Side::Left);
        close(ui::Side::Left);
        return wasOpen;
    });
}

void Main::followSession()
{
    const SessionEvents* session = &SessionEvents::instance();
    connect(session, &SessionEvents::loginComplete, this, &Main::loginCompleteHandler);
    connect(session, &SessionEvents::removeLogoutButton, this, &Main::removeLogoutButtonHandler);
}

void Main::loginCompleteHandler()
{
    Analytics::sendEvent(u"user"_s, u"login"_s);
    _menu->addLogoutItem();
}

void Main::removeLogoutButtonHandler()
{
    Analytics::sendEvent(u"user"_s, u"logout"_s);
    backHomeScreen();
    // Home has been selected by now, so the item does not go while it is the selected one.
    _menu->removeLogoutItem();
    updateNotificationBadge();
}

void Main::backHomeScreen()
{
    _menu->select(MainMenuScreen::Item::Home);
}

void Main::notificationSelectedHandler()
{
    backHomeScreen();
    // Passing through Home makes this a change of selection even when the inbox was selected
    // before, which is what rebuilds it.
    _menu->select(MainMenuScreen::Item::Notifications);
}

void Main::updateNotificationBadge()
{
    // The count comes through a callback, and the active screen is looked up there, so the event
    // goes to the screen that is active then.
    NotificationStore::countUnread(this, [this](int count) {
        Constants::notificationBadge = count;
        _menu->setNotificationBadge(count);
        PushSetup::updateIconBadge();
        _navigator->activeScreen()->dispatchEvent(NOTIFICATION_RECEIVED);
    });
}

void Main::mainMenu_changeHandler()
{
    _navigator->setRootScreenID(_menu->selectedScreenID());
    close(Side::Left);
}

// Refilled before it slides in, the form never shows what was left in it.
void Main::settingsFilter_openHandler()
{
    // The signal is not tied to one drawer, so the menu's opening gets here too and is passed
    // over.
    if (isOpen(Side::Top))
        _settings->refill();
}

void Main::settingsFilter_closeHandler()
{
    if (!isOpen(Side::Top))
        return;
    close(Side::Top);
    // An explored category is told to load again, since the settings may have changed what it
    // lists.
    if (_navigator->activeScreenID() == ScreenID::EXPLORE_CATEGORY)
        _navigator->activeScreen()->dispatchEvent(REFRESH_DATA);
}

} // namespace tavolin
