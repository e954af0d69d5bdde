#pragma once

#include "screens/wallet/BankCardForm.h"

namespace tavolin {

/// Adds a bank card.
class MyCardsAddScreen : public BankCardForm {
    Q_OBJECT
public:
    MyCardsAddScreen();
};

} // namespace tavolin
