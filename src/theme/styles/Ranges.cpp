/*
 * Styles numeric steppers, progress bars and sliders, whose bars share one kind of skin with an
 * enabled and a disabled texture. Direction is the main choice here: sizes are written for the
 * horizontal case and transposed for the vertical one. A slider picks the style names of its
 * tracks by direction, and the four track methods all end in one common method that differs by
 * direction and texture.
 */
#include "theme/AnimatedSliderThumb.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "ui/controls/NumericStepper.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/Slider.h"
#include "ui/style/StateSkin.h"

using namespace Qt::StringLiterals;

namespace tavolin {

using ui::Direction;

namespace {

std::unique_ptr<ui::StateSkin> barSkin(const ui::Texture& enabled, const ui::Texture& disabled,
                                       const QRectF& grid, QSizeF size)
{
    auto skin = std::make_unique<ui::StateSkin>(
        ui::ByState<ui::Texture>{.defaultValue = enabled, .disabledValue = disabled}, grid);
    skin->setExplicitSize(size.width(), size.height());
    return skin;
}

// Works on a copy, so the theme's shared format keeps its own alignment.
ui::TextFormat centered(ui::TextFormat format)
{
    format.horizontalAlign = ui::HorizontalAlign::Center;
    return format;
}

} // namespace

void BaseTavolinMobileTheme::setNumericStepperStyles(ui::NumericStepper& stepper)
{
    stepper.setIncrementButtonLabel(u"+"_s);
    stepper.setDecrementButtonLabel(u"-"_s);
}

void BaseTavolinMobileTheme::setNumericStepperTextInputStyles(ui::TextInput& input)
{
    input.setBackgroundSkin(
        nineSlice(mTextInputUpTexture, INPUT_SCALE9_GRID, mSmallerControlSize, mSmallerControlSize));
    // The field just displays the number; it cannot be typed in or selected, which leaves changes
    // to the stepper's buttons.
    input.setEditable(false);
    input.setSelectable(false);
    input.setTextFormat(centered(mLightRegularTF));
    input.setDisabledTextFormat(centered(mLightRegularDisabledTF));
}

void BaseTavolinMobileTheme::setNumericStepperButtonStyles(ui::Button& button)
{
    setAccentQuietButtonStyles(button);
    button.setPaddingLeft(mSmallPaddingSize);
    button.setPaddingRight(mSmallPaddingSize);
    button.setKeepDownOutside(true);
    button.setTextFormat(mAccentBoldExtraLargeTF);
    button.setDisabledTextFormat(mAccentBoldExtraLargeDisabledTF);
}

void BaseTavolinMobileTheme::setProgressBarStyles(ui::ProgressBar& bar)
{
    // Length by thickness of a horizontal bar. A vertical one swaps the two, so that 100 by 6
    // becomes 6 by 100.
    QSizeF size(2 * mControlSize, mTrackSize);
    if (bar.direction() == Direction::Vertical)
        size.transpose();
    bar.setBackgroundSkin(barSkin(mProgressBarBackgroundTexture, mProgressBarBackgroundDisabledTexture,
                                  PROGRESS_BAR_SCALE9_GRID, size));
    // When disabled, the fill takes the texture that the enabled background wears, while the
    // background changes to its own disabled one.
    bar.setFillSkin(
        barSkin(mProgressBarFillTexture, mProgressBarBackgroundTexture, PROGRESS_BAR_SCALE9_GRID, size));
}

void BaseTavolinMobileTheme::setSliderStyles(ui::Slider& slider)
{
    // Read once, here, so the direction has to be set before the style is applied; the track names
    // chosen from it would not follow a later change.
    const bool vertical = slider.direction() == Direction::Vertical;
    slider.setMinimumPadding(-mSmallPaddingSize);
    slider.setMaximumPadding(-mSmallPaddingSize);
    slider.setCustomMinimumTrackStyleName(vertical ? THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK
                                                   : THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK);
    slider.setCustomMaximumTrackStyleName(vertical ? THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK
                                                   : THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK);
    slider.setThumbFactory([] { return std::make_unique<AnimatedSliderThumb>(); });
}

void BaseTavolinMobileTheme::setSliderThumbStyles(ui::Button& thumb)
{
    thumb.setHasLabel(false);
    thumb.setMinTouchSize(QSize(mControlSize, mControlSize));
}

// The minimum and maximum tracks of one direction differ in the texture passed in and share their
// disabled texture.
void BaseTavolinMobileTheme::setSliderTrackStyles(ui::Button& track, Direction direction,
                                                  const ui::Texture& texture)
{
    // Dividing by 2.0 keeps the fraction: a track size of 5 gives 2.5.
    const QSizeF size(2 * mWideControlSize, mTrackSize / 2.0);
    if (direction == Direction::Horizontal) {
        track.setBackgroundSkin(barSkin(texture, mSliderHorizontalBackgroundDisabledTexture,
                                        SLIDER_HORIZONTAL_SCALE9_GRID, size));
        // The touch area gets a minimum across the track, where the drawn bar is thin; the 0 sets
        // none along its length.
        track.setMinTouchSize(QSize(0, mRegularPaddingSize));
    } else {
        track.setBackgroundSkin(barSkin(texture, mSliderVerticalBackgroundDisabledTexture,
                                        SLIDER_VERTICAL_SCALE9_GRID, size.transposed()));
        track.setMinTouchSize(QSize(mRegularPaddingSize, 0));
    }
    track.setHasLabel(false);
}

void BaseTavolinMobileTheme::setHorizontalSliderMinimumTrackStyles(ui::Button& track)
{
    setSliderTrackStyles(track, Direction::Horizontal, mSliderHorizontalFillTexture);
}

void BaseTavolinMobileTheme::setHorizontalSliderMaximumTrackStyles(ui::Button& track)
{
    setSliderTrackStyles(track, Direction::Horizontal, mSliderHorizontalBackgroundTexture);
}

void BaseTavolinMobileTheme::setVerticalSliderMinimumTrackStyles(ui::Button& track)
{
    setSliderTrackStyles(track, Direction::Vertical, mSliderVerticalFillTexture);
}

void BaseTavolinMobileTheme::setVerticalSliderMaximumTrackStyles(ui::Button& track)
{
    setSliderTrackStyles(track, Direction::Vertical, mSliderVerticalBackgroundTexture);
}

} // namespace tavolin
