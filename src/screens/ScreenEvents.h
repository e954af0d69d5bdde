#pragma once

// The event types that pass between the display root and more than one screen. Those that a single screen
// dispatches to push another are constants of that screen.

#include "ui/navigation/ScreenStackEntry.h"

namespace tavolin {

using ui::COMPLETE;

// From a screen to the root.
constexpr QLatin1StringView BACK_HOME_SCREEN{"backHomeScreen"};
constexpr QLatin1StringView CLOSE_SETTINGS_FILTER{"closeSettingsFilter"};
constexpr QLatin1StringView SHOW_LOGIN{"showLogin"};
constexpr QLatin1StringView SHOW_SETTINGS_FILTER{"showSettingsFilter"};
constexpr QLatin1StringView UPDATE_NOTIFICATION_BADGE{"updateNotificationBadge"};

// From the root to the current screen.
constexpr QLatin1StringView NOTIFICATION_RECEIVED{"notificationReceived"};
constexpr QLatin1StringView REFRESH_DATA{"refreshData"};

/// The back key of a screen that the main menu can make the root: home if `menuScreenID` is the root, else
/// back.
void goBackOrHome(ui::PanelScreen& screen, const QString& menuScreenID);

} // namespace tavolin
