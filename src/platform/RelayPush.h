#pragma once

#include "platform/DesktopNotifications.h"
#include "platform/Device.h"
#include "platform/EventStream.h"
#include "platform/PushService.h"

#include <optional>

namespace platform {

/// Push from a relay, which streams a "token" event and then a "notification" event for each message.
/// Without a relay's address it is unsupported. A desktop asks nobody's permission, so a request is granted.
class RelayPush : public PushService {
public:
    /// The pause is the one before the first attempt to mend a broken stream.
    RelayPush(QString relayUrl, Device&, std::chrono::milliseconds firstPause = std::chrono::seconds(1));

    bool isSupported() const override { return !_relayUrl.isEmpty(); }
    bool initializeCore() override;
    void configure(const PushConfiguration&) override;
    Authorization authorization() const override { return _authorization; }
    void requestAuthorization() override;
    void registerDevice() override;
    void setBadge(int count) override;

private:
    QUrl streamUrl();
    DesktopNotifications& desktop();
    void handleEvent(const QByteArray& type, const QByteArray& data);
    void showInSystem(const QByteArray& payload);

    QString _relayUrl;
    Device& _device;
    std::chrono::milliseconds _firstPause;
    PushConfiguration _configuration;
    Authorization _authorization = Authorization::NotDetermined;
    QString _token;
    std::optional<DesktopNotifications> _desktop;
    std::optional<EventStream> _stream;
};

} // namespace platform
