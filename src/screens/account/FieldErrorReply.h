#pragma once

#include <QStringList>

namespace tavolin {

/// What the account and card endpoints say is wrong with a request: one message for each field.
struct FieldErrorReply {
    QStringList messages;

    /// A body that is neither a JSON object nor a list has no messages.
    static FieldErrorReply fromJson(const QByteArray& body);

    /// One toast for each message.
    void show() const;
};

} // namespace tavolin
