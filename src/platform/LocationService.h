#pragma once

#include <QObject>

namespace platform {

/// Where the device is, and whether the application may know.
class LocationService : public QObject {
    Q_OBJECT

public:
    enum class Authorization {
        InUse,
        Always,
        NotDetermined,
        ShouldExplain,
        Restricted,
        Denied,
        NotAvailable
    };

    virtual bool isSupported() = 0;
    virtual Authorization authorization() const = 0;
    /// Asks for location at all times. The answer comes as `authorizationChanged`.
    virtual void requestAlwaysAuthorization() = 0;
    /// Reports every new fix, to the nearest ten metres where the device can.
    virtual void startMonitoring() = 0;
    virtual void stopMonitoring() = 0;

signals:
    void authorizationChanged();
    void located(double latitude, double longitude);
};

} // namespace platform
