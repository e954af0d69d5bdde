#pragma once

#include "platform/LocationService.h"

namespace test {

/// A location service whose user and satellites are the test. Unless told otherwise, the application is
/// authorised and no fix comes.
class FakeLocation : public platform::LocationService {
public:
    bool supported = true;
    Authorization status = Authorization::Always;
    bool wasAsked = false;
    bool isMonitoring = false;

    void answer(Authorization authorization)
    {
        status = authorization;
        emit authorizationChanged();
    }

    /// Heard only while the application monitors.
    void moveTo(double latitude, double longitude)
    {
        if (isMonitoring)
            emit located(latitude, longitude);
    }

    bool isSupported() override { return supported; }
    Authorization authorization() const override { return status; }
    void requestAlwaysAuthorization() override { wasAsked = true; }
    void startMonitoring() override { isMonitoring = true; }
    void stopMonitoring() override { isMonitoring = false; }
};

} // namespace test
