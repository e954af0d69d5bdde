#pragma once

#include "screens/account/FlowResult.h"

#include <QObject>

namespace tavolin {

/// Ends the session on the server and, once that has answered, on the device, even when its owner is gone.
class SignOut {
public:
    SignOut() = delete;

    static void start(QObject* owner, FlowResult::Callback);
};

} // namespace tavolin
