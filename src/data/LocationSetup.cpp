/*
 * Finds the user's position from the device's location service, or from the network address when
 * that is unsupported or not permitted. Both ways end in `location_updateHandler`, which sets the
 * shared coordinates and saves them. `suspend` and `resume` pause and restart only the device
 * service, and do nothing to it where it was never set up.
 */
#include "data/LocationSetup.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "data/SaveLocation.h"

using namespace Qt::StringLiterals;
using platform::LocationService;

namespace tavolin {

namespace {

void location_updateHandler(double latitude, double longitude)
{
    Constants::userLocationLat = latitude;
    Constants::userLocationLong = longitude;
    SaveLocation::save();
}

double coordinate(const JsonObject& json, QStringView key)
{
    // A JSON null becomes 0 and an absent or unreadable field NaN; `Constants::hasUserLocation` is
    // false for either.
    return json.value(key).isNull() ? 0 : json.number(key).value_or(qQNaN());
}

void altLocation_updateHandler(const HttpReply& reply)
{
    if (const auto json = JsonObject::parse(reply.body); json && reply.ok())
        location_updateHandler(coordinate(*json, u"latitude"), coordinate(*json, u"longitude"));
}

} // namespace

LocationSetup::LocationSetup(QObject* parent)
    : QObject(parent)
{
    LocationService& location = Runtime::location();
    if (!location.isSupported()) {
        // Returning here leaves `extLocationInitialized` unset, which keeps `suspend` and `resume`
        // away from the service.
        altLocationFinder();
        return;
    }
    // The signals are connected before the first check, so that a change or position it brings
    // about is not missed.
    connect(&location, &LocationService::authorizationChanged, this, &LocationSetup::checkLocationStatus);
    connect(&location, &LocationService::located, this, location_updateHandler);
    checkLocationStatus();
    Constants::extLocationInitialized = true;
}

void LocationSetup::suspend()
{
    if (Constants::extLocationInitialized)
        Runtime::location().stopMonitoring();
    // Clearing this lets `altLocationFinder` send a request again in the next activation.
    Constants::firstTimeLocationSaved = false;
}

void LocationSetup::resume()
{
    if (Constants::extLocationInitialized)
        Runtime::location().startMonitoring();
}

void LocationSetup::checkLocationStatus()
{
    using enum LocationService::Authorization;
    switch (Runtime::location().authorization()) {
    case InUse:
    case Always:
        return Runtime::location().startMonitoring();
    case NotDetermined:
    case ShouldExplain:
        // Nothing is monitored yet; `authorizationChanged` runs this method again, and the new
        // state picks the branch.
        return Runtime::location().requestAlwaysAuthorization();
    case Restricted:
    case Denied:
    case NotAvailable:
        return altLocationFinder();
    }
}

void LocationSetup::altLocationFinder()
{
    Constants::altLocationInitialized = true;
    // Once the flag is set, further authorization changes cause no more lookups until `suspend`
    // clears it.
    if (Constants::firstTimeLocationSaved)
        return;

    const QUrl url(Constants::ipLocationURL + u"/check?access_key="_s
                   + Api::encoded(Constants::ipLocationAccessKey));
    platform::Http::get(url, this, altLocation_updateHandler);
}

} // namespace tavolin
