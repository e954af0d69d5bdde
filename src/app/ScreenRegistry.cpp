// Every screen of the application, and what its event types lead to. A row that does not say otherwise pops
// on "complete", slides in from the right and slides out again.

#include "app/Main.h"
#include "app/ScreenID.h"
#include "screens/account/AccountEditDetailsScreen.h"
#include "screens/account/ContactUsScreen.h"
#include "screens/account/HomeAccountDetailsScreen.h"
#include "screens/account/LoginScreen.h"
#include "screens/account/LogoutScreen.h"
#include "screens/account/PasswordResetScreen.h"
#include "screens/account/PrivacyPolicyScreen.h"
#include "screens/account/SignUpScreen.h"
#include "screens/account/TermsConditionsScreen.h"
#include "screens/offers/ExploreCategoryScreen.h"
#include "screens/offers/ExploreScreen.h"
#include "screens/offers/LocationMapScreen.h"
#include "screens/offers/LoungeScreen.h"
#include "screens/offers/NotificationsBannerScreen.h"
#include "screens/offers/NotificationsOfferScreen.h"
#include "screens/offers/NotificationsScreen.h"
#include "screens/offers/OfferWebsiteScreen.h"
#include "screens/offers/SurpriseMeScreen.h"
#include "screens/shell/HomeScreen.h"
#include "screens/shell/HomeSettingsScreen.h"
#include "screens/shell/SettingsFilterScreen.h"
#include "screens/wallet/ExploreMyCardsScreen.h"
#include "screens/wallet/HomeMyCardsScreen.h"
#include "screens/wallet/MyCardsAddScreen.h"
#include "screens/wallet/MyCardsAddSpecialScreen.h"
#include "screens/wallet/MyCardsEditScreen.h"
#include "screens/wallet/MyCardsEditSpecialScreen.h"

