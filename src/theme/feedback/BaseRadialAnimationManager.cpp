/*
 * Turns the touch and trigger signals of added controls into ripples. A control is wired once by
 * add; from then on onTouch sends each touch phase to a virtual handler. A tap that triggered its
 * button gets a masked image, which spreads, fades and goes back to its pool. State is kept per
 * control in _feedback, so feedbackOf throws for a control that was not added.
 */
#include "theme/feedback/BaseRadialAnimationManager.h"

#include "ui/controls/Button.h"

namespace tavolin {

namespace {

constexpr qreal MAX_RIPPLE_DIAMETER = 200;
constexpr display::Seconds SPREAD_DURATION{0.5};

} // namespace

void BaseRadialAnimationManager::add(ui::Control& control)
{
    if (!_feedback.try_emplace(&control).second)
        return;
    // The pointer serves only as a key here, since the control is already being destroyed. Erasing
    // it lets a later control at the same address be added.
    connect(&control, &QObject::destroyed, this, [this, key = &control] { _feedback.erase(key); });
    connect(&control, &ui::Control::touched, this,
            [this, &control](const ui::Touch& touch) { onTouch(control, touch); });
    connect(&control, &ui::Control::stateChanged, this, [this, &control] { onStateChanged(control); });
    // A trigger only raises a flag, as the signal carries no position; onTouchEnded has one and
    // draws the ripple.
    if (auto* button = qobject_cast<ui::Button*>(&control))
        connect(button, &ui::Button::triggered, this,
                [this, button] { feedbackOf(*button).triggerPending = true; });
}

void BaseRadialAnimationManager::onTouch(ui::Control& control, const ui::Touch& touch)
{
    using Phase = ui::Touch::Phase;
    if (touch.phase == Phase::Cancelled || !control.isEnabled())
        onTouchCancelled(control);
    else if (touch.phase == Phase::Began)
        onTouchBegan(control, touch.position);
    else if (touch.phase == Phase::Moved)
        onTouchMoved(control, touch.position);
    else
        onTouchEnded(control, touch.position);
    // Cleared after every touch event, so a trigger that came without a touch is dropped when the
    // next one begins.
    feedbackOf(control).triggerPending = false;
}

void BaseRadialAnimationManager::onTouchEnded(ui::Control& control, QPointF location)
{
    if (!feedbackOf(control).triggerPending)
        return;
    const Ripple ripple = addRipple(control, location);
    // A control 300 wide with an image 40 wide gives 200 / 40 = 5. The lower bound of 1 avoids
    // dividing by zero for an empty image.
    const qreal scale =
        std::min(control.width(), MAX_RIPPLE_DIAMETER) / std::max<qreal>(ripple.effect->width(), 1);
    fadeOut(
        ripple,
        display::scaleTo(ripple.effect, scale, {.duration = SPREAD_DURATION, .ease = display::Ease::Out}));
}

void BaseRadialAnimationManager::followFinger(ui::Control& control, QPointF location)
{
    if (!control.contains(location))
        onTouchCancelled(control);
    else if (!feedbackOf(control).effect)
        onTouchBegan(control, location);
}

std::unique_ptr<display::Mask> BaseRadialAnimationManager::getMaskForObject(const ui::Control& control) const
{
    return MaskPool::pop({{}, control.size()});
}

BaseRadialAnimationManager::Ripple BaseRadialAnimationManager::addRipple(ui::Control& control, QPointF center)
{
    auto mask = getMaskForObject(control);
    mask->setIncludeInLayout(false);
    const Ripple ripple{control.attach(effectPool().pop()), control.attach(std::move(mask))};
    ripple.effect->setZ(ui::Control::EFFECT_Z);
    ripple.effect->setCenter(center);
    ripple.effect->setMask(ripple.mask);
    return ripple;
}

void BaseRadialAnimationManager::fadeOut(Ripple ripple, display::TweenHandle growth)
{
    // Growth is stopped first, or it could go on scaling an image already handed to another
    // ripple. If the manager is gone, the pieces are disposed of.
    const auto finish = [manager = QPointer(this), ripple, growth]() mutable {
        growth.cancel();
        if (manager)
            return manager->recycleObjects(ripple);
        ripple.effect->dispose();
        ripple.mask->dispose();
    };
    display::fadeTo(ripple.effect, 0,
                    {.duration = FADE_DURATION, .ease = display::Ease::Out, .onComplete = finish});
}

void BaseRadialAnimationManager::recycleObjects(Ripple ripple)
{
    ripple.effect->setMask(nullptr);
    effectPool().push(ripple.effect);
    // Only rectangles can be reused, because MaskPool sets nothing but their bounds.
    if (ripple.mask->isQuad())
        MaskPool::push(ripple.mask);
    else
        ripple.mask->dispose();
}

} // namespace tavolin
