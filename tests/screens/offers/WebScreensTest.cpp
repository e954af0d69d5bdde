/*
 * Drives the website, map and legal screens through the whole app and checks both the native
 * controls around a web view and the page inside it. A test reaches its screen by tapping through
 * an offer or by pushing a screen name, then reads titles and buttons through `app` and the
 * document through `page`. Pages load and run scripts in their own time, so their state is mostly
 * waited for with comesTrue or eventually.
 */
#include "screens/LoadingAnimation.h"
#include "screens/offers/DetailTest.h"
#include "support/WebPage.h"
#include "ui/controls/ItemRenderer.h"
#include "ui/native/MapView.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace standin;

namespace {

constexpr auto OFFER = "GET /api/v1/offer/*";

class WebViewScreensOnDisplay : public test::DetailTest {
protected:
    bool isEnabled(const test::Text& button) { return app.find(button)->isEnabled(); }

    test::WebPage page{app};
};

TEST_F(WebViewScreensOnDisplay, WebsiteBarFollowsTheHistoryAndTheBackKeyDoesNot)
{
    openOffer().tap("Website").waitForReplies();
    EXPECT_EQ(app.activeScreen()->title(), u"Saffron Terrace"_s);
    EXPECT_EQ(app.screenViews().last(), u"Offer ID 1 Web"_s);
    const auto* address = app.top<ui::TextInput>();
    EXPECT_EQ(address->text(), server.address("/merchants/1/"));
    EXPECT_FALSE(isEnabled("Previous Page") || isEnabled("Next Page"));

    page.tap("a");
    EXPECT_TRUE(
        app.eventually([&] { return address->text().endsWith(u"/visit") && isEnabled("Previous Page"); }));
    app.tap("Previous Page");
    EXPECT_TRUE(app.eventually([&] { return isEnabled("Next Page") && !isEnabled("Previous Page"); }));
    app.tap("Next Page");
    EXPECT_TRUE(app.eventually([&] { return isEnabled("Previous Page"); }));

    // Previous Page is enabled at this point, so the history still holds an earlier page, yet back
    // leaves for the offer and takes the web view with it.
    EXPECT_EQ(app.back().screen(), u"offer"_s);
    EXPECT_FALSE(app.top<ui::WebView>());
}

TEST_F(WebViewScreensOnDisplay, WebsiteIsNeverALocalFile)
{
    alter(OFFER, R"({"redemption_url": "file:///etc/passwd"})");
    openOffer().tap("Website");
    EXPECT_TRUE(app.activeScreen()->findChild<ui::WebView*>()->location().isEmpty());
    EXPECT_EQ(app.tapHeader(Left).screen(), u"offer"_s);
}

TEST_F(WebViewScreensOnDisplay, MapShowsTheMerchantAndTheUserOnEveryVisit)
{
    // The coordinates arrive longitude first, while the page's map takes latitude first, hence
    // [25.1, 55.3] below. A locality of "-" counts as empty and drops out of the address, which
    // leaves "5 Spice Lane" and "Dubai".
    alter(OFFER, R"({"sublocality": "5 Spice Lane", "locality": "-", "city": "Dubai",
                     "coordinates": {"coordinates": [55.3, 25.1]}})");
    openOffer();
    // The second round catches state left over from the first map. The user's latitude goes from
    // 24 to 25, so a dot kept from the first visit would not pass.
    for (int visit = 0; visit < 2; ++visit) {
        app.tap("5 Spice Lane\nDubai");
        ASSERT_TRUE(
            page.comesTrue("map.getZoom() == 14 && map.distance(map.getCenter(), [25.1, 55.3]) < 20"));
        EXPECT_EQ(app.screenViews().last(), u"Offer ID 1 Map"_s);
        page.tap(".marker");
        EXPECT_TRUE(page.comesTrue(
            "document.querySelector('.window').textContent == 'Saffron Terrace5 Spice Lane, Dubai'"));

        phone.location.moveTo(24 + visit, 54);
        EXPECT_TRUE(page.comesTrue(u"userDot.getLatLng().lat == %1"_s.arg(24 + visit)));
        EXPECT_FALSE(app.back().top<ui::MapView>());
    }
}

TEST_F(WebViewScreensOnDisplay, MapWithoutCoordinatesHasNoMarkerAndGoesWithItsScreen)
{
    openOffer(sample::bareOffer).waitForReplies();
    app.tap(app.top<ui::ItemRenderer>());
    ASSERT_TRUE(page.comesTrue("map.getZoom() == 14"));
    EXPECT_TRUE(page.comesTrue("document.querySelector('.user') && !document.querySelector('.marker')"));

    // Replacing the root removes the map screen without the back key, and the map has to be
    // released on this path too. The flag may drop later than the view, so it is waited for.
    app.activeScreen()->owner()->setRootScreenID(u"home"_s);
    EXPECT_FALSE(app.settle().top<ui::MapView>());
    EXPECT_TRUE(app.eventually([] { return !tavolin::Constants::extNativeMapsInitialized; }));
}

TEST_F(WebViewScreensOnDisplay, DragPansTheMapAndAStillMapDrawsNoFrames)
{
    openOffer().waitForReplies();
    app.tap(app.top<ui::ItemRenderer>());
    ASSERT_TRUE(page.comesTrue("map.getZoom() == 14 && document.body.innerText.includes('© Tavolin')"));
    page.waitUntilDrawn();
    const QString latitude = page.evaluate("map.getCenter().lat");

    app.press({100, 200}).moveTo({100, 220});
    page.waitUntilDrawn(); // Moves within one frame count as one, and the first only starts the drag.
    app.moveTo({100, 500});
    // Pulling the map down brings its northern part into view, so the latitude of the centre has
    // to grow.
    EXPECT_TRUE(page.comesTrue(u"map.getCenter().lat > %1 + 0.01"_s.arg(latitude)));
    EXPECT_EQ(app.activeScreen()->scrollPosition(), QPointF());
    app.release();

    // A wait of 500 ms without a swapped frame means the map has come to rest. Each retry makes a
    // new spy, so frames drawn earlier, while the map was still moving, do not count.
    EXPECT_TRUE(
        app.eventually([&] { return !QSignalSpy(&app.stage, &QQuickWindow::frameSwapped).wait(500); }));
}

TEST_F(WebViewScreensOnDisplay, LegalPagesShowOnceTheyHaveLoaded)
{
    struct Case {
        const char* screen;
        QString title;
        QString screenView;
        QString path;
    };
    const Case cases[] = {{"termsConditions", u"Terms & Condtions"_s, u"Terms and Conditions"_s, u"/terms"_s},
                          {"privacyPolicy", u"Privacy Policy"_s, u"Privacy Policy"_s, u"/privacy"_s}};
    for (const auto& [screen, title, screenView, path] : cases) {
        // Holding the reply keeps the page from loading, so the title and the loader can be
        // checked before there is a web view.
        server.faults().hold(u"GET "_s + path);
        push(screen).lastRequest(u"GET "_s + path);
        EXPECT_TRUE(app.showsNow(title));
        const auto* loader = app.top<tavolin::LoadingAnimation>();
        ASSERT_TRUE(loader && !app.top<ui::WebView>());
        // The loader is centred across a width of 375, as 140.625 * 2 + 93.75 = 375, and its
        // bottom edge lies at 333.5.
        EXPECT_EQ(app.boundsOf(loader), QRectF(140.625, 333.5 - 93.75, 93.75, 93.75));

        server.faults().releaseAll();
        EXPECT_EQ(app.waitForReplies().screenViews().last(), screenView);
        EXPECT_TRUE(page.comesTrue("document.body.innerText.includes('sample text')"));
        EXPECT_EQ(app.back().screen(), u"home"_s);
    }
}

} // namespace
