#pragma once

#include "platform/Facilities.h"
#include "support/FakeDevice.h"
#include "support/FakeLocation.h"
#include "support/FakePush.h"
#include "support/FakeSecrets.h"

namespace test {

/// A device with all its facilities substituted. Its storage and its protected store outlast a
/// `tavolin::Runtime`, so a second one on the same phone is a restart.
struct FakePhone {
    FakeDevice device;
    FakeSecrets secrets;
    FakeLocation location;
    FakePush push;

    platform::Facilities facilities() { return {device, secrets, location, push}; }
};

} // namespace test
