/*
 * Walks from the Explore screen into category lists and checks the invitation to add cards,
 * paging, search, settings and pulling to reload. The fixture opens a category as a guest or with
 * cards, and the tests then poll the list until its row count fits. The number of list requests
 * the server has seen tells rows that were kept from rows that were loaded again. Tests that hold
 * replies let them go through the fixture, which also waits until no request is under way.
 */
#include "data/Constants.h"
#include "display/MovieClip.h"
#include "renderers/CategoryOfferRenderer.h"
#include "screens/LoadingAnimation.h"
#include "support/AppTest.h"
#include "support/Network.h"
#include "ui/controls/ListOf.h"

#include <QBuffer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace tavolin;
using standin::userWithFullWallet;
using testing::IsEmpty;

namespace {

constexpr auto LISTS = "GET */offer/category/*";
constexpr auto INVITATION = "Add your cards to enjoy benefits";
constexpr int PAGE = standin::sample::pageSize;

QByteArray logo()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QBuffer file;
    picture.save(&file, "png");
    return file.data();
}

class Exploring : public test::AppTest {
protected:
    void openAsGuest(const test::Text& category) { app.start().tap("Explore").tap("Skip").tap(category); }

    void openWithCards(const test::Text& category)
    {
        app.signIn(userWithFullWallet).tap("Explore").tap(category).waitForReplies();
    }

    // Settles the app and looks the list up anew at each call, so no pointer outlives a change of
    // screen. The result can be null, which hasRows takes as "not yet".
    ui::ListOf<CategoryListItem>* list() { return app.settle().top<ui::ListOf<CategoryListItem>>(); }

    bool hasRows(int count)
    {
        return app.eventually([&] { return list() && list()->items().rowCount() == count; });
    }

    void scrollToEnd() { list()->scrollTo(list()->maxScrollPosition(), 100ms); }
    void pull() { app.drag({180, 150}, {180, 550}); }
    bool showsPullWheel() { return app.settle().top<display::MovieClip>(); }
    qsizetype listRequests() const { return server.requests(LISTS).size(); }

    // Waits until the released replies have been dealt with; a check that something is absent
    // would otherwise pass merely because it ran too early.
    void releaseReplies()
    {
        server.faults().releaseAll();
        EXPECT_TRUE(app.eventually([] { return test::requestsUnderWay() == 0; }));
    }
};

TEST_F(Exploring, InvitationReturnsUntilItIsSkipped)
{
    EXPECT_TRUE(app.start().tap("Explore").showsAlert(INVITATION));
    EXPECT_TRUE(app.deliver({.id = 1}).back().tap("Explore").showsAlert(INVITATION));
    // Coming back from a category shows the Explore screen again, and after Skip that must no
    // longer raise the alert.
    app.tap("Skip").tap("Insurance").back();
    EXPECT_FALSE(app.alert());
    EXPECT_THAT(app.screenViews(), testing::IsSupersetOf({u"Explore"_s, u"Insurance"_s}));
}

TEST_F(Exploring, UserWithoutCardsIsInvitedAtEveryTap)
{
    openAsGuest("Dine");
    // The same row is tapped twice because closing the alert, unlike skipping it on the Explore
    // screen, must not silence it.
    for (const char* target : {"Saffron Terrace", "Saffron Terrace", "Show More Offers"}) {
        ASSERT_TRUE(app.tap(target).showsAlert(INVITATION));
        EXPECT_FALSE(app.tap("Close").alert());
    }
    EXPECT_EQ(app.screen(), u"exploreCategory"_s);
    EXPECT_TRUE(app.back().tap("Lounges").shows("Horizon Lounge"));
    EXPECT_FALSE(app.showsNow("Show More Offers"));
}

TEST_F(Exploring, AddCardsLeadsToTheCardListAndBackToAFreshPage)
{
    app.signIn(standin::userWithoutCards).tap("Explore");
    EXPECT_EQ(app.tap("Add Cards").screen(), u"exploreMyCards"_s);
    app.waitForReplies().back().tap("Skip").tap("Dine").tap("Saffron Terrace");
    EXPECT_EQ(app.tap("Add Cards").screen(), u"exploreMyCards"_s);
    EXPECT_TRUE(app.waitForReplies().back().shows("Saffron Terrace"));
    // One request for the first opening and one after the return from the card list, since new
    // cards can change the offers.
    EXPECT_EQ(listRequests(), 2);
}

