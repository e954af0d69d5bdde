/*
 * Shared string keys connect the parts that choose a screen with the table that builds it.
 * Main::registerScreens files each screen under one or more of them and uses them as the targets
 * of push events, while Main compares and sets them on the navigator. The values must stay
 * distinct, or two screens would claim the same key.
 */
#pragma once

#include <QString>

/// The identifiers under which the screens are registered.
namespace tavolin::ScreenID {

using namespace Qt::StringLiterals;

inline const QString HOME = u"home"_s;
inline const QString EXPLORE = u"explore"_s;
inline const QString EXPLORE_MY_CARDS = u"exploreMyCards"_s;
// Main also compares the active screen with this id when the settings drawer closes, to decide
// whether to send a refresh.
inline const QString EXPLORE_CATEGORY = u"exploreCategory"_s;
inline const QString SURPRISE_ME = u"surpriseMe"_s;
inline const QString NOTIFICATIONS = u"notifications"_s;
inline const QString NOTIFICATIONS_OFFER = u"notificationsOffer"_s;
inline const QString NOTIFICATIONS_BANNER = u"notificationsBanner"_s;
inline const QString OFFER = u"offer"_s;
inline const QString LOUNGE = u"lounge"_s;
inline const QString MY_CARDS = u"myCards"_s;
inline const QString MY_CARDS_ADD = u"myCardsAdd"_s;
inline const QString MY_CARDS_ADD_SPECIAL = u"myCardsAddSpecial"_s;
inline const QString MY_CARDS_EDIT = u"myCardsEdit"_s;
inline const QString MY_CARDS_EDIT_SPECIAL = u"myCardsEditSpecial"_s;
inline const QString CONTACT_US = u"contactUs"_s;
inline const QString SETTINGS = u"settings"_s;
inline const QString SETTINGS_FILTER = u"settingsFilter"_s;
inline const QString LOGIN = u"login"_s;
inline const QString LOGOUT = u"logout"_s;
inline const QString ACCOUNT_DETAILS = u"accountDetails"_s;
inline const QString ACCOUNT_EDIT_DETAILS = u"accountEditDetails"_s;
inline const QString PASSWORD_RESET = u"passwordReset"_s;
inline const QString SIGN_UP = u"signUp"_s;
inline const QString LOCATION_MAP = u"locationMap"_s;
inline const QString OFFFER_WEBSITE = u"offerWebsite"_s;
inline const QString HOME_ACCOUNTS = u"homeAccounts"_s;
inline const QString HOME_MY_CARDS = u"homeMyCards"_s;
inline const QString HOME_SETTINGS = u"homeSettings"_s;
// Registered together with LOGIN for the same screen class.
inline const QString HOME_LOGIN = u"homeLogin"_s;
inline const QString TERMS_CONDITIONS = u"termsConditions"_s;
inline const QString PRIVACY_POLICY = u"privacyPolicy"_s;

// Not screens: the event types that open and close the two drawers.
inline const QString MAIN_MENU = u"mainMenu"_s;
// Main gives this to setDrawer for the top drawer, whereas SETTINGS_FILTER pushes the same screen
// class onto the stack.
inline const QString SHOW_SETTINGS_DRAWER = u"showSettingsDrawer"_s;

} // namespace tavolin::ScreenID
