#pragma once

#include "screens/account/FlowResult.h"
#include "screens/account/Profile.h"

namespace tavolin {

/// Registers an account and signs its user in, even when its owner is gone. The session lives in memory until
/// a screen first fetches the account.
class SignUp {
public:
    struct Form {
        Profile profile;
        QString password1;
        QString password2;
        bool termsAccepted = false;
    };

    SignUp() = delete;

    static FormChecks checks(const Form& form);
    static void start(const Form& form, QObject* owner, FlowResult::Callback);
};

} // namespace tavolin
