#pragma once

#include "platform/Device.h"
#include "platform/LocationService.h"
#include "platform/PushService.h"
#include "platform/SecretStore.h"

namespace platform {

/// Everything that an application takes from the device it runs on, and that a test may substitute.
struct Facilities {
    Device& device;
    SecretStore& secrets;
    LocationService& location;
    PushService& push;
};

} // namespace platform
