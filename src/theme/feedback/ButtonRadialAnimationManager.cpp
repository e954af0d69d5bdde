/*
 * Adds a drop shadow to the ripple of raised buttons, driven by state changes. The down state
 * borrows a filter from the pool and grows its shadow; a later state that is neither down nor
 * disabled shrinks it and gives the filter back.
 */
#include "theme/feedback/ButtonRadialAnimationManager.h"

#include "theme/feedback/ShadowFilterPool.h"

namespace tavolin {

using display::Seconds;

void ButtonRadialAnimationManager::onStateChanged(ui::Control& control)
{
    if (isDown(control.currentState()))
        showShadow(control);
    else if (!isDisabled(control.currentState()))
        hideShadow(control);
}

std::unique_ptr<display::Mask>
ButtonRadialAnimationManager::getMaskForObject(const ui::Control& control) const
{
    // A 100 by 40 control gets a mask from 2 to 98 across and 1 to 37 down.
    return MaskPool::pop({2, 1, control.width() - 4, control.height() - 4});
}

void ButtonRadialAnimationManager::showShadow(ui::Control& control)
{
    Feedback& feedback = feedbackOf(control);
    if (!feedback.shadow)
        feedback.shadow = control.attach(ShadowFilterPool::pop());
    tweenShadow(feedback, 2, {.duration = Seconds(0.6)});
}

void ButtonRadialAnimationManager::hideShadow(ui::Control& control)
{
    Feedback& feedback = feedbackOf(control);
    if (!feedback.shadow)
        return;
    const auto recycleFilter = [manager = QPointer(this), &control, filter = feedback.shadow] {
        if (!manager)
            return filter->dispose();
        // Forgotten before it is pooled, so the next press takes a fresh filter.
        manager->feedbackOf(control).shadow.clear();
        ShadowFilterPool::push(filter);
    };
    tweenShadow(feedback, 0, {.duration = Seconds(0.4), .onComplete = recycleFilter});
}

void ButtonRadialAnimationManager::tweenShadow(Feedback& feedback, qreal strength, display::Tween tween)
{
    display::DropShadowFilter* filter = feedback.shadow;
    tween.ease = display::Ease::Out;
    // Starts from the present blur, so a release halfway, say at 1.2, shrinks from 1.2 without a
    // jump.
    tween.onUpdate = [=, from = filter->blur()](qreal progress) {
        filter->setBlur(std::lerp(from, strength, progress));
        filter->setDistance(filter->blur());
    };
    feedback.shadowTween.cancel();
    feedback.shadowTween = display::animate(filter, std::move(tween));
}

} // namespace tavolin
