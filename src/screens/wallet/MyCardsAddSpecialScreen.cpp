/*
 * Supplies SpecialCardForm with the texts and the four info rows for adding a special card.
 */
#include "screens/wallet/MyCardsAddSpecialScreen.h"

#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

// As no edited card is given, edited() is empty and addFields preselects nothing in the picker.
MyCardsAddSpecialScreen::MyCardsAddSpecialScreen()
    : SpecialCardForm({
        .title = u"Add Other Offers"_s,
        .savingMessage = u"Saving your new card ..."_s,
        .info = {{u"Explore offers & benefits from different sources."_s, Icons::infoWorldTexture},
                 {u"Discount cards, retailer malls and others."_s, Icons::infoCartTexture},
                 {u"We continuously add offers and benefits."_s, Icons::settingsTexture},
                 {u"Enjoy exclusive offers by adding tavolin card."_s, Icons::infoDollarTexture}},
    })
{
}

} // namespace tavolin
