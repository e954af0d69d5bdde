#pragma once

#include "data/JsonObject.h"

namespace tavolin {

/// One received notification, as the inbox shows it: a row of table notifications.
struct NotificationRecord {
    qint64 id = 0;
    QString title;
    QString body;
    /// 0 when it names no offer.
    int offerId = 0;
    /// Empty when it has no picture.
    QString imageUrl;
    bool isUnread = true;

    static NotificationRecord read(const JsonObject& row);
};

} // namespace tavolin
