/*
 * Dresses the seek slider, the volume slider, the media toggle buttons and the time label. Each
 * slider is styled in separate steps for the slider itself, its thumb and its two tracks, using
 * textures held by the theme. The seek tracks are nine-slice skins, while the volume tracks are
 * pictures that get cropped instead of stretched. The toggle buttons start from a shared quiet
 * header style and then receive an icon that follows their selection.
 */
#include "theme/AnimatedSeekSliderThumb.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "ui/controls/ImageLoader.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/ToggleButton.h"
#include "ui/style/StateSkin.h"

namespace tavolin {

namespace {

// Serves as width and height alike in the skins of both seek tracks, so the two stay equally
// thick.
constexpr qreal SEEK_TRACK_SIZE = 2;

/// Both tracks show the same stretch of their picture that they take up of the slider.
std::unique_ptr<ui::ImageLoader> volumeTrackSkin(const ui::Texture& texture, ui::HorizontalAlign align)
{
    auto skin = std::make_unique<ui::ImageLoader>(texture);
    // Unscaled, the picture is cropped where the track is narrower than its texture. With a
    // texture 100 wide and a minimum track of 40, the left-aligned minimum track shows 0 to 40 and
    // the right-aligned maximum track 40 to 100, so the picture runs on without a break.
    skin->setScaleMode(ui::ImageLoader::ScaleMode::None);
    skin->setHorizontalAlign(align);
    skin->setExplicitSize(texture.size().width(), 18);
    return skin;
}

std::unique_ptr<ui::StateSkin> toggleIcon(const ui::Texture& unselected, const ui::Texture& selected)
{
    return std::make_unique<ui::StateSkin>(
        ui::ByState<ui::Texture>{.defaultValue = unselected, .selectedValue = selected});
}

} // namespace

void BaseTavolinMobileTheme::setSeekSliderStyles(ui::Slider& slider)
{
    slider.setMinimumPadding(-mSmallPaddingSize);
    slider.setMaximumPadding(-mSmallPaddingSize);
    slider.setThumbFactory([] { return std::make_unique<AnimatedSeekSliderThumb>(); });
}

void BaseTavolinMobileTheme::setSeekSliderThumbStyles(ui::Button& thumb)
{
    setSliderThumbStyles(thumb);
}

void BaseTavolinMobileTheme::setSeekSliderMinimumTrackStyles(ui::Button& track)
{
    track.setBackgroundSkin(
        nineSlice(mSeekSliderFillTexture, SEEK_SLIDER_SCALE9_GRID, SEEK_TRACK_SIZE, SEEK_TRACK_SIZE));
    track.setHasLabel(false);
}

void BaseTavolinMobileTheme::setSeekSliderMaximumTrackStyles(ui::Button& track)
{
    track.setBackgroundSkin(
        nineSlice(mSeekSliderBackgroundTexture, SEEK_SLIDER_SCALE9_GRID, SEEK_TRACK_SIZE, SEEK_TRACK_SIZE));
    track.setHasLabel(false);
}

void BaseTavolinMobileTheme::setVolumeSliderStyles(ui::Slider& slider)
{
    slider.setDirection(ui::Direction::Horizontal);
    // With the thumb hidden, the boundary between the two tracks is what shows the volume.
    slider.setShowThumb(false);
    slider.setMinTouchSize(QSize(mControlSize, mControlSize));
}

void BaseTavolinMobileTheme::setVolumeSliderThumbStyles(ui::Button& thumb)
{
    thumb.setMinTouchSize(QSize(mControlSize, mControlSize));
}

void BaseTavolinMobileTheme::setVolumeSliderMinimumTrackStyles(ui::Button& track)
{
    track.setBackgroundSkin(volumeTrackSkin(mVolumeSliderMinTrackTexture, ui::HorizontalAlign::Left));
    track.setHasLabel(false);
}

void BaseTavolinMobileTheme::setVolumeSliderMaximumTrackStyles(ui::Button& track)
{
    track.setBackgroundSkin(volumeTrackSkin(mVolumeSliderMaxTrackTexture, ui::HorizontalAlign::Right));
    track.setHasLabel(false);
}

void BaseTavolinMobileTheme::setPlayPauseToggleButtonStyles(ui::ToggleButton& button)
{
    setHeaderQuietButtonIconOnlyStyles(button);
    // Set after the shared styles, so that this icon is the one that stays.
    button.setIcon(toggleIcon(mPlayIconTexture, mPauseIconTexture));
}

void BaseTavolinMobileTheme::setMuteToggleButtonStyles(ui::ToggleButton& button)
{
    setHeaderQuietButtonIconOnlyStyles(button);
    button.setIcon(toggleIcon(mVolumeUpIconTexture, mVolumeDownIconTexture));
}

void BaseTavolinMobileTheme::setFullScreenToggleButtonStyles(ui::ToggleButton& button)
{
    setHeaderQuietButtonIconOnlyStyles(button);
    button.setIcon(toggleIcon(mFullScreenEnterIconTexture, mFullScreenExitIconTexture));
}

void BaseTavolinMobileTheme::setTimeLabelStyles(ui::Label& label)
{
    setDetailLabelStyles(label);
}

} // namespace tavolin
