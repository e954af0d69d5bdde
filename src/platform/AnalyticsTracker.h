#pragma once

#include "platform/Device.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace platform {

/// Sends screen views and events to one analytics property as Measurement Protocol hits, one at a time so
/// that they arrive in order. Without a property it is unsupported and sends nothing.
class AnalyticsTracker : public QObject {
public:
    struct Event {
        QString category;
        QString action;
        std::optional<QString> label;
        std::optional<int> value;
    };

    AnalyticsTracker(const QString& serviceUrl, QString property, Device&);

    bool isSupported() const { return !_property.isEmpty(); }

    /// The name stays set for the hits that follow.
    void sendScreenView(const QString& screenName);
    void sendEvent(const Event&);

private:
    using Fields = QList<std::pair<QByteArray, QString>>;

    void enqueue(const Fields&);
    void sendOldest();

    QUrl _url;
    QString _property;
    Device& _device;
    QString _screenName;
    QByteArrayList _hits;
};

} // namespace platform
