/*
 * Builds the table of requests that the fault tests go through: the route, the steps that lead up
 * to it, the action that sends it and, where it can be seen, the sign of success. Small functions
 * return steps, and operator+ chains them, so that a row reads like a path through the screens.
 * Nothing runs while the table is built; a test later runs the steps on its own Trial. Several
 * rows may share a route, when different screens or actions depend on it.
 */
#include "journeys/faults/Exchanges.h"

#include "data/CategoryListItem.h"
#include "data/Constants.h"
#include "data/NoInternetAlert.h"
#include "ui/controls/ListOf.h"

using namespace Qt::StringLiterals;
using namespace standin;
using tavolin::Constants;

namespace test {

namespace {

using Step = Exchange::Step;
using enum Exchange::Body;

// Steps.

/// Taps one text after another, and lets the replies to each come in.
Step taps(const std::vector<Text>& texts)
{
    // Captured by value, because the step runs long after the arguments of this call are gone.
    return [texts](Trial& trial) {
        for (const Text& text : texts) {
            trial.app.tap(text);
            trial.rest();
        }
    };
}

Step signedIn(const std::vector<Text>& texts = {})
{
    return [texts](Trial& trial) {
        trial.app.signIn(userWithFullWallet);
        trial.rest();
        taps(texts)(trial);
    };
}

// Runs the steps from left to right. Both are copied into the result, so one step such as `dine`
// can be part of several rows.
Step operator+(const Step& first, const Step& second)
{
    return [=](Trial& trial) {
        first(trial);
        second(trial);
    };
}

// Does not let replies come in between the entries. As a cause, filling "Search" is itself the
// action that sends the request.
Step fills(const std::vector<std::pair<Text, Text>>& entries)
{
    return [entries](Trial& trial) {
        for (const auto& [field, text] : entries)
            trial.app.fill(field, text);
    };
}

void launch(Trial& trial)
{
    trial.app.launch();
}

void liveInOman(Trial& trial)
{
    // Stored before the launch. Starting from OM is what lets hasMovedHome() see a change to AE,
    // and without the phone's own location the country has to come from elsewhere.
    trial.app.sql(
        "INSERT INTO settings (id, country, distance_unit, notifications) VALUES (1, 'OM', 'mi', 0)");
    trial.phone.location.supported = false;
}

// Leaves the password empty, for the callers to fill in rightly or wrongly.
void openSignIn(Trial& trial)
{
    trial.app.start().goTo("Account").fill("Email", userWithFullWallet.email);
}

/// The button, not the title that reads the same.
void tapLogin(Trial& trial)
{
    const QList<ui::Button*> buttons = trial.app.all<ui::Button>();
    const auto login = std::ranges::find(buttons, u"Login"_s, &ui::Button::label);
    trial.app.tap(static_cast<QQuickItem*>(login != buttons.end() ? *login : nullptr));
}

void fillSignIn(Trial& trial)
{
    openSignIn(trial);
    trial.app.fill("Password", userWithFullWallet.password);
}

// The path to "Forgot Password" in the ForgottenPassword row leads through a refused sign-in.
void failToSignIn(Trial& trial)
{
    openSignIn(trial);
    trial.app.fill("Password", "wrong");
    tapLogin(trial);
}

// Fills in the form but does not send it, since "Sign Up" is the cause in the SignUp row.
void fillSignUp(Trial& trial)
{
    App& app = trial.app.start().goTo("Account").tap("Register");
    app.fill("First Name", "Noor").fill("Last Name", "Aziz").fill("Email", "newcomer@example.com");
    app.tap("Calendar").tap("Select").fill("Password", "12345678").fill("Confirm", "12345678");
    app.tap("I accept the Terms & Conditions of Tavolin");
}

// The product decides the outcome for this user: "Dune Gold" can be added, while "Dune Platinum"
// is refused as already saved. Sending is left to the row's cause.
Step fillsCard(const Text& product)
{
    return signedIn({"My Cards", "Add"}) + [product](Trial& trial) {
        trial.app.choose("Bank", "Dune Bank").choose("Card", "Visa").choose("Category", product);
        trial.app.choose("Card Type", "Credit Card");
    };
}

/// As it is after a card has been changed.
void forgetAccount(Trial&)
{
    // Signing in has already fetched the account. With both of these empty, opening "Account" or
    // "My Cards" has to ask the server again.
    Constants::accountDetailsData.reset();
    Constants::myCardsData.reset();
}

void scrollToEnd(Trial& trial)
{
    ui::List& list = *trial.app.top<ui::List>();
    // Setting the position only brings the list to its end. The drag of 50 upwards then pulls
    // beyond the last row, as a finger would to get the next page.
    list.setScrollPosition(list.maxScrollPosition());
    const QPointF middle = App::centerOf(&list);
    trial.app.drag(middle, middle - QPointF(0, 50));
}

void openFirstRow(Trial& trial)
{
    trial.tapFirstRow();
}

/// Goes through every screen that shows the account or a card, or sends them on.
void useAccount(Trial& trial)
{
    // Each leg goes home first, so that the next can start from there. The last one ends on a
    // card, and the caller has to find the way home.
    trial.expectWayHome();
    trial.follow({"Explore", "Dine"});
    trial.expectWayHome();
    trial.follow({"Account", "Edit", "Save"});
    trial.expectWayHome();
    trial.follow({"My Cards"});
    trial.tapFirstRow();
    trial.follow({"Save"});
}

// Meant for useResult, where a damaged reply may have left out some of the texts on the path.
Step follows(const std::vector<Text>& path)
{
    return [path](Trial& trial) { trial.follow(path); };
}

// Effects.

auto shows(const Text& text)
{
    return [text](Trial& trial) { return trial.app.showsNow(text); };
}

auto toasts(const Text& message)
{
    return [message](Trial& trial) { return trial.app.takeToasts().contains(message); };
}

bool hasMovedHome(Trial&)
{
    // Tells something only after liveInOman(), which starts from another country.
    return Constants::defaultCountryCode == u"AE"_s;
}

bool hasSecondPage(Trial& trial)
{
    // A full first page holds exactly pageSize items, so a single one more proves that the next
    // page has come.
    return trial.app.top<ui::ListOf<tavolin::CategoryListItem>>()->items().size() > sample::pageSize;
}

// The launch in these rows is the cause, mostly after a sign-in, so the application starts with a
// stored user. ConnectionProbe calls the check directly, as no tap is needed for it.
std::vector<Exchange> shellExchanges()
{
    return {
        {"Version", "GET /version-*", Checked, 0, signedIn(), launch},
        {"IpLocation", "GET /check", Checked, 1, liveInOman, launch, hasMovedHome,
         follows({"Explore", "Skip", "Dine"})},
        {"Geocoding", "GET /maps/*", Checked, 2, liveInOman, launch, hasMovedHome, follows({"Settings"})},
        {"Analytics", "POST /collect", Unchecked, 0, signedIn(), taps({"Settings"})},
        {"DeviceRegistration", "POST */device/fcm/", Unchecked, 1, signedIn(), launch},
        {"ConnectionProbe", "GET /", Unchecked, 0, signedIn(), [](Trial&) { tavolin::checkForConnection(); }},
    };
}

// OfferList and NextPage have the same route, but NextPage loads the first page while preparing,
// so a fault set afterwards meets the second. Its reply has the same form, hence no field tests of
// its own.
std::vector<Exchange> offerExchanges()
{
    const Step explore = signedIn({"Explore"});
    const Step dine = signedIn({"Explore", "Dine"});
    const Step lounges = signedIn({"Explore", "Lounges"});
    // One tap on "Thumbs Up" brings about both FormToken and OfferReport. If either is not
    // delivered, "Message Sent" must not show.
    const Step offer = dine + taps({"Saffron Terrace"});
    return {
        {"OfferList", "GET */offer/category/*", Checked, 4, explore, taps({"Dine"}), shows("Saffron Terrace"),
         openFirstRow},
        {"NextPage", "GET */offer/category/*", Checked, 0, dine, scrollToEnd, hasSecondPage},
        {"OfferSearch", "GET */search/*", Checked, 0, dine, fills({{"Search", "k"}})},
        {"LoungeList", "GET */lounge/country/*", Checked, 4, explore, taps({"Lounges"}),
         shows("Horizon Lounge"), openFirstRow},
        {"LoungeSearch", "GET */search/*", Checked, 0, lounges, fills({{"Search", "z"}})},
        {"Offer", "GET */offer/1/", Checked, 16, dine, taps({"Saffron Terrace"}), shows("Offer Feedback"),
         follows({"Website"})},
        {"Lounge", "GET */lounge/1/", Checked, 6, lounges, taps({"Horizon Lounge"}), shows("Showers")},
        {"Pictures", "GET /media/*", Checked, 0, dine, taps({"Saffron Terrace"})},
        {"Document", "GET *.pdf", Checked, 0, dine, taps({"The Copper Pot"})},
        {"FormToken", "GET /rest/session/token", Unchecked, 0, offer, taps({"Thumbs Up"}),
         toasts("Message Sent")},
        {"OfferReport", "POST /webform_rest/submit", Unchecked, 1, offer, taps({"Thumbs Up"}),
         toasts("Message Sent")},
    };
}

// SignIn and AccountAtSignIn have the same cause and the same toast, because signing in needs both
// replies: if either fails, success must not be announced.
std::vector<Exchange> accountExchanges()
{
    const Step message = signedIn({"Menu", "Contact Us"})
        + fills({{"Full Name", "Noor"}, {"Email Address", "noor@example.com"}, {"Message", "Hello"}});
    const Step newName = signedIn({"Account", "Edit"}) + fills({{"First Name", "Noor"}});
    const Step newPassword = signedIn({"Account", "Password Reset"})
        + fills({{"Old Password", userWithFullWallet.password},
                 {"New Password", "12345678"},
                 {"Confirm", "12345678"}});
    // Without forgetAccount() the account would still be at hand from the sign-in, and the tap
    // might send no request.
    const Step staleAccount = signedIn() + forgetAccount;
    // Three rows read this route, but only AccountAtSignIn shares out the fields, so the same
    // reply is not damaged three times over.
    const char* const account = "GET */rest-auth/user/";
    return {
        {"SignIn", "POST */login/", Checked, 1, fillSignIn, tapLogin, toasts("Login Successful")},
        {"AccountAtSignIn", account, Checked, 16, fillSignIn, tapLogin, toasts("Login Successful"),
         useAccount},
        {"AccountForItsScreen", account, Checked, 0, staleAccount, taps({"Account"}), shows("Edit Account")},
        {"AccountForItsCards", account, Checked, 0, staleAccount, taps({"My Cards"}),
         shows("Palm Walk Privilege")},
        {"AccountUpdate", "PUT */rest-auth/user/", Checked, 12, newName, taps({"Save"}),
         toasts("Account Updated successfully")},
        {"SignUp", "POST */registration/", Checked, 1, fillSignUp, taps({"Sign Up"}),
         toasts("Account Created successfully")},
        {"SignOut", "POST */logout/", Unchecked, 1, signedIn({"Menu"}), taps({"Logout"}),
         toasts("Logged Out")},
        {"ForgottenPassword", "POST */password/reset/", Unchecked, 1, failToSignIn, taps({"Forgot Password"}),
         toasts("Password reset e-mail has been sent.")},
        {"PasswordChange", "POST */password/change/", Unchecked, 1, newPassword, taps({"Save"}),
         toasts("Password changed successfully")},
        {"ContactMessage", "POST /webform_rest/submit", Unchecked, 0, message, taps({"Send"}),
         toasts("Message Sent")},
    };
}

std::vector<Exchange> walletExchanges()
{
    const Step cards = signedIn({"My Cards"});
    // Opening a card asks for banks and products alike. "Save" is the sign of success for both
    // rows, so it must stay away when either reply fails.
    const Step card = cards + openFirstRow;
    return {
        {"Banks", "GET */bank/", Checked, 2, cards, openFirstRow, shows("Save"), follows({"Save"})},
        {"Products", "GET */card/", Checked, 4, cards, openFirstRow, shows("Save"), follows({"Save"})},
        {"NewCard", "POST */mycards/", Unchecked, 6, fillsCard("Dune Gold"), taps({"Save"}),
         toasts("Card Added successfully")},
        {"RefusedCard", "POST */mycards/", Unchecked, 1, fillsCard("Dune Platinum"), taps({"Save"}),
         toasts("You have already saved this card!")},
        {"CardChange", "PUT */mycards/*", Unchecked, 0, card, taps({"Save"}),
         toasts("Card Updated successfully")},
        {"CardDeletion", "DELETE */mycards/*", Unchecked, 0, card + taps({"Delete"}), taps({"Yes"}),
         toasts("Card Deleted successfully")},
    };
}

} // namespace

const std::vector<Exchange>& exchanges()
{
    // Built on the first call and kept until the program ends, so the pointers that Share in the
    // field tests holds into it stay valid.
    static const std::vector<Exchange> all = [] {
        std::vector<Exchange> joined;
        for (const auto& part : {shellExchanges(), offerExchanges(), accountExchanges(), walletExchanges()})
            joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    }();
    return all;
}

} // namespace test
