#pragma once

#include "platform/DesktopDevice.h"
#include "platform/Facilities.h"
#include "platform/KeychainStore.h"
#include "platform/PositioningLocation.h"
#include "platform/RelayPush.h"

#include <QCoreApplication>

namespace platform {

/// The real facilities of a Linux desktop. Making them touches no service. The application object must
/// have its name and version by then.
class DesktopFacilities {
public:
    explicit DesktopFacilities(const QString& pushRelayUrl)
        : _secrets(QCoreApplication::applicationName(), QStringLiteral("session-token"))
        , _push(pushRelayUrl, _device)
    {
    }

    Facilities facilities() { return {_device, _secrets, _location, _push}; }

private:
    DesktopDevice _device;
    KeychainStore _secrets;
    PositioningLocation _location;
    RelayPush _push;
};

} // namespace platform
