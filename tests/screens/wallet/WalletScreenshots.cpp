/*
 * Takes pictures of the wallet's screens in their various states and asserts nothing about them
 * itself. Each test is one long walk through the app, so a step depends on the screen and the
 * choices that the steps before it left behind.
 */
#include "data/Constants.h"
#include "screens/wallet/MyCardsScreen.h"
#include "support/AppTest.h"
#include "utils/ColorPicker.h"

using namespace Qt::StringLiterals;
using namespace standin;

namespace {

class WalletScreenshots : public test::AppTest {
protected:
    // Replies come first because they decide which pictures are needed; a shot taken earlier could
    // show half-filled rows.
    void shoot(const test::Text& name) { app.waitForReplies().waitForPictures().screenshot(name); }
};

TEST_F(WalletScreenshots, CardLists)
{
    app.signIn(userWithoutCards).goTo("My Cards");
    shoot("cards-empty");
    app.signIn(userWithFullWallet).tap("My Cards");
    shoot("cards-from-home");

    // Edits the cached cards in place, so the list shows colours and names that the sample user
    // does not have. It has to be opened again afterwards to pick them up.
    QList<tavolin::MyCardRecord>& cards = tavolin::Constants::myCardsData.value();
    cards = {cards.first()};
    for (const int color : {0x0D0083, 0xA67C00, 0x919191, 0xFFFFFF, 0x000000, 0x1C1C1C}) {
        cards.append(cards.first());
        cards.last().color = color;
    }
    // Index 1 is the first copy, the one coloured 0x0D0083; the original card at index 0 stays as
    // it was.
    cards[1].cardProvider = u"AE"_s;
    cards[1].bankName = u"Frankincense Trust and Savings"_s;
    cards[1].cardName = u"Everyday American Express"_s;
    app.back().goTo("My Cards");
    shoot("cards-colors");
}

TEST_F(WalletScreenshots, AddingABankCard)
{
    app.signIn(userWithOneCard).goTo("My Cards").tapHeader(Right);
    shoot("card-add");
    app.tapHeader(Right).screenshot("card-add-info");
    app.back().tap("Add Expiry Date").screenshot("card-add-expiry");
    app.tap("Done").tap(app.top<tavolin::ColorPicker>()).screenshot("card-add-palette");
    // Back closes the palette and not the form, whose bank picker is tapped next.
    app.back().tap("Select a Bank").screenshot("card-add-banks");
    app.tap("Dune Bank").tap("Select a Category").screenshot("card-add-products");
    app.tap("Dune Horizon");
    shoot("card-add-art");
    app.choose("Country", "France").screenshot("card-add-other-country");
}

TEST_F(WalletScreenshots, EditingAndSpecialCards)
{
    // Taps a fixed point on the stage, so a change to the list's layout can make it miss the card.
    app.signIn(userWithFullWallet).goTo("My Cards").tap(QPointF(180, 120));
    shoot("card-edit");
    app.tapHeader(Right).screenshot("card-delete");
    app.tap("No").back().tap("Palm Walk Privilege");
    shoot("card-edit-special");
    app.back().activeScreen()->dispatchEvent(tavolin::MyCardsScreen::SHOW_ADD_NEW_SPECIAL_CARD);
    app.choose("Card", "Tavolin Card");
    shoot("card-add-special");
    app.tapHeader(Right).screenshot("card-add-special-info");
}

} // namespace
