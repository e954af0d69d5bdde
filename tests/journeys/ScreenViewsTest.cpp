/*
 * Walks through the application and compares the screen views the server has received with those
 * each step should cause. The fixture remembers how many views it has already checked, so each
 * step answers only for its own. Most steps tap or go back and then call arrivesAt(), which waits
 * for the screen and for the replies. The walks share one session and one position in the
 * application, so their order matters.
 */
#include "renderers/MyCardRenderer.h"
#include "support/AppTest.h"

using namespace Qt::StringLiterals;
using namespace standin;
using test::Text;

namespace {

/// A walk through the application that checks, at each screen, the views sent since the screen before.
class ScreenViews : public test::AppTest {
protected:
    void arrivesAt(const Text& screenID, const std::vector<Text>& views)
    {
        ASSERT_TRUE(app.reaches(screenID)) << screenID.toStdString();
        // Views are sent as requests, so the list is read only once the replies are in.
        const QStringList sent = app.waitForReplies().screenViews();
        // Takes the views after those already checked and moves the mark to the end in one go.
        // With 2 checked and 3 sent, only the third is compared. An extra view fails as surely as
        // a missing one, and a mismatch is not carried into the next step.
        EXPECT_EQ(sent.sliced(std::exchange(_checked, sent.size())), QStringList(views.begin(), views.end()))
            << screenID.toStdString();
    }

    void visit(const Text& tapped, const Text& screenID, const Text& view)
    {
        app.tap(tapped);
        arrivesAt(screenID, {view});
    }

    void returnTo(const Text& screenID, const Text& view)
    {
        app.back();
        arrivesAt(screenID, {view});
    }

    // Opening the menu must send nothing, or its view would turn up before the one expected here.
    void visitFromMenu(const Text& item, const Text& screenID, const Text& view)
    {
        app.openMenu();
        visit(item, screenID, view);
    }

    // Starts and ends at home. Going back is expected to send the view again, since the screen is
    // built anew.
    void walkThroughHomeBar()
    {
        visit("Settings", "homeSettings", "Settings");
        returnTo("home", "Home");
        visit("My Cards", "homeMyCards", "My Cards");
        returnTo("home", "Home");
        visit("Account", "homeAccounts", "Account Details");
        visit("Edit Account", "accountEditDetails", "Edit Account");
        returnTo("homeAccounts", "Account Details");
        visit("Password Reset", "passwordReset", "Password Reset");
        returnTo("homeAccounts", "Account Details");
        returnTo("home", "Home");
    }

    void walkThroughOffers()
    {
        visit("Explore", "explore", "Explore");
        // These names serve both as the label to tap and as the view, while the screen's ID stays
        // the same for all of them.
        for (const char* category : {"Travel", "Lifestyle", "Retail", "Insurance", "Other"}) {
            visit(category, "exploreCategory", category);
            returnTo("explore", "Explore");
        }
        visit("Lounges", "exploreCategory", "Lounges");
        // From here on the view carries an ID, not the name that was tapped.
        visit("Horizon Lounge", "lounge", "Lounge ID 1");
        returnTo("exploreCategory", "Lounges");
        returnTo("explore", "Explore");
        visit("Dine", "exploreCategory", "Dine");
        // Stays on the offer: the next walk begins with a delivered notification and needs no way
        // back.
        visit("Saffron Terrace", "offer", "Offer ID 1");
    }

    void walkThroughNotifications()
    {
        app.deliver({.id = 41, .title = u"An offer"_s, .offerId = sample::bareOffer});
        // The delivery alone leads to the inbox, without a tap.
        arrivesAt("notifications", {"Notifications"});
        app.tap("An offer");
        // An offer opened from the inbox reports both itself and the notification that led to it.
        arrivesAt("notificationsOffer", {"Offer ID 3", "Notification ID 41"});
        // With an image and no offer, the notification opens as a banner and sends a single view.
        app.deliver({.id = 42, .title = u"A banner"_s, .imageUrl = server.address("/media/banner.png")});
        arrivesAt("notifications", {"Home", "Notifications"}); // The inbox is rebuilt by way of home.
        visit("A banner", "notificationsBanner", "Notification ID 42");
        returnTo("notifications", "Notifications");
    }

