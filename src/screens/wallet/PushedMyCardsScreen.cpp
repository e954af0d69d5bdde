#include "screens/wallet/PushedMyCardsScreen.h"

#include "data/Constants.h"
#include "screens/ScreenEvents.h"

namespace tavolin {

void PushedMyCardsScreen::initialize()
{
    if (std::exchange(Constants::closeWithoutLogin, false))
        dispatchEvent(COMPLETE);
    else
        MyCardsScreen::initialize();
}

} // namespace tavolin
