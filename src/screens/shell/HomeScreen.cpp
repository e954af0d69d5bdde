/*
 * Builds the home screen: an invitation that fades in, a logo that works as a button, a bar along
 * the bottom and a header with the menu and its badge. The screen opens nothing itself; the logo
 * and the bar only dispatch events that name the next screen. The badge count is shared through
 * Constants and read again whenever a notification event arrives.
 */
#include "screens/shell/HomeScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "screens/IconButtons.h"
#include "screens/ScreenEvents.h"
#include "screens/shell/NotificationBadge.h"
#include "theme/AppTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/ButtonGroup.h"
#include "ui/layouts/AnchorLayout.h"
#include "utils/ContentArt.h"

using namespace Qt::StringLiterals;
using display::stageHeight;
using display::stageWidth;

namespace tavolin {

namespace {

void dressBarButton(ui::Button& button)
{
    button.setGap(0);
    button.setPaddingTop(5);
    button.setPaddingBottom(5);
    button.setIconPosition(ui::Side::Top);
    button.setTextFormat({.font = AppTheme::FONT_NAME, .size = 18, .color = 0x000000});
    button.setBackgroundSkin(std::make_unique<display::Quad>(1, 1, 0xFFFFFF, 0));
}

} // namespace

void HomeScreen::initialize()
{
    PanelScreen::initialize();
    Analytics::sendHit(u"Home"_s);
    addInvitation();
    addLogo();
    addBottomBar();
    setHeaderFactory([this] { return customHeaderFactory(); });
}

void HomeScreen::addInvitation()
{
    auto* exploreYourBenefits = add(contentImage(u"tvl/explore-your-benefits"_s));
    exploreYourBenefits->setExplicitWidth(stageWidth(0.35));
    // The centre is moved left by 0.075 of the stage's width. With a width of 0.35, the picture
    // spans from 0.25 to 0.6 of a screen as wide as the stage.
    exploreYourBenefits->setLayoutData({.top = stageHeight(0.125), .horizontalCenter = -stageWidth(0.075)});
    // The fade runs up to 1, so the picture has to start out invisible.
    exploreYourBenefits->setOpacity(0);
    display::fadeTo(exploreYourBenefits, 1, {.duration = display::Seconds(2), .ease = display::Ease::InOut});
}

void HomeScreen::addLogo()
{
    auto logo = contentImage(u"tvl/logo"_s);
    const qreal logoWidth = stageWidth(0.6);
    auto* exploreButton = add<ui::Button>(u"Explore"_s);
    exploreButton->setHasLabel(false);
    // The height follows from the logo's own preferred size at this width, which keeps its
    // proportions. It must be asked for now, as the next line gives the logo away to the button.
    exploreButton->setExplicitSize(logoWidth, logo->preferredSize(logoWidth).height());
    exploreButton->setBackgroundSkin(std::move(logo));
    exploreButton->setLayoutData({.top = stageHeight(0.3), .horizontalCenter = 0});
    connect(exploreButton, &ui::Button::triggered, this, [this] { dispatchEvent(SHOW_EXPLORE); });
}

void HomeScreen::addBottomBar()
{
    auto* bar = add<ui::ButtonGroup>();
    bar->setLayoutData({.right = 0, .bottom = 0, .left = 0});
    bar->setGap(0);
    // Both lambdas copy what they capture: the inner one runs at a tap, long after this method and
    // its arguments are gone.
    const auto addButton = [this, bar](const QString& label, const ui::Texture& icon, const QString& event) {
        dressBarButton(*bar->addButton(label, icon, [this, event] { dispatchEvent(event); }));
    };
    addButton(u"Account"_s, TavolinMobileThemeIcons::homeAccountCircleTexture, SHOW_HOME_ACCOUNTS);
    addButton(u"My Cards"_s, TavolinMobileThemeIcons::homeCreditCardTexture, SHOW_HOME_MY_CARDS);
    addButton(u"Settings"_s, TavolinMobileThemeIcons::homeSettingsTexture, SHOW_HOME_SETTINGS);
}

// Makes a new header, with its own badge and listener, at each call.
std::unique_ptr<ui::Header> HomeScreen::customHeaderFactory()
{
    auto header = std::make_unique<ui::Header>();
    auto* corner = header->leftItems().add<ui::LayoutGroup>(std::make_shared<ui::AnchorLayout>());
    corner->add(makeIconButton(menuAction(*this)));
    // The badge starts with the current count, because notifications may have come in before this
    // header existed. The event itself brings no number here, so the listener reads Constants
    // again; whoever dispatches it must have updated the count by then.
    auto* menuNotificationBadge = corner->add<NotificationBadge>(Constants::notificationBadge);
    addEventListener(NOTIFICATION_RECEIVED, menuNotificationBadge, [menuNotificationBadge] {
        menuNotificationBadge->setCount(Constants::notificationBadge);
    });
    return header;
}

} // namespace tavolin
