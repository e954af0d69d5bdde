/*
 * Works the sign-up, account, edit and password forms as a user would and checks the toasts, the
 * JSON that is sent and what stays in memory and in the database. Each fixture with a SetUp opens
 * its form there, so its tests begin on that screen. Replies are replaced through server.faults(),
 * which has to happen before the tap that sends the request. Tests that expect no toast wait for
 * the replies first, since an early look would pass whatever came later.
 */
#include "support/AccountTest.h"
#include "support/LogRecorder.h"

using namespace Qt::StringLiterals;
using tavolin::Constants;
using testing::ElementsAre;

class SigningUp : public test::AccountTest {
protected:
    void SetUp() override { app.start().goTo("Account").tap("Register"); }

    void signUp()
    {
        fillProfile();
        fillPasswordsAndAccept();
        app.tap("Sign Up");
    }
};

TEST_F(SigningUp, ChecksRunFromTheTopDown)
{
    // Each step pairs the toast expected while a field is still wrong with the action that puts it
    // right. The values are barely enough: a lone space passes as a first name, "K" as a last
    // name, and "Secret" differs from "secret" by case alone. A new check in the form needs a step
    // at its own place in this order.
    const std::pair<const char*, std::function<void()>> steps[]{
        {"Please enter valid First Name", [&] { app.fill("First Name", " "); }},
        {"Please enter valid Last Name", [&] { app.fill("Last Name", "K"); }},
        {"Please enter valid Email", [&] { app.fill("Email", "no at sign"); }},
        {"Please select Date of Birth", [&] { app.tap("Calendar").tap("Select"); }},
        {"Please enter Password", [&] { app.fill("Password", "secret"); }},
        {"Please confirm Password", [&] { app.fill("Confirm", "Secret"); }},
        {"Passwords dont match", [&] { app.fill("Confirm", "secret"); }},
        {"Please accept the terms", [] {}},
    };
    for (const auto& [toast, mend] : steps) {
        // Exactly one toast per tap means that the checks stop at the first field that fails.
        EXPECT_THAT(app.tap("Sign Up").takeToasts(), ElementsAre(QString::fromUtf8(toast)));
        mend();
    }
    // The last step mends nothing, so the terms stay unaccepted and no request may have left.
    EXPECT_TRUE(server.requests(REGISTRATION).isEmpty());
}

TEST_F(SigningUp, SendsTheFormAndSignsIn)
{
    // The code offered at first follows the home country, AE here.
    EXPECT_EQ(app.chosen("Phone (Optional)"), u"+971"_s);
    // The code and the number are joined when sent: +968 and 91234567 become +96891234567. The
    // country stays AE, because the phone code does not change it.
    pick("Phone (Optional)", "Oman (+968)").fill("Phone (Optional)", "91234567").tap("Female");
    signUp();
    EXPECT_TRUE(app.showsToast("Account Created successfully"));
    // The year is worked out at run time, and month and day have no leading zero: a run in 2030
    // expects 2029-3-7.
    const QJsonObject expected{
        {u"first_name"_s, u"Mira"_s},
        {u"last_name"_s, u"Khoury"_s},
        {u"email"_s, u"mira@example.com"_s},
        {u"birth_date"_s, u"%1-3-7"_s.arg(QDate::currentDate().year() - 1)},
        {u"country"_s, u"AE"_s},
        {u"phone"_s, u"+96891234567"_s},
        {u"gender"_s, u"F"_s},
        {u"password1"_s, test::Text(NEW_PASSWORD)},
        {u"password2"_s, test::Text(NEW_PASSWORD)},
    };
    // Whole objects are compared, so a surplus key fails the test as surely as a missing one.
    EXPECT_EQ(app.lastRequest(REGISTRATION).json(), expected);
    EXPECT_TRUE(app.reaches("accountDetails"));
    EXPECT_TRUE(menuOffersLogout());
}

