#pragma once

#include "ui/navigation/Drawers.h"

namespace tavolin {

class AppTheme;
class MainMenuScreen;
class SettingsScreen;

/// The display root: the stack of screens, the main menu in a drawer at the left and the settings in one at
/// the top. After start-up it changes the root screen only through the menu, whose selection so names it.
class Main : public ui::Drawers {
    Q_OBJECT
public:
    /// Installs the theme.
    Main();
    ~Main() override;

    void loginCompleteHandler();

    /// Counts the unread notifications, and shows the count on the menu, the home screen and the icon.
    void updateNotificationBadge();

    /// Makes the inbox the root, built anew even if it already is.
    void notificationSelectedHandler();

protected:
    void initialize() override;

private:
    void registerScreens();
    void addDrawers();
    void closeMenuOnBackKey();
    void followSession();
    void backHomeScreen();
    void removeLogoutButtonHandler();
    void mainMenu_changeHandler();
    void settingsFilter_openHandler();
    void settingsFilter_closeHandler();

    std::unique_ptr<AppTheme> _theme;
    ui::ScreenStack* _navigator = nullptr;
    MainMenuScreen* _menu = nullptr;
    SettingsScreen* _settings = nullptr;
};

} // namespace tavolin
