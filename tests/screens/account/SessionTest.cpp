/*
 * Follows a session from login to logout and checks that memory, the stored secret, the database
 * and the menu agree at each end. Login first obtains a key and then fetches the account, and a
 * failure at either stage or in storing must leave the user signed out. Logout is the reverse: a
 * failed request keeps the session, an accepted one ends it even if rows cannot be deleted. Other
 * tests leave the screen while a request is under way and expect the work to finish all the same.
 */
#include "support/AccountTest.h"
#include "ui/navigation/ScreenStack.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using tavolin::Constants;
using testing::ElementsAre;

class SigningIn : public test::AccountTest {
protected:
    void expectSignedOut()
    {
        // One assertion covers three values: the flag must be false and both held records absent.
        EXPECT_FALSE(Constants::loggedIn || Constants::accountDetailsData || Constants::myCardsData);
        // The token in memory and the one in the phone's secret store must both be empty, or a
        // later start could pick up the old session.
        EXPECT_EQ(Constants::authToken + phone.secrets.entry, QString());
        EXPECT_FALSE(menuOffersLogout());
    }
};

TEST_F(SigningIn, LeadsToTheScreenThatAskedForIt)
{
    app.start().goTo("Account");
    logIn(omar.email, omar.password);
    EXPECT_TRUE(app.showsToast("Login Successful"));
    EXPECT_TRUE(app.reaches("accountDetails"));
    EXPECT_TRUE(app.shows(omar.lastName));
    // The login itself goes out without a token.
    EXPECT_EQ(app.lastRequest(LOGIN).header("Authorization"), QString());
    // Start-up has posted the device too, without a token.
    const auto isOmars = [&](const standin::Request& post) {
        return post.header("Authorization") == u"Token "_s + omar.token;
    };
    // Polled, because the device is posted separately from the login. Any matching post will do.
    EXPECT_TRUE(
        app.eventually([&] { return std::ranges::any_of(server.requests("POST */device/fcm/"), isOmars); }));
    EXPECT_EQ(app.analyticsEvents().count(u"user/login"_s), 1);
    EXPECT_TRUE(menuOffersLogout());
}

TEST_F(SigningIn, SendsNothingBeforeTheChecksPass)
{
    app.start().goTo("Account").tap(button("Login"));
    app.fill("Email", omar.email).tap(button("Login"));
    EXPECT_THAT(app.takeToasts(), ElementsAre(u"Enter a valid email address"_s, u"Enter a password"_s));
    EXPECT_TRUE(server.requests(LOGIN).isEmpty());
}

TEST_F(SigningIn, AFailureAtAnyStageLeavesTheUserSignedOut)
{
    // Ordered by stage: replies to the login, then to the account fetch, then storage. Clearing
    // the server's faults does not restore the dropped table, so that entry has to stay last.
    const std::function<void()> faults[]{
        [&] { server.faults().fail(LOGIN, 400); },
        [&] { server.faults().answer(LOGIN, "<html>"); },
        [&] { server.faults().answer(LOGIN, R"({"key": ""})"); },
        [&] { server.faults().cutShort(LOGIN); },
        [&] { server.faults().fail(FETCH); },
        [&] { server.faults().answer(FETCH, "[]"); },
        [&] { app.sql("DROP TABLE user_cards"); },
    };
    app.start().goTo("Account");
    for (const auto& fault : faults) {
        server.faults().clear();
        fault();
        logIn(omar.email, omar.password);
        // Whatever went wrong, the user sees the same single toast and keeps the email but not the
        // password.
        EXPECT_THAT(app.waitForReplies().takeToasts(), ElementsAre(u"Incorrect Username or Password"_s));
        EXPECT_EQ(app.field("Email").text(), omar.email);
        EXPECT_EQ(app.field("Password").text(), QString());
        expectSignedOut();
    }
}

TEST_F(SigningIn, AnUnreachableServerEndsInTheAlert)
{
    app.start().goTo("Account");
    // Stopped only after start-up, so the login is what meets the missing server.
    server.stop();
    logIn(omar.email, omar.password);
    EXPECT_TRUE(app.showsAlert("Error"));
}

TEST_F(SigningIn, TheResetButtonComesWithAFailureAndGoesWithTheMail)
{
    app.start().goTo("Account");
    EXPECT_FALSE(app.showsNow("Forgot Password"));
    logIn(omar.email, "wrong");
    // Without an @ the address is turned down and the button stays for another try.
    app.waitForReplies().fill("Email", "omar").tap("Forgot Password");
    EXPECT_TRUE(app.showsToast("Enter a valid email address."));

    server.faults().fail("POST */password/reset/");
    app.fill("Email", omar.email).tap("Forgot Password");
    EXPECT_TRUE(app.showsToast("There was an error resetting your password."));
    server.faults().clear();
    EXPECT_TRUE(app.tap("Forgot Password").showsToast("Password reset e-mail has been sent."));
    // Only the successful mail removes the button; the failed attempt above left it usable.
    EXPECT_FALSE(app.showsNow("Forgot Password"));
}

