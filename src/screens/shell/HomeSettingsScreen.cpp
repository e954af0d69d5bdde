/*
 * Puts one close action in the header and inherits the rest of the form.
 */
#include "screens/shell/HomeSettingsScreen.h"

#include "theme/TavolinMobileThemeIcons.h"

namespace tavolin {

std::unique_ptr<ui::Header> HomeSettingsScreen::customHeaderFactory()
{
    return makeHeader(closeAction(*this, TavolinMobileThemeIcons::expandMoreTexture));
}

} // namespace tavolin
