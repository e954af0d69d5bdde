#pragma once

#include "screens/wallet/SpecialCardForm.h"

namespace tavolin {

/// Adds a special card. It is registered, but no screen leads to it.
class MyCardsAddSpecialScreen : public SpecialCardForm {
    Q_OBJECT
public:
    MyCardsAddSpecialScreen();
};

} // namespace tavolin