TEST_F(SigningUp, ARefusalOrAReplyWithoutAKeyKeepsTheForm)
{
    const test::LogRecorder log;
    // The first hyphen is written as a JSON escape and the second plainly. The toast must show
    // both decoded, while "and-time" occurs in the raw body as well as in the message, so logging
    // either would be noticed below.
    server.faults().answer(REGISTRATION, R"({"password1": ["tide\u002dand-time is too common."]})", 400);
    signUp();
    EXPECT_THAT(app.waitForReplies().takeToasts(), ElementsAre(u"tide-and-time is too common."_s));
    EXPECT_TRUE(log.holds(u"IOError:"_s));
    EXPECT_FALSE(log.holds(u"and-time"_s));

    // None of these bodies holds a usable key: two are not objects, one lacks the key and one has
    // it empty. Each must leave the user signed out without a toast, and the form filled for the
    // next round.
    for (const char* body : {"", "[]", "{}", R"({"key": ""})"}) {
        server.faults().answer(REGISTRATION, body);
        EXPECT_TRUE(app.tap("Sign Up").waitForReplies().takeToasts().isEmpty()) << body;
        EXPECT_FALSE(Constants::loggedIn) << body;
    }
    EXPECT_EQ(app.field("Confirm").text(), test::Text(NEW_PASSWORD));
}

TEST_F(SigningUp, FinishesWhenItsScreenIsGone)
{
    // The tap is handed over as a callable, so that interrupt can run it at the right moment. The
    // session must be complete afterwards although the form is no longer there.
    interrupt(REGISTRATION, [&] { signUp(); });
    EXPECT_TRUE(Constants::loggedIn);
    EXPECT_TRUE(menuOffersLogout());
}

using SigningUpWithWebView = SigningUp;

TEST_F(SigningUpWithWebView, TheFormOutlastsTheLegalPagesButForItsPasswords)
{
    fillProfile();
    fillPasswordsAndAccept();
    ASSERT_TRUE(pick("Country", "Oman").tap("Privacy Policy").reaches("privacyPolicy"));
    ASSERT_TRUE(app.back().reaches("signUp"));
    EXPECT_EQ(app.field("Last Name").text(), u"Khoury"_s);
    EXPECT_EQ(app.chosen("Country"), u"Oman"_s);
    EXPECT_TRUE(app.captioned<ui::ToggleButton>("Terms & Conditions").isSelected());
    // Joining the two texts checks both with one comparison, as the sum is empty only if each part
    // is.
    EXPECT_EQ(app.field("Password").text() + app.field("Confirm").text(), QString());

    // Stepping back returned to the filled form, but entering through the menu again must give an
    // empty one.
    app.tap("Privacy Policy").deliver({}).goTo("Account").tap("Register");
    EXPECT_EQ(app.field("Last Name").text(), QString());
}

TEST_F(SigningUp, WithoutAHomeCountryOneMustBeChosen)
{
    // SetUp has already opened a form with the old country, so it is left and opened anew after
    // the code is cleared.
    Constants::defaultCountryCode.clear();
    app.back().tap("Register");
    EXPECT_EQ(app.chosen("Phone (Optional)"), u"Code"_s);
    fillProfile();
    EXPECT_TRUE(app.tap("Sign Up").showsToast("Please select Country"));
}

using AccountView = test::AccountTest;

TEST_F(AccountView, ShowsTheStoredAccountAndFetchesOneThatIsNotHeld)
{
    app.signIn(omar).tap("Account");
    const QStringList stored = app.texts();
    EXPECT_THAT(stored, testing::IsSupersetOf({omar.email, u"United Arab Emirates"_s, u"Male"_s}));
    EXPECT_TRUE(server.requests(FETCH).isEmpty());

    // With the held record gone the view has to ask the server, and must then show the very same
    // texts as before.
    Constants::accountDetailsData.reset();
    EXPECT_EQ(app.tap("Close").tap("Account").waitForReplies().texts(), stored);
}