TEST_F(SigningIn, DecliningFromHomeClosesTheAccountViewToo)
{
    ASSERT_TRUE(app.start().tap("Account").reaches("homeLogin"));
    EXPECT_TRUE(app.back().reaches("home"));
    // Declining must leave home able to ask again.
    EXPECT_TRUE(app.tap("Account").reaches("homeLogin"));
}

TEST_F(SigningIn, DecliningThatANotificationOvertakesLeavesNoMark)
{
    app.start();
    const auto* stack = app.top<ui::ScreenStack>();
    // Pressed and released by hand, then advanced in steps of 20 ms, to act as soon as the login
    // becomes the active screen.
    app.press(test::Driver::centerOf(app.find("Account"))).release();
    ASSERT_TRUE(test::waitUntil([&] {
        app.advance(20ms);
        return stack->activeScreenID() == u"homeLogin"_s;
    }));

    // The notification arrives before the user goes back, so the step back must end at the
    // notifications.
    emit phone.push.notificationSelected();
    ASSERT_TRUE(app.back().reaches("notifications"));
    // If this mark stayed set, the next visit to the account could be closed unasked, which the
    // line below tries out.
    EXPECT_FALSE(Constants::closeWithoutLogin);
    EXPECT_TRUE(app.goTo("Home").tap("Account").reaches("homeLogin"));
}

TEST_F(SigningIn, FromTheMenuOnlyTheMenuLeadsAway)
{
    app.start();
    for (const char* item : {"Account", "My Cards"}) {
        ASSERT_TRUE(app.goTo(item).reaches("login")) << item;
        app.fill("Email", omar.email);
        // Going back ends at a login again, and the empty email shows that it is not the same
        // form.
        ASSERT_TRUE(app.back().reaches("login")) << item;
        EXPECT_TRUE(app.field("Email").text().isEmpty()) << "The form is a new one";
        EXPECT_FALSE(Constants::closeWithoutLogin);
        EXPECT_TRUE(app.goTo("Home").reaches("home"));
    }
}

TEST_F(SigningIn, FinishesWhenItsScreenIsGone)
{
    app.start().goTo("Account");
    interrupt(LOGIN, [&] { logIn(omar.email, omar.password); });
    // The notifications stay in front: a login that finishes late must not move the user
    // elsewhere.
    EXPECT_EQ(app.screen(), u"notifications"_s);
    EXPECT_EQ(phone.secrets.entry, omar.token);
    EXPECT_TRUE(menuOffersLogout());
}

using SigningOut = SigningIn;

TEST_F(SigningOut, KeepsOnlyWhatWasSentToEveryone)
{
    // Two notifications are stored and one belongs to the user, so the badge must come down to 1
    // after logout.
    app.store({.id = 1}).store({.id = 2, .userSpecific = true}).signIn(omar);
    // The body of the reply does not matter for a logout.
    server.faults().answer(LOGOUT, "<html>");
    EXPECT_TRUE(app.goTo("Logout").showsToast("Logged Out"));
    EXPECT_EQ(app.screen(), u"home"_s);
    EXPECT_EQ(app.lastRequest(LOGOUT).json().value(u"token").toString(), omar.token);
    EXPECT_EQ(app.lastRequest(LOGOUT).header("Authorization"), QString());
    // The union is empty only if both tables are.
    EXPECT_TRUE(app.sql("SELECT id FROM user UNION SELECT id FROM user_cards").isEmpty());
    EXPECT_TRUE(app.eventually([] { return Constants::notificationBadge == 1; }));
    expectSignedOut();
}

TEST_F(SigningOut, AFailedRequestChangesNothing)
{
    server.faults().fail(LOGOUT);
    // Stepping back does not leave the logout screen, and the session is still intact.
    app.signIn(omar).goTo("Logout").waitForReplies().back();
    EXPECT_EQ(app.screen(), u"logout"_s);
    EXPECT_TRUE(Constants::loggedIn);
    EXPECT_EQ(phone.secrets.entry, omar.token);
}

TEST_F(SigningOut, RowsThatCannotBeDeletedDoNotBringTheSessionBack)
{
    // The missing table makes the deletion fail after the server has accepted the logout.
    app.signIn(omar).sql("DROP TABLE user_cards");
    EXPECT_TRUE(app.goTo("Logout").waitForReplies().takeToasts().isEmpty());
    // The user's row has survived, and yet the new start must not sign anyone in from it.
    EXPECT_EQ(app.start().sql("SELECT id FROM user").size(), 1);
    expectSignedOut();
}

TEST_F(SigningOut, FinishesWhenItsScreenIsGone)
{
    app.signIn(omar);
    // Leaving the logout screen must not spare the stored rows.
    interrupt(LOGOUT, [&] { app.goTo("Logout"); });
    EXPECT_TRUE(app.sql("SELECT id FROM user").isEmpty());
    expectSignedOut();
}