    void walkThroughWallet()
    {
        visitFromMenu("My Cards", "myCards", "My Cards");
        visit("Add", "myCardsAdd", "Add Card");
        returnTo("myCards", "My Cards");
        visit("Palm Walk Privilege", "myCardsEditSpecial", "Edit Special Card");
        returnTo("myCards", "My Cards");
        // This card is found by the type of its renderer, not by a label, and leads to a different
        // editor from the special card above.
        app.tap(app.all<tavolin::MyCardRenderer>().value(0));
        arrivesAt("myCardsEdit", {"Edit Card"});
        returnTo("myCards", "My Cards");
    }

    void walkThroughMenu()
    {
        visitFromMenu("Account", "accountDetails", "Account Details");
        visitFromMenu("Settings", "settings", "Settings");
        visitFromMenu("Contact Us", "contactUs", "Contact Us");
        app.goTo("Logout");
        // Logging out sends a view of its own but ends on the home screen, so two arrive together.
        arrivesAt("home", {"Logout", "Home"});
    }

    // Relies on the logout at the end of walkThroughMenu().
    void walkSignedOut()
    {
        app.tap("Explore");
        arrivesAt("explore", {"Explore"});
        app.tap("Add Cards");
        // Without a user the card list gives way to the login, but only after it has sent its
        // view.
        arrivesAt("homeLogin", {"My Cards", "Login"});
        app.tapHeader(Left);
        arrivesAt("explore", {"Explore"}); // The card list closes itself without a view.
        // Skipping is not checked by itself. If it sent a view, that would appear before Home in
        // the next comparison.
        app.tap("Skip");
        returnTo("home", "Home");
        app.goTo("Account");
        arrivesAt("login", {"Account Details", "Login"});
        visit("Register", "signUp", "Register");
    }

private:
    // Each test gets a new fixture, so the count starts at 0 along with the application.
    qsizetype _checked = 0;
};

using WebViewScreenViewsOnDisplay = ScreenViews;

TEST_F(ScreenViews, EveryScreenSendsItsViewEachTimeItIsBuilt)
{
    app.signIn(userWithFullWallet);
    arrivesAt("home", {"Settings", "Home"}); // The settings drawer is built first.
    walkThroughHomeBar();
    walkThroughOffers();
    walkThroughNotifications();
    walkThroughWallet();
    walkThroughMenu();
    walkSignedOut();
}

TEST_F(ScreenViews, SoDoesTheCardListThatExploringLeadsTo)
{
    // The taps in between go unchecked, so all their views are compared at once, in the order they
    // were sent.
    app.signIn(userWithoutCards).tap("Explore").tap("Add Cards");
    arrivesAt("exploreMyCards", {"Settings", "Home", "Explore", "My Cards"});
}

TEST_F(WebViewScreenViewsOnDisplay, SoDoesEveryScreenAroundAWebPage)
{
    app.signIn(userWithFullWallet).tap("Explore").tap("Dine").tap("Saffron Terrace");
    arrivesAt("offer", {"Settings", "Home", "Explore", "Dine", "Offer ID 1"});
    visit("Website", "offerWebsite", "Offer ID 1 Web");
    returnTo("offer", "Offer ID 1");
    app.tap(app.top<ui::ItemRenderer>()); // The address.
    arrivesAt("locationMap", {"Offer ID 1 Map"});

    // Four steps back lead from the map through the offer, Dine and Explore to home, which
    // accounts for the first four views below. The logout is given time to finish before the
    // account is opened, so that the login comes up.
    app.back().back().back().back().goTo("Logout").waitForReplies().goTo("Account").tap("Register");
    arrivesAt(
        "signUp",
        {"Offer ID 1", "Dine", "Explore", "Home", "Logout", "Home", "Account Details", "Login", "Register"});
    visit("Terms & Conditions", "termsConditions", "Terms and Conditions");
    returnTo("signUp", "Register");
    visit("Privacy Policy", "privacyPolicy", "Privacy Policy");
}

} // namespace
