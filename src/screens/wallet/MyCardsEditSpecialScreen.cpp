/*
 * Sets up SpecialCardForm with a copy of Constants::myCardSelectedItem, taken at construction, so
 * later selections do not affect this form.
 */
#include "screens/wallet/MyCardsEditSpecialScreen.h"

#include "data/Constants.h"

using namespace Qt::StringLiterals;

namespace tavolin {

MyCardsEditSpecialScreen::MyCardsEditSpecialScreen()
    : SpecialCardForm({
        .title = u"Edit Special Card"_s,
        .savingMessage = u"Updating your card ..."_s,
        .edited = Constants::myCardSelectedItem,
    })
{
}

} // namespace tavolin