TEST_F(Exploring, RowOpensItsOfferAndTheListComesBackWithoutARequest)
{
    openWithCards("Dine");
    EXPECT_EQ(app.lastRequest(LISTS).header("authorization"), u"Token "_s + userWithFullWallet.token);
    // The first page has arrived by now, so this holds the second one and keeps the loading row in
    // view until the release.
    server.faults().hold(LISTS);
    scrollToEnd();
    EXPECT_TRUE(app.shows("Loading more ... "));
    releaseReplies();
    ASSERT_TRUE(hasRows(2 * PAGE));
    EXPECT_FALSE(app.showsNow("Loading more ... "));

    const QPointF position = list()->scrollPosition();
    // With rows counted from 0 this is the last but one of the first page, close to where the
    // scroll ended.
    const CategoryListItem row = list()->items().at(PAGE - 2);
    app.tap(row.text);
    EXPECT_EQ(app.screen(), u"offer"_s);
    EXPECT_EQ(Constants::offerId, row.id);
    app.back();
    ASSERT_TRUE(hasRows(2 * PAGE));
    EXPECT_EQ(list()->scrollPosition(), position);
    // These are the requests for the two pages; the return from the offer has added none.
    EXPECT_EQ(listRequests(), 2);

    // Leaving the category itself gives the second page up, unlike opening a row and coming back.
    app.back().tap("Dine");
    EXPECT_TRUE(hasRows(PAGE));
}

TEST_F(Exploring, SearchSurvivesAnOpenedRow)
{
    openWithCards("Dine");
    app.fill("Search", "copper");
    ASSERT_TRUE(hasRows(1));
    // A search request still on its way could reach the server after its records are cleared and
    // spoil the count of zero below.
    ASSERT_TRUE(app.eventually([] { return test::requestsUnderWay() == 0; }));
    server.forgetRequests();
    app.tap("The Copper Pot").back();
    EXPECT_EQ(app.field("Search").text(), u"copper"_s);
    EXPECT_TRUE(hasRows(1));
    app.tap("Clear");
    EXPECT_TRUE(hasRows(PAGE));
    // Counted before the scroll, which does ask the server for the second page.
    EXPECT_EQ(listRequests(), 0);
    scrollToEnd();
    EXPECT_TRUE(hasRows(2 * PAGE));
}

TEST_F(Exploring, FailedSearchBringsTheRowsBack)
{
    openWithCards("Dine");
    app.fill("Search", "saffron");
    ASSERT_TRUE(hasRows(1));
    // The first search has succeeded, so it is the request for the added letter that fails. The
    // list must then return to the unfiltered page and the field must be emptied with it.
    server.stop();
    app.type("s");
    EXPECT_TRUE(app.showsAlert("Error"));
    EXPECT_TRUE(hasRows(PAGE));
    EXPECT_EQ(app.field("Search").text(), QString());
}

TEST_F(Exploring, ClearedStackLeavesNoRowsForTheNextCategory)
{
    openWithCards("Lounges");
    app.tap("Horizon Lounge");
    EXPECT_EQ(app.screen(), u"lounge"_s);
    EXPECT_EQ(Constants::loungeId, standin::sample::completeLounge);
    // The notification takes the user out of the lounge, and one step back from there is the home
    // screen. The list is thus left without stepping back through it, and its lounges must not
    // turn up under the next category.
    app.deliver({.id = 1}).back().tap("Explore").tap("Dine");
    EXPECT_TRUE(app.shows("Saffron Terrace"));
}

TEST_F(Exploring, WithoutAHomeCountryNothingIsAskedUntilOneIsChosen)
{
    app.start().tap("Explore").tap("Skip");
    Constants::defaultCountryCode.clear();
    app.tap("Dine");
    EXPECT_FALSE(app.showsNow("Search"));
    app.tap("Open Settings");
    // Neither opening the category nor opening the settings may send a list request while the
    // country is empty.
    EXPECT_THAT(server.requests(LISTS), IsEmpty());
    app.choose("Country", "Qatar").tap("Done");
    EXPECT_TRUE(app.shows("Search"));
    EXPECT_TRUE(app.lastRequest(LISTS).path.contains(u"/country/QA/"));
    EXPECT_FALSE(app.showsNow("Open Settings"));
}

