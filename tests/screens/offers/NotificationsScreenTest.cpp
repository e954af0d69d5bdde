/*
 * Follows notifications from the database to the inbox and on to the banner or offer they open.
 * Storing puts a row into the table, while delivering also brings the inbox to the front. The
 * tests compare the screen with the table, read by SQL, and with the badge on the phone. A tap, a
 * deletion or an arrival has to keep these in agreement.
 */
#include "data/Constants.h"
#include "support/AppTest.h"

using namespace Qt::StringLiterals;
using standin::sample::completeOffer;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Inbox : public test::AppTest {
protected:
    test::App& open() { return app.goTo("Notifications").waitForReplies(); }
    // Status 1 stands for unread. The query names no order, so the tests expect one id at most.
    QStringList unread() { return app.sql("SELECT id FROM notifications WHERE status = 1"); }
    QString banner() const { return server.address("/media/banner.png"); }

    // Polls, as the badge need not have changed yet when the tap or deletion returns.
    bool badgeBecomes(int count)
    {
        return app.eventually([&] { return phone.push.badge == count; });
    }

    void tapDeleteOf(const test::Text& title)
    {
        // Every row has a button with this same label. The column comes from whichever one is
        // found and the height from the title, so the point falls on the button of the wanted row.
        app.tap(QPointF(app.centerOf(app.find("Delete")).x(), app.centerOf(app.find(title)).y()));
    }
};

TEST_F(Inbox, TapMarksARowReadForGood)
{
    app.store({.id = 1, .title = u"Older"_s}).store({.id = 2, .title = u"Newer"_s, .imageUrl = banner()});
    app.start();
    open();
    // A smaller y lies higher up: the newer row comes first.
    EXPECT_LT(app.centerOf(app.find("Newer")).y(), app.centerOf(app.find("Older")).y());
    EXPECT_EQ(app.tap("Older").screen(), u"notifications"_s);
    EXPECT_TRUE(badgeBecomes(1));
    EXPECT_THAT(unread(), ElementsAre(u"2"_s));

    EXPECT_EQ(app.tap("Newer").screen(), u"notificationsBanner"_s);
    // Once read, the row no longer opens its banner, and the tap leaves the user in the inbox.
    EXPECT_EQ(app.back().tap("Newer").screen(), u"notifications"_s);
    EXPECT_EQ(app.back().screen(), u"home"_s);
}

TEST_F(Inbox, OfferStaysUnreadUntilTheUserHasSignedIn)
{
    app.store({.id = 4, .title = u"New offer"_s, .offerId = completeOffer, .imageUrl = banner()}).start();
    // A guest gets a hint instead of the offer, and the row must stay unread so that it can still
    // be opened after signing in.
    EXPECT_THAT(open().tap("New offer").takeToasts(), ElementsAre(u"Please login to view the offer"_s));
    EXPECT_THAT(unread(), ElementsAre(u"4"_s));

    app.signIn(standin::userWithOneCard);
    // The row has both an offer and an image; the offer wins over the banner.
    EXPECT_EQ(open().tap("New offer").screen(), u"notificationsOffer"_s);
    app.lastRequest("GET */offer/1/");
    EXPECT_EQ(tavolin::Constants::notificationId, 4);
    EXPECT_TRUE(unread().isEmpty());
}

TEST_F(Inbox, BannerLoadsWithoutTheTokenUnderAShortenedTitle)
{
    const QString title(36, u'x');
    // An offer id of 0 counts as no offer, so the tap leads to the banner.
    app.store({.id = 7, .title = title, .offerId = 0, .imageUrl = banner()}).signIn(standin::userWithOneCard);
    open().tap(title);
    EXPECT_EQ(app.activeScreen()->title(), title.left(25) + u"..."_s);
    // The user is signed in and has a token, yet the request for the picture must not carry it.
    EXPECT_EQ(app.lastRequest("GET /media/banner.png").header("authorization"), QString());
    EXPECT_THAT(app.screenViews(), Contains(u"Notification ID 7"_s));
    EXPECT_EQ(app.tapHeader(Left).screen(), u"notifications"_s);
}

TEST_F(Inbox, DeleteRemovesItsOwnRowReadOrNotAndOpensNothing)
{
    app.store({.id = 1, .title = u"One"_s, .imageUrl = banner()}).store({.id = 2, .title = u"Two"_s});
    app.store({.id = 3, .title = u"Three"_s, .imageUrl = banner()}).start();
    // The tap marks this row as read, so one read and two unread rows get deleted.
    open().tap("Two");
    tapDeleteOf("Three");
    tapDeleteOf("Two");
    EXPECT_THAT(app.sql("SELECT id FROM notifications"), ElementsAre(u"1"_s));
    tapDeleteOf("One");
    EXPECT_TRUE(badgeBecomes(0));
    // Deleting the last row leaves just the title; the text for an empty inbox appears when the
    // screen is opened again.
    EXPECT_THAT(app.texts(), ElementsAre(u"Notifications"_s));
    app.back();
    EXPECT_TRUE(open().shows("No notifications"));
}

TEST_F(Inbox, ArrivingNotificationJumpsHereFromAnywhere)
{
    app.start().openMenu().deliver({.id = 1, .title = u"First"_s, .imageUrl = banner()});
    EXPECT_EQ(app.screen(), u"notifications"_s);
    EXPECT_FALSE(app.showsNow("Contact Us")) << "the menu has closed";
    EXPECT_TRUE(app.deliver({.id = 2, .title = u"Second"_s}).shows("Second"));

    ASSERT_EQ(app.tap("First").screen(), u"notificationsBanner"_s);
    EXPECT_TRUE(app.deliver({.id = 3, .title = u"Third"_s}).shows("Third"));
    // Arrivals do not pile up inbox screens: one step back leads home.
    EXPECT_EQ(app.back().screen(), u"home"_s);

    app.tap("Explore").tap("Skip").tapHeader(Right).deliver({.id = 4});
    EXPECT_EQ(app.screen(), u"notifications"_s);
    EXPECT_TRUE(app.showsNow("Done")) << "the settings drawer stays open";
}

TEST_F(Inbox, TappedSystemNotificationJumpsHereAndStoresNothing)
{
    ASSERT_TRUE(app.start().tap("Explore").showsAlert("No credit card number required"));
    // This signal alone reports the tap and brings no notification data, so the inbox opens empty.
    // The alert that was open must close.
    emit phone.push.notificationSelected();
    EXPECT_TRUE(app.shows("No notifications"));
    EXPECT_FALSE(app.alert());
}

} // namespace
