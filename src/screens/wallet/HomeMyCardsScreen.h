#pragma once

#include "screens/wallet/PushedMyCardsScreen.h"
#include "theme/TavolinMobileThemeIcons.h"

namespace tavolin {

/// The card list that rises over the home screen.
class HomeMyCardsScreen : public PushedMyCardsScreen {
    Q_OBJECT
protected:
    IconAction menuButton() override
    {
        return closeAction(*this, TavolinMobileThemeIcons::expandMoreTexture);
    }
};

} // namespace tavolin
