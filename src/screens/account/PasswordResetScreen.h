#pragma once

#include "screens/ChildBaseScreen.h"
#include "screens/account/PasswordRow.h"

namespace tavolin {

/// Changes the signed-in user's password. The server alone judges what was typed.
class PasswordResetScreen : public ChildBaseScreen {
    Q_OBJECT
protected:
    void initialize() override;

private:
    void saveNewPasswordHandler();

    PasswordRow* _oldPassword = nullptr;
    PasswordRow* _newPassword1 = nullptr;
    PasswordRow* _newPassword2 = nullptr;
};

} // namespace tavolin
