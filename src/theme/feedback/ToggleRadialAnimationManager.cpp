/*
 * Shows a halo on a toggle while it is touched. The start of a touch takes a halo from
 * ToggleRadialEffectPool, attaches it one layer below the skin and swells it; the end or
 * cancelling of the touch shrinks and fades it. In between, the control's Feedback holds the halo
 * and its tween.
 */
#include "theme/feedback/ToggleRadialAnimationManager.h"

#include "platform/Log.h"
#include "theme/feedback/Halo.h"
#include "theme/feedback/ToggleRadialEffectPool.h"
#include "ui/controls/ToggleSwitch.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tavolin {

namespace {

/// What carries the halo; null for a control that cannot be selected.
ui::ToggleButton* getTargetObject(ui::Control& control)
{
    const auto* toggleSwitch = qobject_cast<ui::ToggleSwitch*>(&control);
    return toggleSwitch ? toggleSwitch->thumb() : qobject_cast<ui::ToggleButton*>(&control);
}

void positionRadialEffect(display::Image& halo, const ui::ToggleButton& target)
{
    // Without an icon the halo is centred on the target: a width of 60 gives x 30.
    halo.setZ(ui::Control::SKIN_Z - 1);
    halo.setCenter({target.icon() ? target.icon()->center().x() : target.width() / 2, target.height() / 2});
}

} // namespace

void ToggleRadialAnimationManager::onTouchBegan(ui::Control& control, QPointF)
{
    ui::ToggleButton* target = getTargetObject(control);
    if (!target)
        return platform::Log::write(u"ToggleRadialAnimationManager serves only toggle controls"_s);

    display::Image* halo = target->attach(ToggleRadialEffectPool::pop(target->isSelected()));
    halo->setScale(0.8);
    positionRadialEffect(*halo, *target);

    Feedback& feedback = feedbackOf(control);
    feedback.effect = halo;
    feedback.growth = tweenHalo(halo, {.scale = 1, .alpha = 1}, 0.25s);
}

void ToggleRadialAnimationManager::onTouchCancelled(ui::Control& control)
{
    // Growth must stop first, or two tweens would set the same scale and alpha. The exchange
    // empties the slot, so a second end without a new touch fades nothing.
    Feedback& feedback = feedbackOf(control);
    feedback.growth.cancel();
    if (display::Image* halo = std::exchange(feedback.effect, {}))
        tweenHalo(halo, {.scale = 0.5, .alpha = 0}, 0.75s);
}

} // namespace tavolin
