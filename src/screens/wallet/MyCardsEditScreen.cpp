/*
 * Sets up BankCardForm for the card in Constants::myCardSelectedItem, which must be set before
 * this screen is constructed.
 */
#include "screens/wallet/MyCardsEditScreen.h"

#include "data/Constants.h"

using namespace Qt::StringLiterals;

namespace tavolin {

MyCardsEditScreen::MyCardsEditScreen()
    : BankCardForm({
        .title = u"Edit Card"_s,
        .savingMessage = u"Updating your card details ..."_s,
        .edited = Constants::myCardSelectedItem,
    })
{
}

} // namespace tavolin
