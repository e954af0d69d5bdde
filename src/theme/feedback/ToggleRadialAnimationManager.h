#pragma once

#include "theme/feedback/BaseRadialAnimationManager.h"
#include "theme/feedback/Singleton.h"

namespace tavolin {

/// The feedback of toggles: a halo behind the box of a check box or radio button, or behind the thumb of a
/// switch, for as long as the finger is on the control.
class ToggleRadialAnimationManager
    : public Singleton<ToggleRadialAnimationManager, BaseRadialAnimationManager> {
protected:
    void onTouchBegan(ui::Control& control, QPointF location) override;
    void onTouchMoved(ui::Control& control, QPointF location) override { followFinger(control, location); }
    void onTouchEnded(ui::Control& control, QPointF) override { onTouchCancelled(control); }
    void onTouchCancelled(ui::Control& control) override;
};

} // namespace tavolin
