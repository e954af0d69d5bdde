/*
 * Lists the stored notifications, opens the offer or picture behind a tapped one, and deletes on
 * request. Each change is made both in the list's items and in `NotificationStore`, so the two
 * must be kept in step. After either change an event asks for the badge to be updated, and what
 * the next screen needs is passed through `Constants`.
 */
#include "screens/offers/NotificationsScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/NotificationStore.h"
#include "screens/LoadingAnimation.h"
#include "screens/offers/NotificationRow.h"
#include "ui/native/Dialogs.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void NotificationsScreen::initialize()
{
    BaseScreen::initialize();
    setTitle(u"Notifications"_s);
    Analytics::sendHit(title());
    getNotificationData();
}

void NotificationsScreen::onBackButton()
{
    dispatchEvent(BACK_HOME_SCREEN);
}

void NotificationsScreen::getNotificationData()
{
    auto* loader = add<LoadingAnimation>();
    NotificationStore::list(this, [this, loader](const QList<NotificationRecord>& notifications) {
        // Comes before the check, so the animation ends for an empty inbox too.
        loader->hideLoading();
        if (notifications.isEmpty())
            add<ui::Label>(u"No notifications"_s)
                ->setLayoutData({.horizontalCenter = 0, .verticalCenter = 0});
        else
            addList(notifications);
    });
}

void NotificationsScreen::addList(const QList<NotificationRecord>& notifications)
{
    _list = add<ui::ListOf<NotificationRecord>>(notifications);
    _list->setExplicitWidth(display::stageWidth());
    _list->setMaxHeight(display::stageHeight(0.9));
    _list->setElasticEdges(false);
    _list->setBackgroundSkin(nullptr);
    // Titles and texts wrap, so rows differ in height and cannot share one measure.
    _list->setLayout(
        VerticalLayoutBuilder().setPadding(10).setGap(5).setVariableItemDimensions(true).build());
    // One callback serves all rows; each passes its current index.
    const auto onDelete = [this](int index) { deleteNotification(index); };
    _list->setItemRenderer([onDelete] { return std::make_unique<NotificationRow>(onDelete); },
                           &NotificationRow::commitData);
    connect(_list, &ui::List::triggered, this, &NotificationsScreen::openNotification);
}

void NotificationsScreen::openNotification(int index)
{
    // A copy, because the row in the list is changed below while this one is still in use.
    const NotificationRecord notification = _list->items().at(index);
    // It stays unread, because a read one cannot be opened again after signing in.
    if (notification.offerId != 0 && !Constants::loggedIn)
        return ui::Dialogs::toast(u"Please login to view the offer"_s);

    // The list is updated for the eye and the store for the next visit, both before the badge
    // event goes out.
    _list->items().update(index, [](NotificationRecord& row) { row.isUnread = false; });
    NotificationStore::markRead(notification.id);
    notificationExtra(notification);
}

void NotificationsScreen::notificationExtra(const NotificationRecord& notification)
{
    dispatchEvent(UPDATE_NOTIFICATION_BADGE);
    // An offer wins over a picture. Without a token, a notification with both shows its picture,
    // and one with neither opens nothing, though it has been marked as read.
    if (notification.offerId != 0 && !Constants::authToken.isEmpty()) {
        Constants::offerId = notification.offerId;
        push(notification, SHOW_NOTIFICATIONS_OFFER);
    } else if (!notification.imageUrl.isEmpty()) {
        Constants::notificationImageUrl = notification.imageUrl;
        push(notification, SHOW_NOTIFICATIONS_BANNER);
    }
}

// The shared values are written before the dispatch, because the screens it leads to read them as
// they initialize.
void NotificationsScreen::push(const NotificationRecord& notification, const QString& eventType)
{
    Constants::screenTitle = notification.title;
    Constants::notificationId = notification.id;
    dispatchEvent(eventType);
}

void NotificationsScreen::deleteNotification(int index)
{
    // The id must be read before `removeAt`, after which the same index means the following row or
    // none.
    NotificationStore::remove(_list->items().at(index).id);
    _list->items().removeAt(index);
    // The count queues behind the deletion, so it is right even if the inbox is left at once.
    dispatchEvent(UPDATE_NOTIFICATION_BADGE);
}

} // namespace tavolin