TEST_F(Exploring, NewSettingsDuringTheFirstLoadStartItAgain)
{
    // Holds the first request alone, so the one sent after the change of country is answered at
    // once.
    server.faults().holdNext(LISTS);
    openAsGuest("Dine");
    app.lastRequest(LISTS);
    app.tapHeader(Right).choose("Country", "Oman").tap("Done");
    ASSERT_TRUE(app.shows("Open Settings"));
    // The reply for the former country arrives last, when the new country's empty page already
    // stands, and its rows must be dropped.
    releaseReplies();
    EXPECT_FALSE(app.showsNow("Saffron Terrace"));
}

TEST_F(Exploring, LoaderStandsOnTheStagesMiddleLine)
{
    server.faults().hold(LISTS);
    openAsGuest("Dine");
    const auto* loader = app.top<LoadingAnimation>();
    ASSERT_TRUE(loader);
    // Across, (375 - 93.75) / 2 = 140.625 centres the loader. Down, its bottom edge and not its
    // centre lies on the middle of the 667 high stage: 239.75 + 93.75 = 333.5.
    EXPECT_EQ(app.boundsOf(loader), QRectF(140.625, 333.5 - 93.75, 93.75, 93.75));
    releaseReplies();
}

TEST_F(Exploring, PullEndsTheSearchAndReloadsAfterASecond)
{
    openWithCards("Dine");
    scrollToEnd();
    ASSERT_TRUE(hasRows(2 * PAGE));
    app.fill("Search", "saffron").type("\n"); // Or the field's fade would use up part of the second.
    ASSERT_TRUE(hasRows(1));
    pull();
    EXPECT_EQ(app.field("Search").text(), QString());
    EXPECT_TRUE(showsPullWheel());
    // During the second of waiting the search is over but nothing has been reloaded, so both old
    // pages are back.
    EXPECT_TRUE(hasRows(2 * PAGE));
    app.advance(1s);
    // The reload starts over with the first page, which replaces the two.
    EXPECT_TRUE(hasRows(PAGE));
    EXPECT_TRUE(app.eventually([&] { return !showsPullWheel(); }));

    server.faults().fail(LISTS);
    pull();
    EXPECT_TRUE(app.advance(1s).shows("Open Settings"));
}

TEST_F(Exploring, RecycledRowKeepsNothingOfTheLastOffer)
{
    app.start();
    auto* row = app.activeScreen()->add<CategoryOfferRenderer>();
    const QStringList before = app.texts();
    row->commitData({.distance = 3.456, .bank = u"Dune Bank"_s, .featured = true});
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({u"3.456 km"_s, u"Dune Bank"_s}));
    const qsizetype meshes = app.all<display::Mesh>().size();
    // Bank and star fall back to their defaults here, and a negative distance prints no text, so
    // the texts must equal those of the row before it had data.
    row->commitData({.distance = -1});
    EXPECT_EQ(app.texts(), before);
    EXPECT_EQ(app.all<display::Mesh>().size(), meshes - 2) << "the star and the separator";
}

TEST_F(Exploring, AHundredPagesReuseOneScreenfulOfRows)
{
    server.addOffers(100 * PAGE);
    // One logo for every address spares the server drawing a thousand.
    server.faults().answer("GET /media/logos/*", logo());
    openAsGuest("Dine");
    ASSERT_TRUE(hasRows(PAGE));
    // A QPointer turns null when its object is deleted, so the check after the loop proves that
    // this very row has lived through all the scrolling.
    const QPointer firstRow = app.top<CategoryOfferRenderer>();
    for (int pages = 2; pages <= 100; ++pages) {
        scrollToEnd();
        ASSERT_TRUE(hasRows(pages * PAGE));
    }
    EXPECT_TRUE(firstRow);
    // The list holds 100 pages of items by now, yet may own no more row objects than one page has
    // items.
    EXPECT_LE(list()->findChildren<CategoryOfferRenderer*>().size(), PAGE);
}

} // namespace
