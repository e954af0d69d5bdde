#pragma once

#include "screens/BaseScreen.h"
#include "screens/account/FlowResult.h"
#include "screens/account/PasswordRow.h"

namespace tavolin {

/// Signs the user in, asks for a password-reset e-mail, or leads to the sign-up form. It closes as soon as
/// somebody is signed in, so that the screen that asked for a user is built anew with one.
class LoginScreen : public BaseScreen {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_SIGNUP_SCREEN{"showSignUpScreen"};

protected:
    void initialize() override;

private:
    void addForm();
    void addFooter();
    void showSignUpScreen();
    void loginHandler();
    void onError();
    void forgotHandler();

    ui::TextInput* _username = nullptr;
    PasswordRow* _password = nullptr;
    ui::Button* _resetBtn = nullptr;
};

} // namespace tavolin
