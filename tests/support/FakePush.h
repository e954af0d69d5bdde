#pragma once

#include "platform/Callbacks.h"
#include "platform/PushService.h"

#include <optional>

namespace test {

/// A push service that registers at once. A test delivers messages and taps by emitting its signals.
class FakePush : public platform::PushService {
public:
    bool supported = true;
    bool coreWorks = true;
    Authorization status = Authorization::Authorized;
    /// While it is empty, a registration is never answered.
    QString token = QStringLiteral("push-token-of-the-test");
    bool wasAsked = false;
    std::optional<platform::PushConfiguration> configuration;
    std::optional<int> badge;

    void answer(Authorization authorization)
    {
        status = authorization;
        emit authorizationChanged();
    }

    bool isSupported() const override { return supported; }
    bool initializeCore() override { return coreWorks; }
    void configure(const platform::PushConfiguration& value) override { configuration = value; }
    Authorization authorization() const override { return status; }
    void requestAuthorization() override { wasAsked = true; }
    void setBadge(int count) override { badge = count; }

    void registerDevice() override
    {
        if (!token.isEmpty())
            platform::callLater(this, [this] { emit tokenReceived(token); });
    }
};

} // namespace test
