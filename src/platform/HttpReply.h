#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// How a request ended. The body of a reply with an error status is as readable as any other.
struct HttpReply {
    enum class Outcome { Succeeded, Failed, NotStarted };

    Outcome outcome = Outcome::Failed;
    /// The HTTP status, or 0 when no server answered.
    int status = 0;
    QByteArray body;
    /// Why the request failed, fit for the log: it never holds the address.
    QString error;

    bool ok() const { return outcome == Outcome::Succeeded; }
    bool wasStarted() const { return outcome != Outcome::NotStarted; }
};

} // namespace platform
