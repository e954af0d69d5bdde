/*
 * Builds header buttons from IconAction values, which join a name and an icon to what a tap does.
 * Functions such as menuAction() make these values, and makeHeader() turns one or two of them into
 * buttons.
 */
#include "screens/IconButtons.h"

#include "app/ScreenID.h"
#include "screens/ScreenEvents.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

std::unique_ptr<ui::Button> makeIconButton(const IconAction& action)
{
    auto button = std::make_unique<ui::Button>(action.name, action.icon);
    button->addStyleName(BaseTavolinMobileTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY);
    // The connection keeps its own copy of onTriggered, so the IconAction may be a temporary.
    QObject::connect(button.get(), &ui::Button::triggered, button.get(), action.onTriggered);
    return button;
}

std::unique_ptr<ui::Header> makeHeader(const IconAction& left, const std::optional<IconAction>& right)
{
    auto header = std::make_unique<ui::Header>();
    header->leftItems().add(makeIconButton(left));
    if (right)
        header->rightItems().add(makeIconButton(*right));
    return header;
}

IconAction menuAction(ui::PanelScreen& screen)
{
    // The screen is captured by reference, so it must outlive the button.
    return {u"Menu"_s, TavolinMobileThemeIcons::menuTexture,
            [&screen] { screen.dispatchEvent(ScreenID::MAIN_MENU); }};
}

// BaseScreen passes an empty function here and sets onTriggered before the button is made.
IconAction backAction(std::function<void()> goBack)
{
    return {u"Back"_s, TavolinMobileThemeIcons::chevronLeftTexture, std::move(goBack)};
}

IconAction closeAction(ui::PanelScreen& screen, const ui::Texture& icon)
{
    return {u"Close"_s, icon, [&screen] { screen.dispatchEvent(COMPLETE); }};
}

} // namespace tavolin
