/*
 * Shows the user's saved cards, or an invitation to add one when there are none. On start the
 * screen asks for a login, uses the cached cards or fetches the account, and the last two both end
 * in addMyCards. Tapping a card stores it in Constants::myCardSelectedItem and dispatches the
 * event for the matching edit form. Subclasses change the left header button through menuButton
 * and can hold back initialize.
 */
#include "screens/wallet/MyCardsScreen.h"

#include "app/ScreenID.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/NoInternetAlert.h"
#include "renderers/MyCardRenderer.h"
#include "screens/AccountAccess.h"
#include "screens/FormButton.h"
#include "screens/LoadingAnimation.h"
#include "screens/ScreenEvents.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/ListOf.h"
#include "utils/ContentArt.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;
using display::stageHeight;
using display::stageWidth;

namespace tavolin {

void MyCardsScreen::initialize()
{
    PanelScreen::initialize();
    setTitle(u"My Cards"_s);
    // Needs the title set just before, since that is the name it reports.
    Analytics::sendHit(title());
    setHeaderFactory([this] { return customHeaderFactory(); });
    setBackButtonHandler([this] { goBackOrHome(*this, ScreenID::MY_CARDS); });
    setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    // Signed-out users get only the login event, with no list and no request. An empty cached list
    // still counts as loaded and shows the empty state; only an unset one causes a fetch.
    if (!Constants::loggedIn)
        dispatchEvent(SHOW_LOGIN);
    else if (Constants::myCardsData)
        addMyCards(*Constants::myCardsData);
    else
        loadCards();
}

IconAction MyCardsScreen::menuButton()
{
    return menuAction(*this);
}

// menuButton is virtual, so the left button is the subclass's own while "Add" stays the same
// everywhere.
std::unique_ptr<ui::Header> MyCardsScreen::customHeaderFactory()
{
    const IconAction menuAddCardButton{u"Add"_s, TavolinMobileThemeIcons::addTexture,
                                       [this] { dispatchEvent(SHOW_ADD_NEW_CARD); }};
    return makeHeader(menuButton(), menuAddCardButton);
}

void MyCardsScreen::loadCards()
{
    // If myCardsData is still unset after the fetch, it is treated as an empty list, so the user
    // can add a card.
    const auto show = [this] { addMyCards(Constants::myCardsData.value_or(QList<MyCardRecord>())); };
    // On failure the loader is hidden and the connection checked, but no cards and no empty state
    // are added.
    fetchAccount(*this, show, [](LoadingAnimation& loader) {
        loader.hideLoading();
        checkForConnection();
    });
}

void MyCardsScreen::addEmptyState()
{
    setLayout(VerticalLayoutBuilder().setGap(50).setHorizontalAlign(ui::HorizontalAlign::Center).build());
    add(contentImage(u"tvl/add-a-card"_s))->setExplicitWidth(stageWidth(0.8));

    auto* button = add<ui::Button>(u"Add a card"_s);
    button->addStyleName(ui::QUIET_BUTTON_VARIANT);
    // The background picture takes the place of the label.
    button->setHasLabel(false);
    button->setBackgroundSkin(contentImage(u"tvl/add-a-card-circle"_s));
    // Both sides derive from the stage's width, which keeps the button square whatever the height.
    button->setExplicitSize(stageWidth(0.6), stageWidth(0.6));
    connect(button, &ui::Button::triggered, this, [this] { dispatchEvent(SHOW_ADD_NEW_CARD); });
}

void MyCardsScreen::addMyCards(const QList<MyCardRecord>& cards)
{
    // Each state sets its own layout, so the choice comes before anything is added.
    if (cards.isEmpty())
        return addEmptyState();
    setLayout(VerticalLayoutBuilder()
                  .setPadding(10)
                  .setGap(10)
                  .setHorizontalAlign(ui::HorizontalAlign::Center)
                  .build());
    addMyCardsList(cards);

    add<FormButton>(u"Explore"_s, FormButton::Options{.styleName = ui::DANGER_BUTTON_VARIANT},
                    [this] { dispatchEvent(SHOW_EXPLORE_SCREEN); });
}

void MyCardsScreen::addMyCardsList(const QList<MyCardRecord>& cards)
{
    QList<MyCardListItem> items;
    std::ranges::transform(cards, std::back_inserter(items), &MyCardListItem::of);

    auto* list = add<ui::ListOf<MyCardListItem>>(items);
    list->setItemRenderer([] { return std::make_unique<MyCardRenderer>(); }, &MyCardRenderer::commitData);
    list->setLayout(VerticalLayoutBuilder().setGap(2).build());
    list->setBackgroundSkin(nullptr);
    list->setExplicitWidth(stageWidth(0.9));
    // The screen's own vertical scrolling is off, so the list is capped to leave room for the
    // Explore button below it.
    list->setMaxHeight(stageHeight(0.8));
    // The handler captures its own copy of items, as the local one is gone by the time of a tap.
    // The index fits because the list was filled from the same items in the same order.
    connect(list, &ui::List::triggered, this,
            [this, items](int index) { list_changeHandler(items.at(index)); });
}

void MyCardsScreen::list_changeHandler(const MyCardListItem& item)
{
    // Must precede the event: the edit screens read the selected item in their constructors.
    Constants::myCardSelectedItem = item;
    dispatchEvent(item.isSpecial() ? SHOW_EDIT_MY_SPECIAL_CARD : SHOW_EDIT_MY_CARD);
}

} // namespace tavolin
