/*
 * Styles checks, radios, toggle switches and page indicators. Checks and radios are buttons whose
 * icon carries the state, with a texture for each mix of selected and up, down or disabled. A
 * switch is put together from two tracks and a thumb, each dressed with a fixed-size skin and no
 * label. The page indicator gets factories that make its symbols from theme textures. Each control
 * is also handed to an animation manager for touch feedback.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "theme/feedback/PageIndicatorRadialAnimationManager.h"
#include "theme/feedback/ToggleRadialAnimationManager.h"
#include "ui/controls/Check.h"
#include "ui/controls/ImageLoader.h"
#include "ui/controls/PageIndicator.h"
#include "ui/controls/Radio.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/style/StateSkin.h"

namespace tavolin {

namespace {

// How far the thumb may pass each end of the track. A thumb 24 wide on a track 25 wide would have
// 1 unit to travel; 3 more at either end make it 7.
constexpr qreal SWITCH_THUMB_OVERHANG = 3;
constexpr display::Seconds SWITCH_SLIDE_DURATION{0.3};
constexpr QSizeF SWITCH_TRACK_SIZE{25, 14};
constexpr QSizeF SWITCH_THUMB_SIZE{24, 25};

// Selected states need textures of their own: without the two combined states set below, a pressed
// or disabled control would have no picture to tell that it is selected.
std::unique_ptr<FadeImageSkin> toggleIcon(const ButtonTextures& clear, const ButtonTextures& selected)
{
    auto icon = std::make_unique<FadeImageSkin>(clear.up);
    icon->setSelectedTexture(selected.up);
    icon->setTextureForState(ui::State::Down, clear.down);
    icon->setTextureForState(ui::State::Disabled, clear.disabled);
    icon->setTextureForState(ui::State::DownAndSelected, selected.down);
    icon->setTextureForState(ui::State::DisabledAndSelected, selected.disabled);
    icon->fadeOutTransition = display::Ease::Out;
    return icon;
}

// Takes the textures by value and moves them into the skin, so callers can pass a temporary made
// on the spot.
void dressSwitchPart(ui::Button& part, ui::ByState<ui::Texture> textures, const QRectF& grid, QSizeF size)
{
    auto skin = std::make_unique<ui::StateSkin>(std::move(textures), grid);
    skin->setExplicitSize(size.width(), size.height());
    part.setBackgroundSkin(std::move(skin));
    part.setHasLabel(false);
}

} // namespace

void BaseTavolinMobileTheme::setCheckStyles(ui::Check& check)
{
    check.setIcon(toggleIcon(
        {mCheckUpIconTexture, mCheckDownIconTexture, mCheckDisabledIconTexture},
        {mCheckSelectedUpIconTexture, mCheckSelectedDownIconTexture, mCheckSelectedDisabledIconTexture}));
    check.setMinTouchSize(QSizeF(mControlSize, mControlSize));
    setLabelledToggleStyles(check);
}

void BaseTavolinMobileTheme::setRadioStyles(ui::Radio& radio)
{
    radio.setIcon(toggleIcon(
        {mRadioUpIconTexture, mRadioDownIconTexture, mRadioDisabledIconTexture},
        {mRadioSelectedUpIconTexture, mRadioSelectedDownIconTexture, mRadioSelectedDisabledIconTexture}));
    setLabelledToggleStyles(radio);
}

// Shared by checks and radios. It leaves the icon alone, so it may run after the icon is set, and
// it registers the control for the animation, which callers need not do again.
void BaseTavolinMobileTheme::setLabelledToggleStyles(ui::Button& toggle)
{
    toggle.setGap(mSmallPaddingSize);
    toggle.setHorizontalAlign(ui::HorizontalAlign::Left);
    toggle.setTextFormat(mLightRegularSmallTF);
    toggle.setDisabledTextFormat(mLightRegularSmallDisabledTF);
    ToggleRadialAnimationManager::getInstance().add(toggle);
}

void BaseTavolinMobileTheme::setToggleSwitchStyles(ui::ToggleSwitch& toggle)
{
    // Negative padding is what lets the thumb reach past the track's ends.
    toggle.setPaddingLeft(-SWITCH_THUMB_OVERHANG);
    toggle.setPaddingRight(-SWITCH_THUMB_OVERHANG);
    toggle.setMinTouchSize(QSizeF(mControlSize, mControlSize));
    toggle.setToggleDuration(SWITCH_SLIDE_DURATION);
    ToggleRadialAnimationManager::getInstance().add(toggle);
}

void BaseTavolinMobileTheme::setToggleSwitchOnTrackStyles(ui::Button& track)
{
    setToggleSwitchTrackStyles(track, mToggleSwitchTrackOnTexture);
}

void BaseTavolinMobileTheme::setToggleSwitchOffTrackStyles(ui::Button& track)
{
    setToggleSwitchTrackStyles(track, mToggleSwitchTrackOffTexture);
}

// The on and off tracks differ in their normal texture and share the disabled one, so a disabled
// switch shows its setting through the thumb's position.
void BaseTavolinMobileTheme::setToggleSwitchTrackStyles(ui::Button& track, const ui::Texture& texture)
{
    dressSwitchPart(track, {.defaultValue = texture, .disabledValue = mToggleSwitchTrackDisabledTexture},
                    TOGGLE_SWITCH_TRACK_SCALE9_GRID, SWITCH_TRACK_SIZE);
    // Keeps the track from being stretched beyond its skin's 25 units, on which the thumb's
    // overhang is reckoned.
    track.setMaxWidth(SWITCH_TRACK_SIZE.width());
}

void BaseTavolinMobileTheme::setToggleSwitchThumbStyles(ui::Button& thumb)
{
    // The selected value gives the thumb its own look while the switch is on, which the tracks do
    // by being two separate parts.
    dressSwitchPart(thumb,
                    {.defaultValue = mToggleSwitchThumbOffTexture,
                     .disabledValue = mToggleSwitchThumbDisabledTexture,
                     .selectedValue = mToggleSwitchThumbOnTexture},
                    TOGGLE_SWITCH_THUMB_SCALE9_GRID, SWITCH_THUMB_SIZE);
    thumb.setMinTouchSize(QSizeF(mControlSize, mControlSize));
}

void BaseTavolinMobileTheme::setPageIndicatorStyles(ui::PageIndicator& indicator)
{
    // The symbol factories are members that read the theme's textures, so they have to be tied to
    // a theme object before the indicator can call them.
    indicator.setSymbolFactories(keptFactory(&BaseTavolinMobileTheme::pageIndicatorNormalSymbolFactory),
                                 keptFactory(&BaseTavolinMobileTheme::pageIndicatorSelectedSymbolFactory));
    indicator.setGap(mSmallPaddingSize);
    indicator.setPadding(mRegularPaddingSize);
    indicator.setMinTouchSize(QSizeF(mControlSize, mControlSize));
    PageIndicatorRadialAnimationManager::add(indicator);
}

// Makes a new loader on every call and passes its ownership on, as an indicator needs one symbol
// per page.
std::unique_ptr<ui::DisplayObject> BaseTavolinMobileTheme::pageIndicatorNormalSymbolFactory()
{
    return std::make_unique<ui::ImageLoader>(mPageIndicatorNormalTexture);
}

std::unique_ptr<ui::DisplayObject> BaseTavolinMobileTheme::pageIndicatorSelectedSymbolFactory()
{
    return std::make_unique<ui::ImageLoader>(mPageIndicatorSelectedTexture);
}

} // namespace tavolin
