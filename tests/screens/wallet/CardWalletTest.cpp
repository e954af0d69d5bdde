/*
 * Runs the card wallet from end to end: the app is driven by taps against a local test server, and
 * the requests it sends are compared with what the forms showed. Most tests sign in a sample user,
 * open the card list and go on to an add or edit form. The fixture's helpers wait for outstanding
 * replies before they look for rows, because the list is filled from the server. Cards, banks and
 * products are cached in Constants, which several tests inspect or reset to tell a cached answer
 * from a new request.
 */
#include "data/Constants.h"
#include "data/Session.h"
#include "renderers/MyCardRenderer.h"
#include "screens/wallet/ColorBlock.h"
#include "screens/wallet/MyCardsScreen.h"
#include "support/AccountTest.h"
#include "support/Choosing.h"
#include "ui/controls/LayoutGroupItemRenderer.h"
#include "ui/controls/ToggleSwitch.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace standin;
using tavolin::Constants;
using testing::Contains;
using testing::ElementsAre;

namespace {

class CardWallet : public test::AccountTest {
protected:
    test::App& openAddForm(const SampleUser& user = userWithOneCard)
    {
        return app.signIn(user).goTo("My Cards").tapHeader(Right);
    }
    test::App& tapCard(int index) { return app.tap(row<tavolin::MyCardRenderer>(index)).waitForReplies(); }
    ui::ToggleSwitch& notifyToggle() { return app.captioned<ui::ToggleSwitch>("Notify when card expires"); }
    // Bodies are compared as raw bytes, so the order of the keys and the spelling of each value
    // count, not just their meaning.
    QByteArray sent(const test::Text& route) { return app.lastRequest(route).body; }
    bool showsEmptyWallet() { return app.waitForReplies().find("Add a card") != nullptr; }
    qsizetype count(const char* route) const { return server.requests(route).size(); }

