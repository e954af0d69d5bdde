/*
 * Takes pictures of offers, documents, lounges and the web pages reached from them. Before each
 * picture the replies and images must have arrived, and web pages must also have finished drawing,
 * or the same test would give different pictures from run to run.
 */
#include "screens/offers/DetailTest.h"
#include "support/WebPage.h"
#include "ui/controls/ItemRenderer.h"
#include "ui/native/PdfView.h"

using namespace Qt::StringLiterals;
using namespace standin;

namespace {

class DetailScreenshots : public test::DetailTest {
protected:
    void shoot(const test::Text& name) { app.waitForReplies().waitForPictures().screenshot(name); }

    void shootBottom(const test::Text& name)
    {
        // Scrolling comes before the wait, so that pictures needed further down are waited for
        // too.
        app.activeScreen()->setScrollPosition(app.activeScreen()->maxScrollPosition());
        shoot(name);
    }
};

TEST_F(DetailScreenshots, Offer)
{
    openOffer();
    shoot("offer");
    shootBottom("offer-bottom");
    app.tap("Thumbs Down");
    shoot("offer-report");
    // Once out of the report and once out of the offer.
    app.back().back();

    openOffer(sample::bareOffer, "Corner Karak");
    shoot("offer-bare");
    app.back();

    openOffer(4, "A new offer near you for this weekend", "notificationsOffer");
    shoot("offer-from-notification");
}

TEST_F(DetailScreenshots, OfferDocument)
{
    openOffer(sample::pdfOffer, "The Copper Pot").waitForReplies();
    const auto prints = app.settle().top<ui::PdfView>()->findChildren<display::Image*>();
    // The document's pages are images that receive their textures later, so the test waits until
    // each has one.
    ASSERT_TRUE(app.eventually([&] {
        return std::ranges::all_of(prints, [](const auto* print) { return bool(print->texture()); });
    }));
    shoot("offer-document");
}

TEST_F(DetailScreenshots, Lounge)
{
    openLounge();
    shoot("lounge");
    shootBottom("lounge-bottom");
    app.back();

    openLounge(sample::bareLounge, "Transit Corner at Fujairah International Airport");
    shoot("lounge-bare");
}

class WebViewScreenshots : public DetailScreenshots {
protected:
    void shootPage(const test::Text& name)
    {
        app.waitForReplies();
        page.waitUntilDrawn();
        shoot(name);
    }

    // Needs the app, which the base class has built by then.
    test::WebPage page{app};
};

TEST_F(WebViewScreenshots, Map)
{
    // Replaces the merchant's name with a long one, and so must precede the opening of the offer.
    alter("GET /api/v1/offer/*", R"({"merchant": {"name": "Saffron Terrace Restaurant and Roof Garden"}})");
    openOffer().waitForReplies();
    app.tap(app.top<ui::ItemRenderer>());
    // The zoom shows that the map is set up; a tap on the marker before that could miss.
    ASSERT_TRUE(page.comesTrue("map.getZoom() == 14"));
    page.tap(".marker");
    // Tiles fade in, so loaded is not enough: each must be fully opaque, with the marker's window
    // open.
    ASSERT_TRUE(page.comesTrue("document.querySelector('.window') && [...document.images].every(tile => "
                               "tile.complete && tile.style.opacity == 1)"));
    shootPage("location-map");
}

TEST_F(WebViewScreenshots, Pages)
{
    openOffer().tap("Website");
    shootPage("offer-website");
    app.back().back();

    push("termsConditions");
    shootPage("terms");
    app.back();

    push("privacyPolicy");
    shootPage("privacy");
}

} // namespace
