/*
 * Builds the thumb from two layers and animates one of them. The constructor puts a disc at 0.7 of
 * its size over a background of fixed size, and onTouch() tweens the disc to full size on press
 * and back afterwards.
 */
#include "theme/AnimatedSliderThumb.h"

#include "ui/style/StateSkin.h"

namespace tavolin {

namespace {

constexpr qreal SIZE = 25;
constexpr qreal RESTING_SCALE = 0.7;

} // namespace

AnimatedSliderThumb::AnimatedSliderThumb(const ui::Texture& upTexture, const ui::Texture& downTexture,
                                         const ui::Texture& disabledTexture)
    : mUpSkin(attach(std::make_unique<display::Image>(upTexture)))
{
    mUpSkin->setScale(RESTING_SCALE);
    auto halo = std::make_unique<ui::StateSkin>(
        ui::ByState<ui::Texture>{.defaultValue = downTexture, .disabledValue = disabledTexture},
        mThumbScale9Grid);
    halo->setExplicitSize(SIZE, SIZE);
    setBackgroundSkin(std::move(halo));
}

void AnimatedSliderThumb::layoutContent(const QRectF& area)
{
    mUpSkin->setCenter(area.center());
}

void AnimatedSliderThumb::onTouch(const ui::Touch& touch)
{
    Button::onTouch(touch);
    // Skipped so that dragging does not restart the tween with each move. Of the other phases,
    // Began grows the disc and the rest shrink it.
    if (touch.phase == ui::Touch::Phase::Moved)
        return;
    const bool held = touch.phase == ui::Touch::Phase::Began;
    // The running tween is stopped first; otherwise a quick tap would leave two of them driving
    // the same scale.
    mThumbTweenID.cancel();
    mThumbTweenID =
        display::scaleTo(mUpSkin, held ? 1 : RESTING_SCALE,
                         {.duration = display::Seconds(held ? 0.2 : 0.3), .ease = display::Ease::Out});
}

} // namespace tavolin
