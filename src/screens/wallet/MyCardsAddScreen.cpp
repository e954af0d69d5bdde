/*
 * Supplies BankCardForm with the texts and the four info rows for adding a bank card.
 */
#include "screens/wallet/MyCardsAddScreen.h"

#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

// The edited card is left out, so edited() stays empty and the form has no saved card to start
// from.
MyCardsAddScreen::MyCardsAddScreen()
    : BankCardForm({
        .title = u"Add Card"_s,
        .savingMessage = u"Saving your new card ..."_s,
        .info = {{u"Add any of your bank credit or debit cards."_s, Icons::paymentTexture},
                 {u"Explore free hidden offers & benefits."_s, Icons::infoMagnifierTexture},
                 {u"Secure. Card number is NOT required."_s, Icons::infoLockTexture},
                 {u"We continuously add offers and benefits."_s, Icons::settingsTexture}},
    })
{
}

} // namespace tavolin
