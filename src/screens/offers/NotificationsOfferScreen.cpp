/*
 * An offer screen that also reports the notification it was opened from, and has a close button
 * for its back button.
 */
#include "screens/offers/NotificationsOfferScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void NotificationsOfferScreen::initialize()
{
    OfferScreen::initialize();
    Analytics::sendHit(u"Notification ID %1"_s.arg(Constants::notificationId));
}

IconAction NotificationsOfferScreen::backButton()
{
    // Goes through `onBackButton`, so the button leaves by the screen's usual way.
    return {u"Close"_s, TavolinMobileThemeIcons::expandLessTexture, [this] { onBackButton(); }};
}

} // namespace tavolin