namespace tavolin {

namespace {

using display::Seconds;
using ui::makeScreen;
using ui::Side;
using ui::Transition;

// The side in a transition is where the movement heads, not where it starts: a screen that slides
// to the left comes in from the right, and one that covers from below heads for the top.
constexpr Transition SLIDE_LEFT{Transition::Kind::Slide, Side::Left, Seconds(0.2)};
constexpr Transition SLIDE_RIGHT{Transition::Kind::Slide, Side::Right, Seconds(0.2)};
constexpr Transition COVER_FROM_BELOW{Transition::Kind::Cover, Side::Top, Seconds(0.2)};
constexpr Transition REVEAL_DOWNWARDS{Transition::Kind::Reveal, Side::Bottom, Seconds(0.2)};
// This pair takes 0.5 seconds, against 0.2 for the others. Keep the times of a cover and its
// reveal equal, so that a screen leaves at the pace at which it came.
constexpr Transition COVER_FROM_ABOVE{Transition::Kind::Cover, Side::Bottom, Seconds(0.5)};
constexpr Transition REVEAL_UPWARDS{Transition::Kind::Reveal, Side::Top, Seconds(0.5)};

} // namespace

// Called by initialize once the navigator exists and before the root is set. Rows refer to each
// other by id, so one may name a screen that is added further down, as home does with EXPLORE. An
// id used as a push target needs a row of its own somewhere in this method.
void Main::registerScreens()
{
    using namespace ScreenID;
    // Turns a member function into a callable without arguments for functionEvents. The inner
    // lambda copies both the pointer to Main and the handler, because it is called long after this
    // method and its locals are gone.
    const auto call = [this](void (Main::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Takes a list of ids because several can share one entry, as the two login ids do.
    const auto add = [this](const QStringList& ids, const ui::ScreenStackEntry& entry) {
        _navigator->addScreen(ids, entry);
    };
    _navigator->setDefaultTransitions(SLIDE_LEFT, SLIDE_RIGHT);

    // Home and settings.
    add({HOME},
        {.create = makeScreen<HomeScreen>,
         .pushEvents = {{HomeScreen::SHOW_EXPLORE, EXPLORE},
                        {HomeScreen::SHOW_HOME_ACCOUNTS, HOME_ACCOUNTS},
                        {HomeScreen::SHOW_HOME_MY_CARDS, HOME_MY_CARDS},
                        {HomeScreen::SHOW_HOME_SETTINGS, HOME_SETTINGS}}});
    // The two transitions mirror each other: the screen rises over home and sinks away to uncover
    // it again.
    add({HOME_SETTINGS},
        {.create = makeScreen<HomeSettingsScreen>,
         .pushTransition = COVER_FROM_BELOW,
         .popTransition = REVEAL_DOWNWARDS});
    // Going home is a function event, not a pop: backHomeScreen selects Home in the menu, and that
    // replaces the root, whatever lies on the stack.
    add({SETTINGS},
        {.create = makeScreen<SettingsScreen>,
         .functionEvents = {{BACK_HOME_SCREEN, call(&Main::backHomeScreen)}}});
    // A second use of this class: Main keeps another instance in the top drawer. This one is
    // pushed from EXPLORE and EXPLORE_CATEGORY and goes when it completes.
    add({SETTINGS_FILTER},
        {.create = makeScreen<SettingsFilterScreen>,
         .pushTransition = COVER_FROM_ABOVE,
         .popTransition = REVEAL_UPWARDS});

    // Exploring.
    add({EXPLORE},
        {.create = makeScreen<ExploreScreen>,
         .pushEvents = {{ExploreScreen::SHOW_EXPLORE_CATEGORY, EXPLORE_CATEGORY},
                        {SHOW_SETTINGS_FILTER, SETTINGS_FILTER},
                        {ExploreScreen::SHOW_EXPLORE_MY_CARDS, EXPLORE_MY_CARDS}}});
    // If the id of this row changes, settingsFilter_closeHandler in Main must follow, since it
    // looks for this screen to refresh it.
    add({EXPLORE_CATEGORY},
        {.create = makeScreen<ExploreCategoryScreen>,
         .pushEvents = {{ExploreCategoryScreen::SHOW_EXPLORE_CATEGORY_MY_CARDS, EXPLORE_MY_CARDS},
                        {ExploreCategoryScreen::SHOW_OFFER, OFFER},
                        {ExploreCategoryScreen::SHOW_LOUNGE, LOUNGE},
                        {SHOW_SETTINGS_FILTER, SETTINGS_FILTER}}});
    add({SURPRISE_ME}, {.create = makeScreen<SurpriseMeScreen>});

    // Offers and lounges.
    const std::map<QString, QString> detailEvents{{OfferScreen::SHOW_LOCATION_MAP, LOCATION_MAP},
                                                  {OfferScreen::SHOW_WEBSITE, OFFFER_WEBSITE}};
    add({OFFER}, {.create = makeScreen<OfferScreen>, .pushEvents = detailEvents});
    // Leads to the same places as OFFER, but drops in from above and leaves upwards.
    add({NOTIFICATIONS_OFFER},
        {.create = makeScreen<NotificationsOfferScreen>,
         .pushEvents = detailEvents,
         .pushTransition = COVER_FROM_ABOVE,
         .popTransition = REVEAL_UPWARDS});
    // The shared map is keyed by OfferScreen's event types, so the lounge screen must send those
    // same types for its map and website to open.
    add({LOUNGE}, {.create = makeScreen<LoungeScreen>, .pushEvents = detailEvents});
    add({OFFFER_WEBSITE}, {.create = makeScreen<OfferWebsiteScreen>});
    add({LOCATION_MAP}, {.create = makeScreen<LocationMapScreen>});

    // Notifications.
    add({NOTIFICATIONS},
        {.create = makeScreen<NotificationsScreen>,
         .pushEvents = {{NotificationsScreen::SHOW_NOTIFICATIONS_OFFER, NOTIFICATIONS_OFFER},
                        {NotificationsScreen::SHOW_NOTIFICATIONS_BANNER, NOTIFICATIONS_BANNER}},
         .functionEvents = {{UPDATE_NOTIFICATION_BADGE, call(&Main::updateNotificationBadge)},
                            {BACK_HOME_SCREEN, call(&Main::backHomeScreen)}}});
    add({NOTIFICATIONS_BANNER},
        {.create = makeScreen<NotificationsBannerScreen>,
         .pushTransition = COVER_FROM_ABOVE,
         .popTransition = REVEAL_UPWARDS});

    // Cards.
    const auto cardListEvents = [](const QString& login) -> std::map<QString, QString> {
        // The lists of cards differ in where login leads, so that id is the parameter: with LOGIN,
        // SHOW_LOGIN pushes "login", and with HOME_LOGIN it pushes "homeLogin". Both ids build a
        // LoginScreen.
        return {{SHOW_LOGIN, login},
                {MyCardsScreen::SHOW_ADD_NEW_CARD, MY_CARDS_ADD},
                {MyCardsScreen::SHOW_ADD_NEW_SPECIAL_CARD, MY_CARDS_ADD_SPECIAL},
                {MyCardsScreen::SHOW_EDIT_MY_CARD, MY_CARDS_EDIT},
                {MyCardsScreen::SHOW_EDIT_MY_SPECIAL_CARD, MY_CARDS_EDIT_SPECIAL},
                {MyCardsScreen::SHOW_EXPLORE_SCREEN, EXPLORE}};
    };
    add({MY_CARDS},
        {.create = makeScreen<MyCardsScreen>,
         .pushEvents = cardListEvents(LOGIN),
         .functionEvents = {{BACK_HOME_SCREEN, call(&Main::backHomeScreen)}}});
    // Has no BACK_HOME_SCREEN entry, unlike MY_CARDS: it lies over home, so a pop on "complete" is
    // enough to return there.
    add({HOME_MY_CARDS},
        {.create = makeScreen<HomeMyCardsScreen>,
         .pushEvents = cardListEvents(HOME_LOGIN),
         .pushTransition = COVER_FROM_BELOW,
         .popTransition = REVEAL_DOWNWARDS});
    // Pushed while exploring, so it keeps the sideways default, yet it shares the login id of the
    // cards opened from home.
    add({EXPLORE_MY_CARDS},
        {.create = makeScreen<ExploreMyCardsScreen>, .pushEvents = cardListEvents(HOME_LOGIN)});
    // The card forms push nothing further, and "complete" takes the user back to the list that
    // opened them.
    add({MY_CARDS_ADD}, {.create = makeScreen<MyCardsAddScreen>});
    add({MY_CARDS_ADD_SPECIAL}, {.create = makeScreen<MyCardsAddSpecialScreen>});
    add({MY_CARDS_EDIT}, {.create = makeScreen<MyCardsEditScreen>});
    add({MY_CARDS_EDIT_SPECIAL}, {.create = makeScreen<MyCardsEditSpecialScreen>});

    // Account.
    const auto accountEvents = [](const QString& login) -> std::map<QString, QString> {
        // Same pattern as cardListEvents: the login id varies, while editing and password reset
        // are shared by both account screens.
        return {{SHOW_LOGIN, login},
                {AccountDetailsScreen::SHOW_ACCOUNT_EDIT_DETAILS, ACCOUNT_EDIT_DETAILS},
                {AccountDetailsScreen::SHOW_PASSWORD_RESET, PASSWORD_RESET}};
    };
    add({ACCOUNT_DETAILS},
        {.create = makeScreen<AccountDetailsScreen>,
         .pushEvents = accountEvents(LOGIN),
         .functionEvents = {{BACK_HOME_SCREEN, call(&Main::backHomeScreen)}}});
    add({HOME_ACCOUNTS},
        {.create = makeScreen<HomeAccountDetailsScreen>,
         .pushEvents = accountEvents(HOME_LOGIN),
         .pushTransition = COVER_FROM_BELOW,
         .popTransition = REVEAL_DOWNWARDS});
    add({ACCOUNT_EDIT_DETAILS}, {.create = makeScreen<AccountEditDetailsScreen>});
    add({PASSWORD_RESET}, {.create = makeScreen<PasswordResetScreen>});
    // One entry under two ids. MY_CARDS and ACCOUNT_DETAILS push the first, while HOME_MY_CARDS,
    // EXPLORE_MY_CARDS and HOME_ACCOUNTS push the second.
    add({LOGIN, HOME_LOGIN},
        {.create = makeScreen<LoginScreen>, .pushEvents = {{LoginScreen::SHOW_SIGNUP_SCREEN, SIGN_UP}}});
    // The empty map replaces the default, so "complete" does not pop this screen. Main leaves it
    // by selecting Home when the session reports that the logout button is to go.
    add({LOGOUT}, {.create = makeScreen<LogoutScreen>, .popEvents = {}});
    // Both legal texts are pushed on top of the form, so completing one of them leads back to
    // sign-up.
    add({SIGN_UP},
        {.create = makeScreen<SignUpScreen>,
         .pushEvents = {{SignUpScreen::SHOW_TERMS_CONDITIONS, TERMS_CONDITIONS},
                        {SignUpScreen::SHOW_PRIVACY_POLICY, PRIVACY_POLICY}}});

    // Support.
    add({TERMS_CONDITIONS}, {.create = makeScreen<TermsConditionsScreen>});
    add({PRIVACY_POLICY}, {.create = makeScreen<PrivacyPolicyScreen>});
    add({CONTACT_US},
        {.create = makeScreen<ContactUsScreen>,
         .functionEvents = {{BACK_HOME_SCREEN, call(&Main::backHomeScreen)}}});
}

} // namespace tavolin
