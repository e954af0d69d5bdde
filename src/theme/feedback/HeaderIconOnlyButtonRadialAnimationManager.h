#pragma once

#include "theme/feedback/QuietButtonRadialAnimationManager.h"

namespace tavolin {

/// The feedback of icon-only buttons: a disc that grows and drifts to the centre while the finger is held,
/// and fades when it lifts or slides off. A quick tap shows none.
class HeaderIconOnlyButtonRadialAnimationManager
    : public Singleton<HeaderIconOnlyButtonRadialAnimationManager, QuietButtonRadialAnimationManager> {
protected:
    void onTouchBegan(ui::Control& control, QPointF location) override;
    void onTouchMoved(ui::Control& control, QPointF location) override { followFinger(control, location); }
    void onTouchEnded(ui::Control& control, QPointF) override { onTouchCancelled(control); }
    void onTouchCancelled(ui::Control& control) override;

    BaseRadialEffectPool& effectPool() const override { return LightRadialEffectPool::getInstance(); }
    std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& control) const override;
};

} // namespace tavolin
