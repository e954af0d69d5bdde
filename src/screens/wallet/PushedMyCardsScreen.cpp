/*
 * Runs the card list's set-up only when closeIfLoginDeclined returns false, so a closing screen
 * does not ask for a login again.
 */
#include "screens/wallet/PushedMyCardsScreen.h"

#include "screens/AccountAccess.h"

namespace tavolin {

void PushedMyCardsScreen::initialize()
{
    if (!closeIfLoginDeclined(*this))
        MyCardsScreen::initialize();
}

} // namespace tavolin
