/*
 * Maps a row of table notifications to a record, where a row without a status counts as unread.
 */
#include "data/NotificationRecord.h"

namespace tavolin {

NotificationRecord NotificationRecord::read(const JsonObject& row)
{
    // The id is read as text and then converted, which keeps all 64 bits; a text that is no number
    // gives 0.
    return {
        .id = row.text(u"id").toLongLong(),
        .title = row.text(u"title"),
        .body = row.text(u"body"),
        .offerId = row.integer(u"offer_id").value_or(0),
        .imageUrl = row.text(u"image_url"),
        .isUnread = row.flag(u"status").value_or(true),
    };
}

} // namespace tavolin
