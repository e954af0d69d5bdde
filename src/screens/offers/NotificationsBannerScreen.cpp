#include "screens/offers/NotificationsBannerScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/EmbeddedAssets.h"
#include "display/Stage.h"
#include "screens/offers/DetailTexts.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/ImageLoader.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void NotificationsBannerScreen::initialize()
{
    ChildBaseScreen::initialize();
    setTitle(shortenedTitle(Constants::screenTitle));
    Analytics::sendHit(u"Notification ID %1"_s.arg(Constants::notificationId));
    setLayout(VerticalLayoutBuilder()
                  .setHorizontalAlign(ui::HorizontalAlign::Center)
                  .setVerticalAlign(ui::VerticalAlign::Middle)
                  .build());

    auto* banner = add<ui::ImageLoader>(Constants::notificationImageUrl);
    banner->setExplicitWidth(display::stageWidth());
    banner->setLoadingTexture(EmbeddedAssets::getAtlas().getTexture(u"tvl/image-loading-texture"_s));
}

std::unique_ptr<ui::Header> NotificationsBannerScreen::customHeaderFactory()
{
    auto header = makeHeader(closeAction(*this, TavolinMobileThemeIcons::expandLessTexture));
    header->setTextFormat({.font = BaseTavolinMobileTheme::FONT_NAME,
                           .size = 16,
                           .color = 0xFFFFFF,
                           .bold = true,
                           .horizontalAlign = ui::HorizontalAlign::Center});
    header->setWordWrap(true);
    header->setMaxTitleWidth(display::stageWidth(0.5));
    return header;
}

} // namespace tavolin
