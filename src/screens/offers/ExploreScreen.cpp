/*
 * Builds a column of full-width banners, one for each entry of `CATEGORIES`. A tap records the
 * chosen category in `Constants` and then dispatches the event that leads to its list, which reads
 * its title from there.
 */
#include "screens/offers/ExploreScreen.h"

#include "app/ScreenID.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "display/Stage.h"
#include "screens/offers/CategoryRules.h"
#include "screens/offers/SavedListState.h"
#include "ui/navigation/ScreenStack.h"
#include "utils/ContentArt.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

// Height over width: a banner on a stage 556 wide is 163 high.
constexpr qreal BANNER_PROPORTION = 163.0 / 556;

void ExploreScreen::initialize()
{
    ExploreBaseScreen::initialize();
    setTitle(u"Explore"_s);
    Analytics::sendHit(title());
    setLayout(VerticalLayoutBuilder().setHorizontalAlign(ui::HorizontalAlign::Center).build());
    for (const Category& category : CATEGORIES)
        add(getButton(category));
    // "Skip" sets the flag, and the alert stays away for as long as it is set. Accepting leaves it
    // alone.
    if (!Constants::addCardAlertSkipped && !userHasCards())
        showAddCardAlert(SHOW_EXPLORE_MY_CARDS, {u"Skip"_s, [] { Constants::addCardAlertSkipped = true; }});
}

std::unique_ptr<ui::Button> ExploreScreen::getButton(const Category& category)
{
    auto button = std::make_unique<ui::Button>(category.label);
    // The label is hidden in favour of the picture, but still tells the handler which category was
    // tapped.
    button->setHasLabel(false);
    button->setBackgroundSkin(contentImage(category.picture));
    button->setExplicitSize(display::stageWidth(), display::stageWidth(BANNER_PROPORTION));
    connect(button.get(), &ui::Button::triggered, this,
            [this, label = button->label()] { button_triggeredHandler(label); });
    return button;
}

void ExploreScreen::button_triggeredHandler(const QString& label)
{
    // Must precede the dispatch, because the list screen reads `selectedCat` as it initializes.
    Constants::selectedCat = label;
    Constants::screenTitle = label;
    // A list whose row was open when the stack was cleared never came back for what it had saved.
    owner()->getScreen(ScreenID::EXPLORE_CATEGORY)->properties.get<SavedListState>() = {};
    dispatchEvent(SHOW_EXPLORE_CATEGORY);
}

} // namespace tavolin
