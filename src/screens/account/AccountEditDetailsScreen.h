#pragma once

#include "screens/ChildBaseScreen.h"
#include "screens/account/ProfileForm.h"

namespace tavolin {

/// The form that changes the signed-in user's account. Nothing held changes before the server has agreed.
class AccountEditDetailsScreen : public ChildBaseScreen {
    Q_OBJECT
protected:
    void initialize() override;

private:
    void addAccountDetails(const UserRecord& user);
    void saveAccountDetailsHandler();

    QString _username;
    ProfileForm* _form = nullptr;
};

} // namespace tavolin
