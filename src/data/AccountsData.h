#pragma once

#include "data/UserRecord.h"

#include <QObject>

#include <functional>

namespace tavolin {

/// Brings the signed-in user's account and cards into `Constants` and the local store, so that the next
/// start finds them. The work goes on when its owner is gone, but not when its session has ended.
class AccountsData {
public:
    using ResultHandler = std::function<void(bool success)>;

    AccountsData() = delete;

    /// Fetches the account, then does as `saveData`. A failed fetch changes nothing.
    static void execute(QObject* owner, ResultHandler);

    /// Puts an account from the server into `Constants` at once, where it stays even if storing it fails.
    static void saveData(const UserRecord&, QObject* owner, ResultHandler);
};

} // namespace tavolin
