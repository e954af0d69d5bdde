#pragma once

#include "screens/account/AccountDetailsScreen.h"

namespace tavolin {

/// The account as the home screen opens it: with a close button, and closing by itself when the user has
/// declined to sign in.
class HomeAccountDetailsScreen : public AccountDetailsScreen {
    Q_OBJECT
protected:
    void initialize() override;
    IconAction menuButton() override;
};

} // namespace tavolin
