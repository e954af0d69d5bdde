#pragma once

#include "screens/account/FlowResult.h"
#include "screens/account/Profile.h"

namespace tavolin {

/// Changes the account on the server and stores the record that comes back, even when its owner is gone.
class AccountUpdate {
public:
    AccountUpdate() = delete;

    static void start(const QString& username, const Profile& profile, QObject* owner, FlowResult::Callback);
};

} // namespace tavolin
