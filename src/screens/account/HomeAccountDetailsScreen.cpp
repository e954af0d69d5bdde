#include "screens/account/HomeAccountDetailsScreen.h"

#include "data/Constants.h"
#include "screens/ScreenEvents.h"
#include "theme/TavolinMobileThemeIcons.h"

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

void HomeAccountDetailsScreen::initialize()
{
    if (std::exchange(Constants::closeWithoutLogin, false))
        return dispatchEvent(COMPLETE);
    AccountDetailsScreen::initialize();
}

IconAction HomeAccountDetailsScreen::menuButton()
{
    return closeAction(*this, Icons::expandMoreTexture);
}

} // namespace tavolin
