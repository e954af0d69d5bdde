/*
 * Sets the shared state to its starting point. `reset` derives the addresses from the build's
 * settings, empties the picture cache and then clears the remaining fields in groups.
 */
#include "data/Constants.h"

#include "data/BuildSettings.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

// Assigns each field the value-initialized state of its type: false, 0, an empty text or an empty
// optional.
template <typename... Fields>
void clear(Fields&... fields)
{
    ((fields = Fields()), ...);
}

void takeSettings(const BuildSettings& settings)
{
    const QUrl api(settings.apiUrl);
    Constants::apiScheme = api.scheme();
    Constants::domain = api.authority();
    // This relies on `apiUrl` having no closing slash, which would double the one added here.
    Constants::apiURL = settings.apiUrl + u"/api/v1"_s;
    Constants::websiteURL = settings.websiteUrl;
    Constants::ipLocationURL = settings.ipLocationUrl;
    Constants::ipLocationAccessKey = settings.ipLocationKey;
    Constants::geocodingURL = settings.geocodingUrl;
    Constants::googe_map_api = settings.geocodingKey;
    Constants::mapTilesURL = settings.mapTilesUrl;
    Constants::mapAttribution = settings.mapAttribution;
}

} // namespace

void Constants::reset(const BuildSettings& settings)
{
    takeSettings(settings);
    cache.clear();
    clear(loggedIn, authToken, accountDetailsData, myCardsData, sessionEnded, deviceTokenOrRegistrationId);
    clear(bankData, cardData, myCardSelectedItem);
    clear(defaultCountryCode, notificationBadge);
    clear(firstTimeLocationSaved, altLocationInitialized, extLocationInitialized, extNativeMapsInitialized);
    clear(screenTitle, selectedCat, offerId, loungeId, notificationId, notificationImageUrl, merchantName);
    clear(merchantOfferTitle, offerWebsiteUrl, isLounge, addCardAlertSkipped, closeWithoutLogin);
    // These fields start with something other than their type's empty value, so `clear` would give
    // them the wrong one.
    settingsDistanceUnit = u"km"_s;
    settingsNotifications = 1;
    userLocationLat = userLocationLong = merchantLocationLatitude = merchantLocationLongitude = qQNaN();
}

bool Constants::hasUserLocation()
{
    // A comparison with NaN is false, so an unknown coordinate fails just as 0 does.
    return std::abs(userLocationLat) > 0 && std::abs(userLocationLong) > 0;
}

} // namespace tavolin
