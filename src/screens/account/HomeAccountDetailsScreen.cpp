/*
 * Sets up the account details with a close action as the menu button, unless a declined login
 * closes the screen first.
 */
#include "screens/account/HomeAccountDetailsScreen.h"

#include "screens/AccountAccess.h"
#include "theme/TavolinMobileThemeIcons.h"

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

void HomeAccountDetailsScreen::initialize()
{
    if (!closeIfLoginDeclined(*this))
        AccountDetailsScreen::initialize();
}

IconAction HomeAccountDetailsScreen::menuButton()
{
    return closeAction(*this, Icons::expandMoreTexture);
}

} // namespace tavolin
