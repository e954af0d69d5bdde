/*
 * Shows the rows of one category and switches between loading, rows and an empty state. The feed
 * fills the list's own items and reports by signals, which end in `offersFound` or `returnTo`; the
 * search bar and the pull gesture drive the feed in turn. Opening a row saves the list in the
 * properties of this screen's stack entry, and the next `initialize` takes it out again instead of
 * loading afresh.
 */
#include "screens/offers/ExploreCategoryScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/NoInternetAlert.h"
#include "renderers/CategoryOfferRenderer.h"
#include "screens/LoadingAnimation.h"
#include "screens/offers/CategoryFeed.h"
#include "screens/offers/CategoryRules.h"
#include "screens/offers/LoadingFooter.h"
#include "screens/offers/PullToRefresh.h"
#include "screens/offers/SearchBar.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/layouts/AnchorLayout.h"
#include "ui/navigation/ScreenStack.h"
#include "utils/ContentArt.h"

using namespace Qt::StringLiterals;
using display::stageHeight;
using display::stageWidth;

namespace tavolin {

namespace {

std::unique_ptr<CategoryOfferRenderer> makeRow()
{
    auto row = std::make_unique<CategoryOfferRenderer>();
    row->setPadding(10);
    return row;
}

} // namespace

// The order matters: the list is anchored below the search bar, the feed is built on the list's
// items, and the pull is wired to the feed. Restoring or refreshing comes last because both end in
// `show`, which touches all of these parts.
void ExploreCategoryScreen::initialize()
{
    ExploreBaseScreen::initialize();
    setTitle(Constants::selectedCat);
    Analytics::sendHit(title());
    addEventListener(REFRESH_DATA, this, [this] { refreshData(); });

    _searchBar = add<SearchBar>();
    setupList();
    _loader = LoadingAnimation::standOnMiddleLine(*this);
    addEmptyState();
    connectFeed();
    connectPull();

    // Taken out of the bag, what was saved serves this one return and no later list.
    if (const SavedListState saved = std::exchange(savedState(), {}); saved.savedListData)
        restore(saved);
    else
        refreshData();
}

void ExploreCategoryScreen::setupList()
{
    _list = add<ui::ListOf<CategoryListItem>>();
    // The top edge is measured from the search bar, the other three from the screen.
    _list->setLayoutData({.top = 0, .right = 0, .bottom = 0, .left = 0, .below = _searchBar});
    _list->setBackgroundSkin(nullptr);
    _list->setItemRenderer(makeRow, &CategoryOfferRenderer::commitData);
    _list->setTypicalItem({.text = u"A merchant with a long name"_s,
                           .icon = TavolinMobileThemeIcons::loadingTexture,
                           .distance = 100});
    connect(_list, &ui::List::scrollComplete, this, &ExploreCategoryScreen::scrollCompleteHandler);
    // Without cards a tap on a row brings the invitation, and nothing is opened or saved.
    connect(_list, &ui::List::triggered, this,
            [this](int index) { userHasCards() ? openRow(index) : inviteToAddCards(); });
}

void ExploreCategoryScreen::addEmptyState()
{
    _emptyState = add<ui::LayoutGroup>(std::make_shared<ui::AnchorLayout>());
    _emptyState->setLayoutData(ui::LayoutData::fill());

    auto* picture = _emptyState->add(contentImage(u"tvl/no-offers-around"_s));
    picture->setExplicitWidth(stageWidth(0.8));
    picture->setLayoutData({.horizontalCenter = 0});

    auto* openSettings = _emptyState->add<ui::Button>(u"Open Settings"_s);
    // The negative offset lifts the button above the middle, by `stageHeight(0.25)`.
    openSettings->setLayoutData({.horizontalCenter = 0, .verticalCenter = -stageHeight(0.25)});
    connect(openSettings, &ui::Button::triggered, this, [this] { showSettingsDrawer(); });
}

void ExploreCategoryScreen::connectFeed()
{
    _feed = new CategoryFeed(_list->items(), _list);
    connect(_feed, &CategoryFeed::firstPageLoaded, this, &ExploreCategoryScreen::offersFound);
    connect(_feed, &CategoryFeed::rowsRestored, this, &ExploreCategoryScreen::returnTo);
    connect(_feed, &CategoryFeed::searchFailed, _searchBar, &SearchBar::clear);
    connect(_feed, &CategoryFeed::failed, this, checkForConnection);
    // The scroll position goes along with the text, as the feed hands one back through
    // `rowsRestored` when the earlier rows return.
    connect(_searchBar, &SearchBar::changed, _feed,
            [this](const QString& text) { _feed->search(text, _list->scrollPosition().y()); });
}

void ExploreCategoryScreen::connectPull()
{
    _pull = new PullToRefresh(_list);
    connect(_pull, &PullToRefresh::pulled, _searchBar, &SearchBar::clear);
    connect(_pull, &PullToRefresh::activated, _feed, &CategoryFeed::dropPages);
    // The search bar is emptied before the first page is asked for, so the text shown agrees with
    // the unfiltered rows to come.
    connect(_pull, &PullToRefresh::refreshDue, _feed, [this] {
        _searchBar->clear();
        _feed->loadFirstPage();
    });
}

// The first rows decide, and the choice stays.
void ExploreCategoryScreen::addFooter(bool found)
{
    // `std::exchange` returns the old value, so the first call passes and later ones, after a
    // refresh for instance, stop here. Otherwise each new first page would lay another footer over
    // the list.
    if (std::exchange(_hasFooter, true))
        return;
    // The button takes the place of the loading bar only for offers that were found and a user
    // without cards. Lounges and an empty result get the bar.
    if (found && !userHasCards() && !Constants::isLounge)
        return addShowMoreButton();
    auto* footer = add<LoadingFooter>();
    footer->setLayoutData({.right = 0, .bottom = 0, .left = 0});
    connect(_feed, &CategoryFeed::nextDataLoadingChanged, footer, &LoadingFooter::setLoading);
}

void ExploreCategoryScreen::addShowMoreButton()
{
    // The anchors are copied and only the bottom is changed, which keeps the list below the search
    // bar.
    ui::LayoutData listAnchors = _list->layoutData();
    listAnchors.bottom = stageHeight(0.1);
    _list->setLayoutData(listAnchors);

    auto* showMore = add<ui::Button>(u"Show More Offers"_s);
    showMore->addStyleName(ui::DANGER_BUTTON_VARIANT);
    // Centres the button in the strip freed under the list: with a strip of 100 and a button 60
    // high, the margin is 20.
    const qreal margin = (stageHeight(0.1) - showMore->preferredSize().height()) / 2;
    showMore->setLayoutData({.bottom = margin, .horizontalCenter = 0});
    connect(showMore, &ui::Button::triggered, this, &ExploreCategoryScreen::inviteToAddCards);
}

// The one place that sets visibility, so that only one of the three views shows at a time. It also
// finishes a pull, whichever view the refresh led to.
void ExploreCategoryScreen::show(View view)
{
    _pull->finish();
    _searchBar->setVisible(view == View::Rows);
    _list->setVisible(view == View::Rows);
    _emptyState->setVisible(view == View::Empty);
    view == View::Loading ? _loader->showLoading() : _loader->hideLoading();
}

void ExploreCategoryScreen::restore(const SavedListState& state)
{
    _feed->restore(state);
    _searchBar->setText(state.savedSearchTextInput);
    // Saved rows count as found, so this return gets its footer and its visible list without a
    // request.
    offersFound(true);
}

void ExploreCategoryScreen::refreshData()
{
    _searchBar->clear();
    // The old rows go before the request, so none of them remain if it fails.
    _list->items().replace({});
    show(View::Loading);
    _feed->loadFirstPage();
}

void ExploreCategoryScreen::offersFound(bool found)
{
    addFooter(found);
    show(found ? View::Rows : View::Empty);
}

void ExploreCategoryScreen::returnTo(qreal scrollPosition)
{
    // A pull ends the search too, and the list must then stay under the finger.
    if (!_list->isDragging())
        _list->setScrollPosition({0, scrollPosition});
}

// With a maximum of 812.6 and the list at rest on 812, the 0.6 that is left counts as the end, and
// the next page is asked for.
void ExploreCategoryScreen::scrollCompleteHandler()
{
    // The list rests on whole pixels, so it may stop a fraction short of its end.
    if (_list->maxScrollPosition().y() - _list->scrollPosition().y() < 1)
        _feed->loadNextData();
}

// The title, the id and the list's state are all stored before the event goes out, since the event
// may replace this screen.
void ExploreCategoryScreen::openRow(int index)
{
    const CategoryListItem& row = _list->items().at(index);
    Constants::screenTitle = row.text;
    (Constants::isLounge ? Constants::loungeId : Constants::offerId) = row.id;
    savedState() = _feed->save(_list->scrollPosition().y());
    dispatchEvent(Constants::isLounge ? SHOW_LOUNGE : SHOW_OFFER);
}

void ExploreCategoryScreen::inviteToAddCards()
{
    showAddCardAlert(SHOW_EXPLORE_CATEGORY_MY_CARDS, {u"Close"_s});
}

// The state lives in the stack's entry and not in a member, so it outlasts this instance. A
// reference is returned because callers overwrite it in place.
SavedListState& ExploreCategoryScreen::savedState() const
{
    return owner()->getScreen(screenID())->properties.get<SavedListState>();
}

} // namespace tavolin
