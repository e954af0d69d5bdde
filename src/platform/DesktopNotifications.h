#pragma once

#include <QObject>
#include <QSet>

namespace platform {

/// The desktop's list of notifications and the number on the application's icon, over freedesktop D-Bus.
/// Where no service answers, nothing happens.
class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    DesktopNotifications();

    void show(const QString& title, const QString& body, const QString& channelId);
    void setBadge(int count);

signals:
    /// The user clicked one of the notifications that this object showed.
    void selected();

private slots:
    void handleAction(uint id);

private:
    QSet<uint> _shown;
};

} // namespace platform
