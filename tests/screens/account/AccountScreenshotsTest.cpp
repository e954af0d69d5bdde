/*
 * Takes pictures of the login, sign-up, account and contact screens in the states a user meets.
 * Requests are held back where the picture is of a state that a reply would end.
 */
#include "support/AccountTest.h"

using AccountScreenshots = test::AccountTest;

TEST_F(AccountScreenshots, SigningIn)
{
    app.start().tap("Account").screenshot("login-from-home");
    app.back().goTo("Account");
    // Held until the progress picture is taken; releasing it lets the wrong password fail for the
    // next one.
    server.faults().hold(LOGIN);
    logIn(omar.email, "a wrong guess");
    app.screenshot("login-in-progress");
    server.faults().release(LOGIN);
    app.waitForReplies().screenshot("login-failed");
}

TEST_F(AccountScreenshots, SigningUp)
{
    app.start().goTo("Account").tap("Register").screenshot("sign-up");
    app.tap("Calendar").screenshot("sign-up-date");
    app.tap("Cancel").tap("United Arab Emirates").screenshot("sign-up-countries");
    app.back().tap("+971").screenshot("sign-up-phone-codes");
    app.back();
    fillPasswordsAndAccept();
    app.tap("Show Confirm").drag({8, 450}, {8, 150}).screenshot("sign-up-end");
}

TEST_F(AccountScreenshots, TheAccount)
{
    app.signIn(standin::userWithFullWallet).tap("Account").screenshot("account-from-home");
    app.tap("Edit Account").screenshot("account-edit");
    app.back().tap("Password Reset").fill("Old Password", "window-seat").screenshot("account-password");
    // An unusually long address, set while another screen is in front. The account is opened
    // afresh afterwards to show it.
    tavolin::Constants::accountDetailsData->email =
        QStringLiteral("layla.mansour.travels.a.lot@mail.example.com");
    app.back().back().goTo("Account").screenshot("account");
    // Keeps the logout under way while its picture is taken.
    server.faults().hold(LOGOUT);
    app.goTo("Logout").screenshot("logout");
}

TEST_F(AccountScreenshots, Contacting)
{
    app.start().goTo("Contact Us").screenshot("contact");
}
