#pragma once

#include "platform/HttpReply.h"
#include "screens/account/FieldErrorReply.h"

#include <functional>

namespace tavolin {

/// How an exchange with the account endpoints has ended.
struct FlowResult {
    enum class Outcome {
        Succeeded,
        Failed,
        Abandoned, ///< It could not be started or carried through, of which only the log is told.
    };
    using Callback = std::function<void(const FlowResult&)>;

    Outcome outcome = Outcome::Succeeded;
    FieldErrorReply errors;

    /// Also logs the failure, with the reply's body unless that echoes one of the passwords.
    static FlowResult ofFailedRequest(const platform::HttpReply& reply, const QStringList& passwords = {});

    bool succeeded() const { return outcome == Outcome::Succeeded; }
    bool failed() const { return outcome == Outcome::Failed; }
};

} // namespace tavolin
