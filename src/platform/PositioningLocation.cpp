/*
 * Derives the authorization from how a position source behaves once it is started. While nothing
 * is decided, starting also sets a timer; a valid fix, an error or the end of the timer then
 * settles the state through `setAuthorization`. Later fixes and errors can still change it.
 */
#include "platform/PositioningLocation.h"

#include <QDBusConnection>

#include <memory>

namespace platform {

PositioningLocation::PositioningLocation(SourceFactory createSource, std::chrono::milliseconds patience)
    : _createSource(std::move(createSource))
{
    _firstFixTimer.setSingleShot(true);
    _firstFixTimer.setInterval(patience);
    connect(&_firstFixTimer, &QTimer::timeout, this,
            [this] { setAuthorization(Authorization::NotAvailable); });
}

QGeoPositionInfoSource* PositioningLocation::systemSource(QObject* parent)
{
    // The smart pointer deletes the source on the early return and otherwise gives it up to the
    // caller.
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(parent));
    // Without a bus to ask on, the GeoClue source never says that it has failed.
    if (source && source->sourceName() == u"geoclue2" && !QDBusConnection::systemBus().isConnected())
        return nullptr;
    return source.release();
}

bool PositioningLocation::isSupported()
{
    // `createSource` empties the factory, so the source is asked for once, and a system without
    // one stays unsupported.
    if (_createSource)
        createSource();
    return _source != nullptr;
}

void PositioningLocation::requestAlwaysAuthorization()
{
    startMonitoring();
}

void PositioningLocation::startMonitoring()
{
    // The flag is set only when there is a source, because the condition stops at the first true
    // part. A second start changes nothing.
    if (!isSupported() || std::exchange(_isMonitoring, true))
        return;
    // Once the state is settled, a restart is no longer timed.
    if (_authorization == Authorization::NotDetermined)
        _firstFixTimer.start();
    _source->startUpdates();
}

void PositioningLocation::stopMonitoring()
{
    // Monitoring implies a source, so `_source` is not null past this line.
    if (!std::exchange(_isMonitoring, false))
        return;
    // Silence after a stop must not be taken for a missing service.
    _firstFixTimer.stop();
    _source->stopUpdates();
}

void PositioningLocation::createSource()
{
    _source = std::exchange(_createSource, {})(this);
    if (!_source)
        return;
    _source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    // Queued, because a source may answer from inside `startUpdates`.
    connect(_source, &QGeoPositionInfoSource::positionUpdated, this, &PositioningLocation::handleFix,
            Qt::QueuedConnection);
    connect(_source, &QGeoPositionInfoSource::errorOccurred, this, &PositioningLocation::handleError,
            Qt::QueuedConnection);
}

void PositioningLocation::handleFix(const QGeoPositionInfo& fix)
{
    // A fix that was queued before monitoring stopped can still arrive here and is dropped.
    if (!_isMonitoring || !fix.coordinate().isValid())
        return;
    // The state changes before the position is announced, so whoever handles `located` already
    // finds the permission granted.
    setAuthorization(Authorization::Always);
    emit located(fix.coordinate().latitude(), fix.coordinate().longitude());
}

// GeoClue reports a missing service and a refusal as the same error, so neither is called a denial.
void PositioningLocation::handleError(QGeoPositionInfoSource::Error error)
{
    // A timeout means only that no fix came in time; the source may still deliver one.
    if (error != QGeoPositionInfoSource::NoError && error != QGeoPositionInfoSource::UpdateTimeoutError)
        setAuthorization(Authorization::NotAvailable);
}

void PositioningLocation::setAuthorization(Authorization authorization)
{
    // Any outcome ends the wait, even one that leaves the state as it was and so sends no signal.
    _firstFixTimer.stop();
    if (std::exchange(_authorization, authorization) != authorization)
        emit authorizationChanged();
}

} // namespace platform
