#pragma once

#include <QObject>

namespace tavolin {

/// Keeps the user's last position in `Constants`: from the device or, where that is unavailable or refused,
/// from the IP-geolocation service. It starts when it is made.
class LocationSetup : public QObject {
public:
    explicit LocationSetup(QObject* parent = nullptr);

    /// For deactivation: stops monitoring, and has the next fix name the home country again.
    void suspend();
    /// For activation: monitors again, without asking for authorisation and without the fallback.
    void resume();

private:
    void checkLocationStatus();
    void altLocationFinder();
};

} // namespace tavolin
