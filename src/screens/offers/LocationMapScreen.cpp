/*
 * Puts a map over the whole screen, with a marker for the merchant and the user's own position.
 * Positions and texts are read from `Constants`, so they must be set before the screen opens.
 * Nothing is drawn on the map until it reports that it has been created.
 */
#include "screens/offers/LocationMapScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/Runtime.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tavolin {

namespace {

constexpr int STREET_ZOOM = 14;

// Shows the last known position at once, if there is one, and then each new one. The map is the
// connection's context, so the updates end when it is destroyed.
void followUser(ui::MapView* map)
{
    const auto show = [map](double latitude, double longitude) {
        map->showUserLocation({latitude, longitude});
    };
    if (Constants::hasUserLocation())
        show(Constants::userLocationLat, Constants::userLocationLong);
    QObject::connect(&Runtime::location(), &platform::LocationService::located, map, show);
    map->showMyLocationButton();
}

void showMerchant(ui::MapView* map)
{
    const QGeoCoordinate position(Constants::merchantLocationLatitude, Constants::merchantLocationLongitude);
    const QGeoCoordinate user(Constants::userLocationLat, Constants::userLocationLong);
    // The merchant is preferred as the centre and the user is the fallback. With neither known,
    // the view is not moved.
    if (position.isValid() || Constants::hasUserLocation())
        map->centerOn(position.isValid() ? position : user, STREET_ZOOM, 1s);
    map->addMarker(
        {.position = position, .title = Constants::merchantName, .snippet = Constants::merchantOfferTitle});
}

} // namespace

LocationMapScreen::~LocationMapScreen()
{
    Constants::extNativeMapsInitialized = false;
}

void LocationMapScreen::initialize()
{
    ChildBaseScreen::initialize();
    setWholeTitle(Constants::merchantName);
    Analytics::sendHit(u"Offer ID %1 Map"_s.arg(Constants::offerId));
    setVerticalScrollPolicy(ui::ScrollPolicy::Off); // Drags are the map's.
    createMap();
}

void LocationMapScreen::onBackButton()
{
    // The map is disposed of before the screen leaves. The pointer is cleared in the same step, so
    // a second press finds null and does not dispose of it twice.
    if (_map)
        std::exchange(_map, nullptr)->dispose();
    ChildBaseScreen::onBackButton();
}

void LocationMapScreen::createMap()
{
    Constants::extNativeMapsInitialized = true;
    _map = add<ui::MapView>(
        ui::MapView::Tiles{.address = Constants::mapTilesURL, .attribution = Constants::mapAttribution});
    _map->setLayoutData(ui::LayoutData::fill());
    connect(_map, &ui::MapView::created, this, [map = _map] {
        followUser(map);
        showMerchant(map);
    });
}

} // namespace tavolin
