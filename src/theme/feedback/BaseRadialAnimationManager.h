#pragma once

#include "display/DropShadowFilter.h"
#include "display/TweenEngine.h"
#include "theme/feedback/MaskPool.h"
#include "theme/feedback/RadialEffectPools.h"
#include "ui/controls/Control.h"

#include <unordered_map>

namespace tavolin {

/// Gives touch feedback to the controls that are added to it: unless a subclass says otherwise, a ripple that
/// spreads from where a tap ended. Effects are children of their control, and die with it.
class BaseRadialAnimationManager : public QObject {
public:
    /// Adding a control again changes nothing.
    void add(ui::Control& control);

protected:
    /// What is going on in one control.
    struct Feedback {
        bool triggerPending = false;
        QPointer<display::Image> effect; ///< The one that the finger holds.
        QPointer<display::Mask> mask;
        display::TweenHandle growth;
        QPointer<display::DropShadowFilter> shadow;
        display::TweenHandle shadowTween;
    };

    struct Ripple {
        display::Image* effect;
        display::Mask* mask;
    };

    Feedback& feedbackOf(const ui::Control& control) { return _feedback.at(&control); }

    virtual void onTouchBegan(ui::Control&, QPointF) { }
    virtual void onTouchMoved(ui::Control&, QPointF) { }
    virtual void onTouchEnded(ui::Control& control, QPointF location);

    /// A scroller has taken the touch over, or the control was disabled under the finger.
    virtual void onTouchCancelled(ui::Control&) { }
    virtual void onStateChanged(ui::Control&) { }

    /// For effects that last while the finger is on the control: leaving cancels, coming back begins anew.
    void followFinger(ui::Control& control, QPointF location);

    virtual BaseRadialEffectPool& effectPool() const { return RadialEffectPool::getInstance(); }
    virtual std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& control) const;

    /// A masked effect at scale 0, between the control's skin and its content.
    Ripple addRipple(ui::Control& control, QPointF center);
    void recycleObjects(Ripple ripple);

    /// Fades the ripple out and recycles it, with `growth` stopped.
    void fadeOut(Ripple ripple, display::TweenHandle growth);

    static constexpr display::Seconds FADE_DURATION{0.7};

private:
    void onTouch(ui::Control& control, const ui::Touch& touch);

    std::unordered_map<const ui::Control*, Feedback> _feedback;
};

} // namespace tavolin
