/*
 * Runs a held disc for icon-only buttons. onTouchBegan stores the ripple and its growth in the
 * control's feedback, and onTouchCancelled, which also serves a normal end, takes them out again
 * and either recycles or fades them.
 */
#include "theme/feedback/HeaderIconOnlyButtonRadialAnimationManager.h"

namespace tavolin {

namespace {

constexpr display::Seconds HOLD_DELAY{0.15};

qreal fullScale(const display::Image& effect, const ui::Control& control)
{
    // Half as wide again as the control: 48 wide with a 36-wide image gives 72 / 36 = 2.
    return 1.5 * control.width() / std::max<qreal>(effect.width(), 1);
}

} // namespace

void HeaderIconOnlyButtonRadialAnimationManager::onTouchBegan(ui::Control& control, QPointF location)
{
    const auto [effect, mask] = addRipple(control, location);
    const qreal scale = fullScale(*effect, control);
    const QPointF center(std::floor(control.width() / 2), std::floor(control.height() / 2));
    // 0 at the middle, 0.5 at either side or beyond. At scale 2, a touch a quarter of the way
    // across grows for 2 * 0.75 = 1.5 seconds.
    const qreal offCenter = std::min(std::abs(location.x() / std::max<qreal>(control.width(), 1) - 0.5), 0.5);
    const auto grow = [=, effect = effect](qreal progress) {
        effect->setScale(scale * progress);
        effect->setCenter(location + (center - location) * progress);
    };

    Feedback& feedback = feedbackOf(control);
    feedback.effect = effect;
    feedback.mask = mask;
    feedback.growth =
        display::animate(effect,
                         {.duration = display::Seconds(std::clamp(scale, 0.8, 2.5) * (1 - offCenter)),
                          .ease = display::Ease::Out,
                          .delay = HOLD_DELAY,
                          .onUpdate = grow});
}

void HeaderIconOnlyButtonRadialAnimationManager::onTouchCancelled(ui::Control& control)
{
    Feedback& feedback = feedbackOf(control);
    // Emptying the field makes a second cancel return early, so no ripple is recycled twice.
    const Ripple ripple{std::exchange(feedback.effect, {}), feedback.mask};
    if (!ripple.effect)
        return;
    // Still at scale 0, the disc was not yet visible, so there is nothing to fade.
    if (ripple.effect->scale() == 0) {
        feedback.growth.cancel();
        return recycleObjects(ripple);
    }
    display::scaleTo(ripple.effect, fullScale(*ripple.effect, control),
                     {.duration = FADE_DURATION, .ease = display::Ease::Out});
    fadeOut(ripple, feedback.growth);
}

std::unique_ptr<display::Mask>
HeaderIconOnlyButtonRadialAnimationManager::getMaskForObject(const ui::Control& control) const
{
    return display::Mask::circle(control.width() / 2);
}

} // namespace tavolin
