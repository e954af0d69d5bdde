#pragma once

#include "screens/account/FlowResult.h"

#include <QObject>

namespace tavolin {

/// Signs in: gets a token, stores the account and its cards, and registers the device. It ends wholly signed
/// in or wholly signed out, even when its owner is gone.
class SignIn {
public:
    SignIn() = delete;

    static void start(const QString& email, const QString& password, QObject* owner, FlowResult::Callback);

    /// The `key` of a reply that opens a session; empty if the body has none.
    static QString tokenOf(const QByteArray& body);
};

} // namespace tavolin
