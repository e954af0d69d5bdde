/*
 * Takes named screenshots of the Explore, category and inbox screens in their various states.
 * Replies are held to keep a loading state on screen and replaced to get empty lists or awkward
 * texts. States with logos or banners go through the fixture's helper, while the others are shot
 * directly.
 */
#include "support/AppTest.h"
#include "ui/controls/List.h"
#include "ui/navigation/ScreenStack.h"

using namespace Qt::StringLiterals;

namespace {

class ExploreScreenshots : public test::AppTest {
protected:
    // Without the wait a picture still loading would make the screenshot differ from run to run.
    void shoot(const test::Text& name) { app.waitForPictures().screenshot(name); }
};

TEST_F(ExploreScreenshots, WithoutCards)
{
    app.start().tap("Explore").screenshot("explore-add-cards");
    app.tap("Skip").screenshot("explore");
    // Keeps the first page away, so the loading state lasts until its screenshot is taken.
    server.faults().hold("GET */offer/category/*");
    app.tap("Dine").screenshot("category-loading");
    server.faults().releaseAll();
    app.waitForReplies();
    shoot("category-without-cards");
    server.faults().answer("GET */offer/category/*", R"({"results": []})");
    app.back().tap("Retail").waitForReplies().screenshot("category-empty");
    app.activeScreen()->owner()->setRootScreenID(u"surpriseMe"_s);
    app.screenshot("surprise-me");
}

TEST_F(ExploreScreenshots, WithCards)
{
    app.signIn(standin::userWithFullWallet).tap("Explore").tap("Lounges").waitForReplies();
    shoot("category-lounges");
    app.back().tap("Dine").waitForReplies();
    shoot("category-offers");

    server.faults().hold("GET */offer/category/*");
    // The long upward drag reaches for the next page, whose reply is held, so the list is shown
    // still waiting for it.
    app.drag({180, 640}, {180, 20});
    shoot("category-next-page");
    server.faults().releaseAll();
    app.fill("Search", "saffron");
    // A scroll range of 0 means that the rows fit into the view, which tells that the search
    // result has replaced the longer list.
    ASSERT_TRUE(app.eventually([&] { return app.top<ui::List>()->maxScrollPosition().y() == 0; }));
    shoot("category-search");
    app.drag({180, 200}, {180, 500});
    shoot("category-pulled");
}

TEST_F(ExploreScreenshots, LongTexts)
{
    // The records try a name too long for its row, a distance with many decimals, right-to-left
    // text, markup, and a row with neither distance nor bank.
    server.faults().answer("GET */offer/category/*", R"json({"results": [
        {"merchant": {"name": "The Grand Harbour Seafood Market and Grill"}, "distance": 1234.56789,
         "name": "Two main courses for the price of one on weekdays", "featured_offer_indicator": true,
         "bank": {"name": "The Commercial and Savings Bank of the Northern Dunes"}},
        {"merchant": {"name": "مطعم الواحة"}, "name": "<b>10%</b> off", "distance": 123.456},
        {"merchant": {"name": "No distance"}, "name": "And no bank"}]})json");
    app.signIn(standin::userWithOneCard).tap("Explore").tap("Dine").waitForReplies();
    shoot("category-long-texts");
}

TEST_F(ExploreScreenshots, Inbox)
{
    app.start().goTo("Notifications").waitForReplies().screenshot("notifications-empty");
    const QString banner = u"A weekend of golden offers in town"_s;
    app.store(
        {.id = 1, .title = u"Welcome to Tavolin"_s, .body = u"Add your cards to see what they give."_s});
    app.store({.id = 2,
               .title = u"Saffron Terrace has a new offer for your Dune Gold card"_s,
               .body = u"Enjoy 25% off the whole bill, every evening until the end of the month."_s,
               .offerId = standin::sample::completeOffer});
    // Delivery brings the inbox to the front, so the two rows stored before it appear together
    // with this one.
    app.deliver({.id = 3,
                 .title = banner,
                 .body = u"Tap to see more."_s,
                 .imageUrl = server.address("/media/banner.png")});
    // The tap marks this row as read, so the screenshot has read and unread rows side by side.
    app.tap("Welcome to Tavolin").screenshot("notifications");
    app.tap(banner);
    shoot("notifications-banner");
}

} // namespace
