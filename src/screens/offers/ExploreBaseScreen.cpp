/*
 * Gives its subclasses a header with a filter button, and an alert that offers to add cards. Both
 * answer by dispatching events, so the navigation itself is left to whoever listens.
 */
#include "screens/offers/ExploreBaseScreen.h"

#include "app/ScreenID.h"
#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

std::unique_ptr<ui::Header> ExploreBaseScreen::customHeaderFactory()
{
    const IconAction filterButton{u"Filter"_s, TavolinMobileThemeIcons::filterListTexture,
                                  [this] { showSettingsDrawer(); }};
    return makeHeader(backButton(), filterButton);
}

void ExploreBaseScreen::showSettingsDrawer()
{
    dispatchEvent(ScreenID::SHOW_SETTINGS_DRAWER);
}

void ExploreBaseScreen::showAddCardAlert(const QString& showMyCards, const ui::Alert::Choice& decline)
{
    // The event name is captured by value, because the button is pressed after this call has
    // returned and the caller's string may be gone.
    const ui::Alert::Choice accept{u"Add Cards"_s, [this, showMyCards] { dispatchEvent(showMyCards); }};
    ui::Alert::show(this,
                    {.title = u"Add your cards to enjoy benefits"_s,
                     .message = u"No credit card number required"_s,
                     .icon = TavolinMobileThemeIcons::creditCardTexture,
                     .buttons = {accept, decline}});
}

} // namespace tavolin