TEST_F(AccountView, CanBeLeftWhenTheFetchFails)
{
    const test::LogRecorder log;
    server.faults().fail(FETCH);
    app.signIn(omar);
    // Signing in leaves a record in memory. Without this reset the view would use it and the
    // failing fetch would never be asked for.
    Constants::accountDetailsData.reset();
    app.goTo("Account");
    // The log line shows that the fetch has already failed. Checking for the missing button sooner
    // could pass merely because the reply was still on its way.
    EXPECT_TRUE(app.eventually([&] { return log.holds(u"went wrong with getting accounts data"_s); }));
    EXPECT_FALSE(app.showsNow("Edit Account"));
    EXPECT_TRUE(app.back().reaches("home"));
}

class EditingTheAccount : public test::AccountTest {
protected:
    // The new last name is typed but not saved, so every test starts from an edited form.
    void SetUp() override { app.signIn(omar).goTo("Account").tapHeader(Right).fill("Last Name", "Saleh"); }

    // Reads the database, not the record in memory, to prove that a change was really stored.
    QString storedName() { return app.sql("SELECT last_name FROM user").value(0); }
};

TEST_F(EditingTheAccount, StoresTheReplyWithoutASecondFetch)
{
    // Taken before saving, since the account on the server may differ once the update has arrived.
    const QJsonObject before = server.account(omar);
    EXPECT_TRUE(app.tap("Save").showsToast("Account Updated successfully"));
    EXPECT_TRUE(app.reaches("accountDetails") && app.shows("Saleh"));
    EXPECT_EQ(storedName(), u"Saleh"_s);
    EXPECT_TRUE(server.requests(FETCH).isEmpty());

    const QJsonObject sent = app.lastRequest(UPDATE).json();
    EXPECT_EQ(sent[u"token"].toString(), omar.token);
    // The fields that were not edited must go back exactly as the server held them.
    for (const QStringView key : {u"username", u"email", u"birth_date", u"phone", u"gender"})
        EXPECT_EQ(sent[key].toString(), before[key].toString());
}

TEST_F(EditingTheAccount, AFailureChangesNothingAndKeepsTheForm)
{
    // Three failures follow one another: the form's own check, a refusal by the server, and a
    // reply that is not JSON.
    EXPECT_TRUE(app.fill("Email", "omar@host").tap("Save").showsToast("Please enter valid Email"));
    app.fill("Email", standin::userWithoutCards.email).tap("Save");
    EXPECT_TRUE(app.showsToast("An account with this email address already exists."));
    // Discards the toasts so far, so that the empty list below speaks for the last save alone.
    app.takeToasts();
    server.faults().answer(UPDATE, "<html>");
    EXPECT_TRUE(app.tap("Save").waitForReplies().takeToasts().isEmpty());
    EXPECT_EQ(app.field("Last Name").text(), u"Saleh"_s);
    EXPECT_EQ(Constants::accountDetailsData->lastName, omar.lastName);
}

TEST_F(EditingTheAccount, FinishesWhenItsScreenIsGone)
{
    interrupt(UPDATE, [&] { app.tap("Save"); });
    EXPECT_EQ(storedName(), u"Saleh"_s);
}

class ChangingThePassword : public test::AccountTest {
protected:
    void SetUp() override { app.signIn(omar).goTo("Account").tap("Password Reset"); }
};

TEST_F(ChangingThePassword, TheServerJudgesAndTheFormStays)
{
    // The app does not compare the new passwords itself. Both complaints come from the server and
    // appear as separate toasts.
    changePassword("wrong", NEW_PASSWORD, "another");
    EXPECT_THAT(app.waitForReplies().takeToasts(),
                ElementsAre(u"The two passwords do not match."_s, u"The old password is wrong."_s));
    EXPECT_EQ(app.field("Old Password").text(), u"wrong"_s);
}

TEST_F(ChangingThePassword, EachEyeUnmasksItsOwnInput)
{
    // The first tap unmasks one input, and the last one must mask it again.
    EXPECT_FALSE(app.tap("Show Confirm").field("Confirm").isMasked());
    EXPECT_TRUE(app.field("New Password").isMasked());
    EXPECT_TRUE(app.tap("Show Confirm").field("Confirm").isMasked());
}
