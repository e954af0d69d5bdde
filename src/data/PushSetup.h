#pragma once

#include <QObject>

namespace tavolin {

/// Registers the device for push messages and stores those that arrive. It starts when it is made, and does
/// nothing on a device without push.
class PushSetup : public QObject {
    Q_OBJECT

public:
    explicit PushSetup(QObject* parent = nullptr);

    /// Readies the messaging core, once, at the very start of the run.
    static void initializeCore();
    /// Shows `Constants::notificationBadge` on the application's icon.
    static void updateIconBadge();

signals:
    void updateNotificationBadge();
    /// A notification has been stored. Comes right after `updateNotificationBadge`.
    void notificationReceived();
    /// The user tapped a notification in the system's list.
    void notificationSelected();

private:
    void listen();
    void notificationHandler(const QByteArray& json);
};

} // namespace tavolin
