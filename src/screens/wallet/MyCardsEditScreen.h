#pragma once

#include "screens/wallet/BankCardForm.h"

namespace tavolin {

/// Changes or deletes the bank card that was tapped in the card list.
class MyCardsEditScreen : public BankCardForm {
    Q_OBJECT
public:
    MyCardsEditScreen();
};

} // namespace tavolin