    // Looks a row up by the index it reports, so the result does not depend on the order in which
    // the rows are found. Gives null when no such row exists at the moment.
    template <typename Row>
    Row* row(int index)
    {
        const auto rows = app.waitForReplies().all<Row>();
        const auto found = std::ranges::find(rows, index, &ui::ListRow::index);
        return found == rows.end() ? nullptr : *found;
    }
};

TEST_F(CardWallet, FirstCardIsAddedEditedAndDeleted)
{
    app.signIn(userWithoutCards).goTo("My Cards");
    EXPECT_FALSE(app.showsNow("Explore"));
    app.tap("Add a card").tap("Save");
    ASSERT_TRUE(app.showsAlert("Please complete the form before saving"));
    app.tap("OK").choose("Bank", "Dune Bank").choose("Category", "Dune Gold");
    // The reminder needs an expiry date, so its switch stays disabled until one has been set.
    EXPECT_FALSE(notifyToggle().isEnabled());

    // Counting from today keeps the expiry in the future whenever the test runs.
    const QString year = QString::number(QDate::currentDate().year() + 2);
    test::turnWheels(app.tap("Add Expiry Date"), {"Mar", year});
    app.tap("Done").tap(&notifyToggle()).tap("Save");
    // The colour was not touched, so the default goes out: 14487552 is 0xDD1000. The month comes
    // from the wheel and has no leading zero.
    EXPECT_EQ(sent("POST */mycards/"),
              uR"({"bank":1,"card":101,"card_type":"CC","color":14487552,"expiry":"%1-3-1","notify":true})"_s
                  .arg(year)
                  .toUtf8());
    EXPECT_TRUE(app.showsToast("Card Added successfully"));
    ASSERT_TRUE(app.shows(u"Dune Bank\nDune Gold\nExp: 03/%1   "_s.arg(year)));

    tapCard(0).choose("Card Type", "Debit Card").tap("Save");
    // The expiry was not edited this time, so the month goes back as the server gave it, "03"
    // instead of "3".
    EXPECT_EQ(sent("PUT */mycards/*/"),
              uR"({"bank":1,"card":101,"card_type":"DB","color":14487552,"expiry":"%1-03-1","notify":true})"_s
                  .arg(year)
                  .toUtf8());
    EXPECT_TRUE(app.showsToast("Card Updated successfully"));

    // Answering No first must leave the card alone, which is why exactly one DELETE is expected
    // below.
    tapCard(0).tapHeader(Right).tap("No").tapHeader(Right).tap("Yes");
    EXPECT_TRUE(app.showsToast("Card Deleted successfully"));
    EXPECT_TRUE(showsEmptyWallet());
    EXPECT_EQ(count("DELETE *"), 1);
    // One request for banks and one for products serve the add form and both visits to the edit
    // form.
    EXPECT_EQ(count("GET */bank/") + count("GET */card/"), 2);
}

TEST_F(CardWallet, CardAddedFromTheExplorePromptOpensOffersAndLounges)
{
    ASSERT_TRUE(app.start().tap("Explore").tap("Add Cards").reaches("homeLogin"));
    logIn(userWithoutCards.email, userWithoutCards.password);
    ASSERT_TRUE(app.reaches("exploreMyCards"));
    app.tap("Add a card").choose("Bank", "Dune Bank").choose("Category", "Dune Platinum");
    auto* swatch = app.top<tavolin::ColorPicker>();
    app.tap(swatch).tap(QPointF(180, 180));
    const QRgb color = swatch->value();
    // If the sampled point had the default colour, the comparison with the card's face below would
    // prove nothing.
    EXPECT_NE(color, 0xDD1000U);

    ASSERT_TRUE(app.tap("Save").reaches("exploreMyCards"));
    auto* face = row<tavolin::MyCardRenderer>(0);
    ASSERT_TRUE(face);
    EXPECT_EQ(qobject_cast<display::Quad*>(face->backgroundSkin())->colors().topLeft, color);
    EXPECT_TRUE(app.tap("Explore").tap("Dine").tap("Saffron Terrace").reaches("offer"));
    EXPECT_TRUE(app.back().back().tap("Lounges").tap("Horizon Lounge").reaches("lounge"));
}

TEST_F(CardWallet, DuplicateCardKeepsTheForm)
{
    openAddForm().choose("Bank", "Dune Bank").choose("Category", "Dune Gold");
    // With the server down the first save fails before it is recorded. The form has to survive
    // that with its choices, since the next Save sends them without any new input.
    server.stop();
    ASSERT_TRUE(app.tap("Save").showsAlert("Error"));
    server.start();

    app.tap("Close").tap("Save");
    EXPECT_TRUE(app.showsToast("You have already saved this card!"));
    EXPECT_EQ(app.screen(), u"myCardsAdd"_s);
    app.tap("Save").waitForReplies();
    // Two are the saves made after the restart. The second shows that the form can still be sent
    // after the server has refused it.
    ASSERT_EQ(count("POST */mycards/"), 2);
    EXPECT_EQ(sent("POST */mycards/"),
              R"({"bank":1,"card":101,"card_type":"CC","color":14487552,"notify":false})");
}

TEST_F(CardWallet, OnlyASavedDuplicateIsReworded)
{
    const QString duplicate = u"The fields card, bank, card_type, user must make a unique set"_s;
    const QString reworded = u"You have already saved this card!"_s;
    const struct {
        QString message;
        // At most one full stop may follow the known sentence. Two stops or an exclamation mark
        // make it a different message, which is shown as it came.
        QString toast;
    } cases[] = {
        {duplicate, reworded},
        {duplicate + u'.', reworded},
        {duplicate + u".."_s, duplicate + u".."_s},
        {duplicate + u'!', duplicate + u'!'},
    };
    app.signIn(userWithFullWallet).goTo("My Cards");
    tapCard(3);
    for (const auto& [message, toast] : cases) {
        const QJsonObject body{{u"non_field_errors"_s, QJsonArray{message}}};
        // An error status keeps the form open, so the next round can press Save again on the same
        // screen.
        server.faults().answer("PUT */mycards/*/", QJsonDocument(body).toJson(), 400);
        EXPECT_THAT(app.tap("Save").waitForReplies().takeToasts(), ElementsAre(toast)) << qPrintable(message);
    }

    // The same sentence in answer to a deletion is shown unchanged, and the edit form stays open.
    const QJsonObject body{{u"detail"_s, duplicate + u'.'}};
    server.faults().answer("DELETE */mycards/*/", QJsonDocument(body).toJson(), 400);
    app.tapHeader(Right).tap("Yes").waitForReplies();
    EXPECT_THAT(app.takeToasts(), ElementsAre(duplicate + u'.'));
    EXPECT_EQ(app.screen(), u"myCardsEditSpecial"_s);
}

TEST_F(CardWallet, CountryThatIsNotServedIsCleared)
{
    openAddForm().choose("Bank", "Dune Bank").choose("Country", "France");
    ASSERT_TRUE(app.showsAlert("This country is in the pipeline"));
    EXPECT_EQ(app.tap("Ok").chosen("Country"), u"Select a Country"_s);
    // Refusing the country clears that picker alone; the bank chosen before it is kept.
    EXPECT_EQ(app.chosen("Bank"), u"Dune Bank"_s);
}

TEST_F(CardWallet, CardWithoutExpirySendsNone)
{
    app.signIn(userWithFullWallet).goTo("My Cards");
    // Cancelling the wheels must not leave a date behind. The key is then left out of the request
    // altogether, not sent as null.
    tapCard(2).tap("- / -").tap("Cancel");
    EXPECT_FALSE(notifyToggle().isEnabled());
    EXPECT_FALSE(app.tap("Save").lastRequest("PUT */mycards/*/").json().contains(u"expiry"));
}

TEST_F(CardWallet, SpecialCardsAreEditedAndAdded)
{
    app.signIn(userWithFullWallet).goTo("My Cards");
    EXPECT_EQ(tapCard(3).chosen("Card"), u"Palm Walk Privilege"_s);
    app.tap(row<ui::LayoutGroupItemRenderer>(1));
    app.choose("Card", "Tavolin Card");
    // This card offers no colour to choose, and 0 is sent for it. The other special card, added
    // further down, goes out with the default colour.
    EXPECT_FALSE(app.top<tavolin::ColorBlock>());
    EXPECT_EQ(app.tap("Save").lastRequest("PUT */mycards/*/").body, R"({"bank":null,"card":901,"color":0})");

    ASSERT_TRUE(app.reaches("myCards"));
    app.activeScreen()->dispatchEvent(tavolin::MyCardsScreen::SHOW_ADD_NEW_SPECIAL_CARD);
    ASSERT_TRUE(app.tap("Save").showsAlert("Please complete the form before saving"));
    app.tap("OK").choose("Card", "Good Neighbour Club").tap("Save");
    EXPECT_EQ(sent("POST */mycards/"), R"({"bank":null,"card":903,"color":14487552})");
    // Special cards have no bank, so neither form may ask for the list of banks.
    EXPECT_EQ(count("GET */bank/"), 0);
}

TEST_F(CardWallet, LateSaveStillReportsButPopsNothing)
{
    server.faults().hold("POST */mycards/");
    openAddForm().choose("Bank", "Dune Bank").choose("Category", "Dune Platinum").tap("Save");
    ASSERT_TRUE(app.showsAlert("Saving your new card ..."));
    // Closes the form while its save is still held, then opens a second one. When the reply comes
    // it has to report success, remove the alert and drop the cached cards and account, but a pop
    // at that point would close the wrong form.
    app.activeScreen()->dispatchEvent(u"complete"_s);
    app.settle();
    app.activeScreen()->dispatchEvent(tavolin::MyCardsScreen::SHOW_ADD_NEW_CARD);
    app.settle();

    server.faults().releaseAll();
    EXPECT_TRUE(app.showsToast("Card Added successfully"));
    EXPECT_FALSE(app.alert() || Constants::myCardsData || Constants::accountDetailsData);
    EXPECT_EQ(app.screen(), u"myCardsAdd"_s);
}

TEST_F(CardWallet, OnlyUsableCataloguesAreKept)
{
    // An empty product list is not cached although the banks are, so the form cannot be used yet.
    // The next visit asks for products again but not for banks, which the final count of one
    // confirms.
    server.faults().answer("GET */card/", R"({"results": []})");
    EXPECT_FALSE(openAddForm().waitForReplies().showsNow("Save"));
    EXPECT_TRUE(Constants::bankData && !Constants::cardData);

    // Entries of the wrong type or without usable fields are mixed with "Odd", and they must not
    // keep the form from opening.
    server.faults().answer(
        "GET */card/",
        R"([7, null, {}, {"id": "x", "name": [], "provider": 3}, {"name": "Odd", "provider": "VI", "bank": {}}])");
    EXPECT_EQ(app.back().tapHeader(Right).chosen("Card"), u"Visa"_s);
    EXPECT_EQ(count("GET */bank/"), 1);
}

TEST_F(CardWallet, LateCataloguesAreKeptUnlessTheSessionHasEnded)
{
    server.faults().hold("GET */bank/");
    // Leaving the form does not cancel the request: its late reply still fills the cache for the
    // next visit.
    openAddForm().back();
    server.faults().releaseAll();
    ASSERT_TRUE(app.eventually([] { return Constants::bankData && Constants::cardData; }));

    tavolin::Session::forget();
    EXPECT_FALSE(Constants::bankData || Constants::cardData);

    server.faults().hold("GET */bank/");
    openAddForm();
    // This time the session ends while the reply is held. Storing it then would carry data over
    // into the next session, so both caches have to stay empty.
    tavolin::Session::forget();
    server.faults().releaseAll();
    app.waitForReplies();
    EXPECT_FALSE(Constants::bankData || Constants::cardData);
}

TEST_F(CardWallet, ListSurvivesAFailedOrBareAccount)
{
    app.signIn(userWithOneCard);
    // Without the cached cards the list has to ask the server, which is what makes the stopped
    // server visible here.
    Constants::myCardsData.reset();
    server.stop();
    ASSERT_TRUE(app.tap("My Cards").showsAlert("Error"));

    server.start();
    // An account without a list of cards counts as an empty wallet, not as an error.
    server.faults().answer("GET */rest-auth/user/", R"({"username": "layla"})");
    app.tap("Close").back().tap("My Cards");
    EXPECT_TRUE(showsEmptyWallet());
}

TEST_F(CardWallet, SignedOutListAsksToSignInAndClosesWhenRefused)
{
    ASSERT_TRUE(app.start().tap("My Cards").reaches("homeLogin"));
    EXPECT_TRUE(app.back().reaches("home"));
    // A flag left set here would reach beyond this visit, and the list is opened again below.
    EXPECT_FALSE(Constants::closeWithoutLogin);
    EXPECT_THAT(app.screenViews(), Contains(u"My Cards"_s).Times(1));

    EXPECT_TRUE(app.goTo("My Cards").reaches("login"));
    EXPECT_TRUE(app.signIn(userWithOneCard).goTo("My Cards").back().reaches("home"));
}

TEST_F(CardWallet, LargeCatalogueMakesOnlyTheRowsInView)
{
    server.addCatalog(500, 5000);
    auto& banks = openAddForm().captioned<ui::PickerList>("Bank");
    // Both times are only recorded, because they depend on the machine. What is asserted is the
    // number of rows made.
    QElapsedTimer timer;
    timer.start();
    banks.openList();
    // Forces the layout now, so that creating the visible rows falls within the measured time.
    app.top<ui::List>()->validate();
    RecordProperty("microsecondsToOpen", int(timer.nsecsElapsed() / 1000));
    EXPECT_LT(app.settle().all<ui::ItemRenderer>().size(), 20);

    timer.restart();
    banks.setSelectedIndex(503);
    banks.closeList();
    RecordProperty("microsecondsToRefill", int(timer.nsecsElapsed() / 1000));
    EXPECT_EQ(app.captioned<ui::PickerList>("Category").choices().size(), 3);
}

} // namespace
