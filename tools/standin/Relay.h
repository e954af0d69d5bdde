#pragma once

#include "standin/Reply.h"

#include <QList>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace standin {

/// Hands push messages to the devices that are listening, as server-sent events. Safe on any thread.
class Relay {
public:
    /// A stream that lasts until its reader leaves or the relay is closed.
    Reply listen();

    /// Gives the number of streams that took the payload.
    int send(const QByteArray& payload);
    int listening() const;

    void open();
    void close();

private:
    std::optional<QByteArray> next(QByteArray& unsent);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    QList<std::weak_ptr<QByteArray>> _streams; ///< What each has yet to send.
    bool _open = true;
};

} // namespace standin
