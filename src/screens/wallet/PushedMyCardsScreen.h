#pragma once

#include "screens/wallet/MyCardsScreen.h"

namespace tavolin {

/// The card list over another screen. It closes itself when its user has declined to sign in.
class PushedMyCardsScreen : public MyCardsScreen {
    Q_OBJECT
protected:
    void initialize() override;
};

} // namespace tavolin
