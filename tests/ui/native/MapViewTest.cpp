/*
 * Shows a map in a web page and checks it from both sides: the tests call the view in C++ and then
 * ask the page by script what it draws. Tiles come from a local server. SetUp waits until the map
 * reports that it is created, so the tests start with a page that can answer.
 */
#include "standin/Server.h"
#include "support/StageTest.h"
#include "support/WebPage.h"
#include "ui/native/MapView.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QGeoCoordinate SHOP(25.2, 55.27);

class MapInWebViewOnDisplay : public test::StageTest {
protected:
    void SetUp() override
    {
        QSignalSpy created(map, &ui::MapView::created);
        ASSERT_TRUE(user.eventually([&] { return !created.isEmpty(); }));
    }

    // Waits until the map stands at zoom 14 within 20 metres of the position. The tolerance is
    // needed because the centre is not exact to the last digit.
    bool centersOn(const QGeoCoordinate& position)
    {
        return page.comesTrue(
            u"map.getZoom() == 14 && map.distance(map.getCenter(), [%1, %2]) < 20"_s.arg(position.latitude())
                .arg(position.longitude()));
    }

    // Declared before the map, whose tile address is taken from it.
    standin::Server server;
    ui::MapView* map = stage.add(std::make_unique<ui::MapView>(ui::MapView::Tiles{
        .address = server.address("/tiles/{z}/{x}/{y}.png"), .attribution = u"<b>Maps</b>"_s}));
    test::WebPage page{user};
};

TEST_F(MapInWebViewOnDisplay, DrawsTilesAndShowsEveryTextAsText)
{
    // Quotes, a closing script tag, a backslash, an entity sign and a %1 would each break or
    // change the text if it were pasted into script, markup or a format string unescaped.
    const QString title = u"\"); </script><img src=x onerror=alert(1)>"_s;
    const QString snippet = u"<i>5 %1 Lane</i> \\ & 'Co'"_s;
    map->centerOn(SHOP, 14, 0.1s);
    map->addMarker({.position = SHOP, .title = title, .snippet = snippet});
    ASSERT_TRUE(centersOn(SHOP));
    // A natural width above 0 means that the tile's picture was decoded, not just requested.
    EXPECT_TRUE(
        page.comesTrue("document.querySelector('.leaflet-tile-loaded[src*=\"/14/\"]').naturalWidth > 0"));

    page.tap(".marker");
    ASSERT_TRUE(page.comesTrue("document.querySelector('.window')"));
    EXPECT_EQ(page.evaluate("document.querySelector('.window').textContent"), title + snippet);
    EXPECT_TRUE(page.comesTrue("document.body.innerText.includes('<b>Maps</b>')"));
}

TEST_F(MapInWebViewOnDisplay, MyLocationButtonFindsTheUserWhoMoved)
{
    const QGeoCoordinate home(24.45, 54.38);
    map->showMyLocationButton();
    // An empty coordinate is invalid. It must draw neither user nor marker and leave the button
    // disabled.
    map->showUserLocation({});
    map->addMarker({});
    EXPECT_TRUE(page.comesTrue("myLocationButton.disabled && !document.querySelector('.user, .marker')"));

    // The second location replaces the first, so one user mark remains and the button goes to the
    // latest place.
    map->showUserLocation(SHOP);
    map->showUserLocation(home);
    page.tap(".my-location");
    EXPECT_TRUE(centersOn(home));
    EXPECT_EQ(page.evaluate("document.querySelectorAll('.user').length"), u"1"_s);
}

} // namespace
