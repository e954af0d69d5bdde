/*
 * Extends the settings form with a coloured footer strip and a header whose close button only
 * dispatches CLOSE_SETTINGS_FILTER, without saving.
 */
#include "screens/shell/SettingsFilterScreen.h"

#include "display/Quad.h"
#include "display/Stage.h"
#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void SettingsFilterScreen::initialize()
{
    SettingsScreen::initialize();
    setBackButtonHandler({});
    auto* rim =
        setFooter(std::make_unique<display::Quad>(display::stageWidth(), display::stageHeight(0.005)));
    // Corners on the same side share a colour, so the gradient runs from left to right.
    rim->setColors(
        {.topLeft = 0xE54252, .topRight = 0x8B346F, .bottomLeft = 0xE54252, .bottomRight = 0x8B346F});
}

std::unique_ptr<ui::Header> SettingsFilterScreen::customHeaderFactory()
{
    return makeHeader({u"Close"_s, TavolinMobileThemeIcons::expandLessTexture,
                       [this] { dispatchEvent(CLOSE_SETTINGS_FILTER); }});
}

} // namespace tavolin
