/*
 * Gives each kind of button its skin, spacing, text formats and ripple. Raised buttons have
 * textures for up, down and disabled, while quiet ones show no skin until they are pressed. The
 * kinds build on setBaseButtonStyles(), which sets light text and default side paddings, so a
 * kind's own formats and side paddings must come after it. The icon must be in place by then,
 * since paddings, scale and tint depend on it. Ripples come from singleton managers, which are
 * created when the first button that needs them is styled.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/FadeImageSkin.h"
#include "theme/Skins.h"
#include "theme/feedback/AccentQuietButtonRadialAnimationManager.h"
#include "theme/feedback/ActionButtonRadialAnimationManager.h"
#include "theme/feedback/BackButtonRadialAnimationManager.h"
#include "theme/feedback/ForwardButtonRadialAnimationManager.h"
#include "theme/feedback/HeaderIconOnlyButtonRadialAnimationManager.h"
#include "theme/feedback/PrimaryQuietButtonRadialAnimationManager.h"
#include "ui/controls/ToggleButton.h"

namespace tavolin {

using ui::Side;
using ui::State;

namespace {

constexpr qreal QUIET_PADDING_TOP = 4;
constexpr qreal ICON_BUTTON_SIZE = 48;

/// Shows nothing until the button is pressed.
std::unique_ptr<FadeImageSkin> quietSkin(const ui::Texture& down, const QRectF& grid, QSizeF least)
{
    // The default texture is empty, so the skin has no picture to take a size from and the minimum
    // size has to come from here. A side of 0 sets no minimum.
    auto skin = std::make_unique<FadeImageSkin>(ui::Texture(), grid);
    skin->setTextureForState(State::Down, down);
    skin->setMinWidth(least.width());
    skin->setMinHeight(least.height());
    return skin;
}

bool hasIconAt(const ui::Button& button, Side side)
{
    return button.icon() && button.iconPosition() == side;
}

} // namespace

void BaseTavolinMobileTheme::setBaseButtonStyles(ui::Button& button, qreal iconScale)
{
    // The gap has no upper limit, but the icon and the label come no closer than
    // mSmallPaddingSize.
    button.setGap(ui::UNBOUNDED);
    button.setMinGap(mSmallPaddingSize);
    // The side that holds the icon gets the smaller padding. With paddings of 8 and 16, an icon on
    // the left gives 8 on the left and 16 on the right; a button without an icon gets 16 on both
    // sides.
    button.setPaddingLeft(hasIconAt(button, Side::Left) ? mSmallPaddingSize : mRegularPaddingSize);
    button.setPaddingRight(hasIconAt(button, Side::Right) ? mSmallPaddingSize : mRegularPaddingSize);
    button.setLabelOffset({0, -2});
    scaleButtonIcon(button, iconScale);
    button.setTextFormat(mLightRegularTF);
    button.setDisabledTextFormat(mLightRegularDisabledTF);
}

void BaseTavolinMobileTheme::scaleButtonIcon(ui::Button& button, qreal scalar)
{
    if (button.icon())
        button.icon()->setScale(scalar);
}

void BaseTavolinMobileTheme::tintButtonIcon(ui::Button& button, QRgb color)
{
    // Compares the exact class, so an icon of a class derived from Image keeps its own colour. The
    // match also makes the static_cast valid.
    if (button.icon() && button.icon()->metaObject() == &display::Image::staticMetaObject)
        static_cast<display::Image*>(button.icon())->setColor(color);
}

void BaseTavolinMobileTheme::setButtonStyles(ui::Button& button)
{
    auto skin =
        raisedSkin({mButtonPrimaryUpTexture, mButtonPrimaryDownTexture, mButtonPrimaryDisabledTexture},
                   BUTTON_SCALE9_GRID, mControlSize);
    skin->setSelectedTexture(mButtonSelectedUpTexture);
    skin->setTextureForState(State::DisabledAndSelected, mButtonSelectedDisabledTexture);
    // The skin must be complete by now, since the move leaves the pointer null.
    button.setBackgroundSkin(std::move(skin));
    setBaseButtonStyles(button);
    ButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setAccentButtonStyles(ui::Button& button)
{
    button.setBackgroundSkin(
        raisedSkin({mButtonAccentUpTexture, mButtonAccentDownTexture, mButtonAccentDisabledTexture},
                   BUTTON_SCALE9_GRID, mControlSize));
    setBaseButtonStyles(button);
    tintButtonIcon(button, COLOR_UI_DARK);
    // Replaces the light formats of the base styles, so these lines cannot move above that call.
    button.setTextFormat(mDarkRegularTF);
    button.setDisabledTextFormat(mAccentRegularDisabledTF);
    ButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setPrimaryQuietButtonStyles(ui::Button& button)
{
    setBaseButtonStyles(button);
    button.setBackgroundSkin(quietSkin(mButtonPrimaryQuietDownTexture, BUTTON_QUIET_SCALE9_GRID,
                                       QSize(mSmallerControlSize, mSmallerControlSize)));
    button.setPaddingTop(QUIET_PADDING_TOP);
    tintButtonIcon(button, COLOR_UI_LIGHT);
    PrimaryQuietButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setAccentQuietButtonStyles(ui::Button& button)
{
    setBaseButtonStyles(button);
    button.setBackgroundSkin(quietSkin(mButtonAccentQuietDownTexture, BUTTON_QUIET_SCALE9_GRID,
                                       QSize(mSmallerControlSize, mSmallerControlSize)));
    button.setPaddingTop(QUIET_PADDING_TOP);
    tintButtonIcon(button, COLOR_ACCENT);
    button.setTextFormat(mAccentRegularTF);
    button.setDisabledTextFormat(mAccentRegularDisabledTF);
    AccentQuietButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setHeaderQuietButtonStyles(ui::Button& button)
{
    setBaseButtonStyles(button);
    // Only the height has a minimum here, unlike the other quiet skins, which also have a least
    // width.
    auto skin =
        quietSkin(mButtonHeaderQuietDownTexture, BUTTON_QUIET_SCALE9_GRID, QSize(0, mSmallerControlSize));
    skin->fadeOutTransition = display::Ease::Out;
    button.setBackgroundSkin(std::move(skin));
    button.setPaddingTop(QUIET_PADDING_TOP);
    QuietButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setHeaderQuietButtonIconOnlyStyles(ui::Button& button)
{
    // Toggles get a smaller icon: one 32 wide is drawn 24 wide, while a plain button shows it at
    // full size.
    setBaseButtonStyles(button, qobject_cast<ui::ToggleButton*>(&button) ? 0.75 : 1);
    // The pressed skin is the same disc that the light ripples use, so the pool's texture must be
    // set before this runs.
    const ui::Texture& disc = LightRadialEffectPool::mRadialEffectTexture;
    auto skin = quietSkin(disc, {}, {ICON_BUTTON_SIZE, ICON_BUTTON_SIZE});
    // quietSkin() sets State::Down alone; a selected toggle is pressed in a state of its own,
    // which needs the disc too.
    skin->setTextureForState(State::DownAndSelected, disc);
    skin->fadeOutTransition = display::Ease::Out;
    button.setBackgroundSkin(std::move(skin));
    button.setPaddingTop(0);
    button.setPaddingLeft(mSmallPaddingSize);
    button.setPaddingRight(mSmallPaddingSize);
    button.setHasLabel(false);
    HeaderIconOnlyButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setAlertButtonGroupButtonStyles(ui::Button& button)
{
    // Keeps the light ripple of the primary quiet button, but replaces its skin, side paddings and
    // text format. The order matters, since this call sets all of those itself.
    setPrimaryQuietButtonStyles(button);
    button.setBackgroundSkin(quietSkin(mButtonAlertQuietDownTexture, BUTTON_QUIET_SCALE9_GRID,
                                       QSize(mSmallerControlSize, mControlSize)));
    button.setPaddingTop(5);
    button.setPaddingBottom(5);
    button.setPaddingLeft(mSmallPaddingSize);
    button.setPaddingRight(mSmallPaddingSize);
    button.setTextFormat(mDarkRegularTF);
    button.setDownTextFormat(mLightRegularTF);
}

void BaseTavolinMobileTheme::setBaseCallToActionButtonStyles(ui::Button& button)
{
    // Must follow setBaseButtonStyles(), as in both callers: the base chooses side paddings by the
    // icon's position, and here they are cleared and the icon moves to the top.
    button.setPadding(0);
    button.setMaxHeight(mLargeControlSize);
    button.setIconPosition(Side::Top);
    button.setIconOffset({0, -1});
    button.setHasLabel(false);
    scaleButtonIcon(button);
    ActionButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setCallToActionPrimaryButtonStyles(ui::Button& button)
{
    button.setBackgroundSkin(
        raisedSkin({mButtonCallToActionPrimaryUpTexture, mButtonCallToActionPrimaryDownTexture,
                    mButtonCallToActionPrimaryDisabledTexture},
                   BUTTON_CALL_TO_ACTION_SCALE9_GRID, mLargeControlSize));
    setBaseButtonStyles(button, 1);
    setBaseCallToActionButtonStyles(button);
}

void BaseTavolinMobileTheme::setCallToActionAccentButtonStyles(ui::Button& button)
{
    button.setBackgroundSkin(
        raisedSkin({mButtonCallToActionAccentUpTexture, mButtonCallToActionAccentDownTexture,
                    mButtonCallToActionAccentDisabledTexture},
                   BUTTON_CALL_TO_ACTION_SCALE9_GRID, mLargeControlSize));
    setBaseButtonStyles(button, 1);
    setBaseCallToActionButtonStyles(button);
    tintButtonIcon(button, COLOR_UI_DARK);
}

void BaseTavolinMobileTheme::setBackButtonStyles(ui::Button& button)
{
    button.setBackgroundSkin(
        raisedSkin({mButtonBackUpTexture, mButtonBackDownTexture, mButtonBackDisabledTexture},
                   BUTTON_BACK_SCALE9_GRID, mControlSize));
    setBaseButtonStyles(button);
    // With paddings of 8 and 16, the base chose 8 for an icon on the left and 16 otherwise; these
    // become 16 and 24.
    if (hasIconAt(button, Side::Left))
        return button.setPaddingLeft(mRegularPaddingSize);
    button.setPaddingLeft(mRegularPaddingSize + mSmallPaddingSize);
    BackButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setForwardButtonStyles(ui::Button& button)
{
    button.setBackgroundSkin(
        raisedSkin({mButtonForwardUpTexture, mButtonForwardDownTexture, mButtonForwardDisabledTexture},
                   BUTTON_FORWARD_SCALE9_GRID, mControlSize));
    setBaseButtonStyles(button);
    // Mirrors the back button: the extra room goes to the right, and only an icon at Side::Right
    // takes the smaller step.
    if (hasIconAt(button, Side::Right))
        return button.setPaddingRight(mRegularPaddingSize);
    button.setPaddingRight(mRegularPaddingSize + mSmallPaddingSize);
    ForwardButtonRadialAnimationManager::getInstance().add(button);
}

} // namespace tavolin
