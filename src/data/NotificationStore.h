#pragma once

#include "data/NotificationRecord.h"
#include "data/PushPayload.h"

#include <QObject>

#include <functional>

namespace tavolin {

/// The table of received notifications. A callback comes only on success: a failure is just logged.
class NotificationStore {
public:
    NotificationStore() = delete;

    /// Stores the message as unread, in place of any row with its id.
    static void add(const PushPayload&, QObject* owner, std::function<void()>);
    static void countUnread(QObject* owner, std::function<void(int count)>);
    /// Newest first.
    static void list(QObject* owner, std::function<void(const QList<NotificationRecord>&)>);
    static void markRead(qint64 id);
    static void remove(qint64 id);
};

} // namespace tavolin
