#pragma once

#include "screens/ThemedScreen.h"

namespace tavolin {

/// The first screen: the logo, which leads to the offers, above a bar of three buttons.
class HomeScreen : public ThemedScreen<HomeScreen> {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_EXPLORE{"showExplore"};
    static constexpr QLatin1StringView SHOW_HOME_ACCOUNTS{"showHomeAccounts"};
    static constexpr QLatin1StringView SHOW_HOME_MY_CARDS{"showHomeMyCards"};
    static constexpr QLatin1StringView SHOW_HOME_SETTINGS{"showHomeSettings"};

protected:
    void initialize() override;

private:
    void addInvitation();
    void addLogo();
    void addBottomBar();
    std::unique_ptr<ui::Header> customHeaderFactory();
};

} // namespace tavolin
