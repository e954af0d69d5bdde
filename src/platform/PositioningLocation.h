#pragma once

#include "platform/LocationService.h"

#include <QGeoPositionInfoSource>
#include <QTimer>

#include <chrono>
#include <functional>

namespace platform {

/// Location from Qt Positioning. A desktop has no question to put to the user, so the answer to a request
/// is what the source does once it is started: it delivers, refuses, or stays silent for too long.
class PositioningLocation : public LocationService {
public:
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    /// Null where the system has none.
    static QGeoPositionInfoSource* systemSource(QObject* parent);

    /// The source is made on first use. A fix that comes after the patience has run out still counts.
    explicit PositioningLocation(SourceFactory = systemSource,
                                 std::chrono::milliseconds patience = std::chrono::seconds(5));

    bool isSupported() override;
    Authorization authorization() const override { return _authorization; }
    void requestAlwaysAuthorization() override;
    void startMonitoring() override;
    void stopMonitoring() override;

private:
    void createSource();
    void handleFix(const QGeoPositionInfo&);
    void handleError(QGeoPositionInfoSource::Error);
    void setAuthorization(Authorization);

    SourceFactory _createSource;
    QGeoPositionInfoSource* _source = nullptr;
    QTimer _firstFixTimer;
    Authorization _authorization = Authorization::NotDetermined;
    bool _isMonitoring = false;
};

} // namespace platform
