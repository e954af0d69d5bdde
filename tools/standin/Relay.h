#pragma once

#include "standin/Reply.h"

#include <QHash>
#include <QList>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace standin {

/// Hands push messages to the devices that are listening, as server-sent events. Safe on any thread.
class Relay {
public:
    /// A stream that gives the device its token, and lasts until its reader leaves or the relay is closed.
    Reply listen(const QString& device);
    /// A device whose user has turned notifications off is sent none.
    void setActive(const QString& token, bool active);

    /// Gives the number of streams that took the payload.
    int send(const QByteArray& payload);
    int listening() const;

    void open();
    void close();

private:
    struct Stream {
        QString token;
        QByteArray unsent;
    };

    std::optional<QByteArray> next(Stream& stream);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    QList<std::weak_ptr<Stream>> _streams;
    QHash<QString, bool> _active; ///< By token.
    bool _open = true;
};

} // namespace standin
