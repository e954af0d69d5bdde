/*
 * Shows one notification's picture in the middle of the screen, under a shortened title and a
 * header with a close button. The title, the id and the picture's address come from `Constants`,
 * and must be set before the screen opens.
 */
#include "screens/offers/NotificationsBannerScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "display/Stage.h"
#include "screens/offers/DetailParts.h"
#include "screens/offers/DetailTexts.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"
#include "ui/controls/ImageLoader.h"
#include "utils/ContentArt.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void NotificationsBannerScreen::initialize()
{
    ChildBaseScreen::initialize();
    // With the default of 25, a title of 40 characters becomes 28 with its dots, while one of 35
    // stays whole.
    setTitle(shortenedTitle(Constants::screenTitle));
    Analytics::sendHit(u"Notification ID %1"_s.arg(Constants::notificationId));
    setLayout(VerticalLayoutBuilder()
                  .setHorizontalAlign(ui::HorizontalAlign::Center)
                  .setVerticalAlign(ui::VerticalAlign::Middle)
                  .build());

    auto* banner = add<ui::ImageLoader>(Constants::notificationImageUrl);
    // Only the width is fixed here; no height is imposed on the picture.
    banner->setExplicitWidth(display::stageWidth());
    banner->setLoadingTexture(placeholderTexture());
}

std::unique_ptr<ui::Header> NotificationsBannerScreen::customHeaderFactory()
{
    return makeDetailHeader(closeAction(*this, TavolinMobileThemeIcons::expandLessTexture),
                            whiteText({.size = 16, .bold = true}));
}

} // namespace tavolin
