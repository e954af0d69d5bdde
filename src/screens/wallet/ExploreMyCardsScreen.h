#pragma once

#include "screens/ScreenEvents.h"
#include "screens/wallet/PushedMyCardsScreen.h"

namespace tavolin {

/// The card list to which the prompts to add cards lead.
class ExploreMyCardsScreen : public PushedMyCardsScreen {
    Q_OBJECT
protected:
    IconAction menuButton() override
    {
        return backAction([this] { dispatchEvent(COMPLETE); });
    }
};

} // namespace tavolin
