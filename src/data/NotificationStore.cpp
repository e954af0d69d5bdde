/*
 * Keeps table notifications through SQLService, one statement to a call. add, countUnread and list
 * go through run, which passes on the rows of that statement, while markRead and remove write
 * without reporting back. They share the meaning of status: add sets 1 for unread, markRead sets
 * 0, and countUnread counts the 1s.
 */
#include "data/NotificationStore.h"

#include "data/Runtime.h"
#include "sql/QueryValue.h"
#include "sql/SQLService.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

using Rows = QList<QJsonObject>;

void run(const BatchStatement& statement, QObject* owner, std::function<void(const Rows&)> callback)
{
    // Just one statement goes in, so the first result is the one that belongs to it. Queries take
    // this path too, not only changes.
    SQLService::getInstance().executeModify(
        {statement}, owner, [callback](const BatchResults& results) { callback(results.first().rows); });
}

} // namespace

void NotificationStore::add(const PushPayload& payload, QObject* owner, std::function<void()> callback)
{
    // A message that arrives again under the same id becomes unread again, even if the user had
    // already read it.
    const QString sql = uR"(
        INSERT OR REPLACE INTO notifications (id, title, body, offer_id, image_url, status, user_specific)
        VALUES (:id, :title, :body, :offer_id, :image_url, 1, :user_specific))"_s;
    const QVariantMap values{
        {u"id"_s, getQueryValue(payload.notificationId)},  {u"title"_s, getQueryValue(payload.title)},
        {u"body"_s, getQueryValue(payload.body)},          {u"offer_id"_s, getQueryValue(payload.offerId)},
        {u"image_url"_s, getQueryValue(payload.imageUrl)}, {u"user_specific"_s, int(payload.isUserSpecific)},
    };
    run({sql, values}, owner, [callback](const Rows&) { callback(); });
}

void NotificationStore::countUnread(QObject* owner, std::function<void(int)> callback)
{
    // COUNT(*) gives one row even for an empty table, so first() has something to take. The alias
    // must match the key read below.
    run({u"SELECT COUNT(*) AS unread FROM notifications WHERE status = 1"_s}, owner,
        [callback](const Rows& rows) { callback(rows.first().value(u"unread").toInt()); });
}

void NotificationStore::list(QObject* owner, std::function<void(const QList<NotificationRecord>&)> callback)
{
    // The order rests on the id alone, so "newest" means the highest id.
    run({u"SELECT * FROM notifications ORDER BY id DESC"_s}, owner,
        [callback](const Rows& rows) { callback(readEach<NotificationRecord>(rows)); });
}

void NotificationStore::markRead(qint64 id)
{
    const BatchStatement update{u"UPDATE notifications SET status = 0 WHERE id = :id"_s, {{u"id"_s, id}}};
    // Owned by the Runtime and not by a screen, so that the change is still written if the user
    // leaves at once.
    SQLService::getInstance().write({update}, Runtime::owner());
}

void NotificationStore::remove(qint64 id)
{
    const BatchStatement removal{u"DELETE FROM notifications WHERE id = :id"_s, {{u"id"_s, id}}};
    SQLService::getInstance().write({removal}, Runtime::owner());
}

} // namespace tavolin
