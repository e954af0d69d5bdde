/*
 * Finds the country of the user's position by reverse geocoding and saves it in the settings. save
 * decides whether a lookup is due and starts it, loadLocation_handler judges the reply, and
 * saveSettings writes once the startup gate is open. Constants supplies the position and the flag
 * that stops a second lookup.
 */
#include "data/SaveLocation.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "data/SettingsRecord.h"
#include "utils/Decimal.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

QUrl lookupUrl()
{
    // The latitude goes first. All four texts are filled in by one arg call, so a "%2" that
    // encoding puts into the key is not taken for a placeholder.
    return QUrl(u"%1/maps/api/geocode/json?latlng=%2,%3&key=%4"_s.arg(
        Constants::geocodingURL, shortestDecimal(Constants::userLocationLat),
        shortestDecimal(Constants::userLocationLong), Api::encoded(Constants::googe_map_api)));
}

/// Nothing when the reply holds no result.
std::optional<QString> countryIn(const QByteArray& body)
{
    const auto json = JsonObject::parse(body);
    const auto results = json ? json->objects(u"results") : std::nullopt;
    // No result means that nothing is saved. This differs from a result without a country, for
    // which getCountryShort gives its default.
    if (!results || results->isEmpty())
        return std::nullopt;
    return SaveLocation::getCountryShort(
        results->first().objects(u"address_components").value_or(QList<JsonObject>()));
}

// Behind the gate, or the defaults in memory would overwrite the stored unit and switch.
void saveSettings(const std::optional<QString>& country)
{
    Runtime::startupGate().whenOpen([country] {
        SettingsRecord settings = SettingsRecord::current();
        // Without a new country, as after a failed request, the current one is kept and the
        // settings are saved all the same.
        settings.country = country.value_or(settings.country);
        settings.save(Runtime::owner());
    });
}

void loadLocation_handler(const HttpReply& reply)
{
    if (!reply.ok())
        saveSettings(std::nullopt);
    else if (const auto country = countryIn(reply.body))
        saveSettings(country);
}

} // namespace

void SaveLocation::save()
{
    // Either source of a position will do, but the coordinates must be there as well.
    const bool isLocating = Constants::extLocationInitialized || Constants::altLocationInitialized;
    if (!isLocating || Constants::firstTimeLocationSaved || !Constants::hasUserLocation())
        return;

    // Set before the request, so that another call while it is under way does not start a second
    // one. A failure does not clear it.
    Constants::firstTimeLocationSaved = true;
    platform::Http::get(lookupUrl(), Runtime::owner(), loadLocation_handler);
}

QString SaveLocation::getCountryShort(const QList<JsonObject>& components)
{
    for (const JsonObject& component : components) {
        const QString code = component.text(u"short_name");
        // A component can have several types: ["country", "political"] with "OM" gives "OM", while
        // a locality is passed over. A country with an empty code does not end the search.
        if (component.texts(u"types").contains(u"country") && !code.isEmpty())
            return code;
    }
    return u"AE"_s;
}

} // namespace tavolin
