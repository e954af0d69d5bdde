#pragma once

#include <QObject>
#include <QString>

namespace platform {

/// How notifications are presented by the system.
struct PushConfiguration {
    /// The kind of notification, as the system's settings list it.
    struct Channel {
        QString id;
        QString name;
        QString description;
        bool showsBadge = true;
    };

    Channel channel;
    bool showsInForeground = false;
};

/// Messages that a server sends to this device, and the number on the application's icon.
class PushService : public QObject {
    Q_OBJECT

public:
    enum class Authorization { Authorized, NotDetermined, Denied, Unknown };

    virtual bool isSupported() const = 0;
    /// Readies the messaging core. Call it once, before the rest; false when it failed.
    virtual bool initializeCore() = 0;
    virtual void configure(const PushConfiguration&) = 0;
    virtual Authorization authorization() const = 0;
    /// The answer comes as `authorizationChanged`.
    virtual void requestAuthorization() = 0;
    /// The answer comes as `tokenReceived` or `registrationFailed`.
    virtual void registerDevice() = 0;
    virtual void setBadge(int count) = 0;

signals:
    void authorizationChanged();
    void registrationStarted();
    void registrationFailed(const QString& reason);
    /// The first registration token of the run, and every one that replaces it.
    void tokenReceived(const QString& token);
    void notificationReceived(const QByteArray& payload);
    /// The user tapped a notification in the system's list.
    void notificationSelected();
};

} // namespace platform
