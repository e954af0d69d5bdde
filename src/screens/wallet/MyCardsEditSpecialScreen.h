#pragma once

#include "screens/wallet/SpecialCardForm.h"

namespace tavolin {

/// Changes or deletes the special card that was tapped in the card list.
class MyCardsEditSpecialScreen : public SpecialCardForm {
    Q_OBJECT
public:
    MyCardsEditSpecialScreen();
};

} // namespace tavolin
