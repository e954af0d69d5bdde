#pragma once

#include "data/NotificationRecord.h"
#include "screens/BaseScreen.h"
#include "ui/controls/ListOf.h"

namespace tavolin {

/// The inbox: every stored notification, newest first. An unread one opens its offer or its banner.
class NotificationsScreen : public BaseScreen {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_NOTIFICATIONS_OFFER{"showNotificationsOffer"};
    static constexpr QLatin1StringView SHOW_NOTIFICATIONS_BANNER{"showNotificationsBanner"};

protected:
    void initialize() override;
    void onBackButton() override;

private:
    void getNotificationData();
    void addList(const QList<NotificationRecord>& notifications);
    void openNotification(int index);
    void notificationExtra(const NotificationRecord& notification);
    void push(const NotificationRecord& notification, const QString& eventType);
    void deleteNotification(int index);

    ui::ListOf<NotificationRecord>* _list = nullptr;
};

} // namespace tavolin
