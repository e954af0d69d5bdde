#pragma once

#include "theme/feedback/BaseRadialAnimationManager.h"

namespace tavolin {

/// The feedback of raised buttons: the ripple, and a shadow that grows while the button is down.
class ButtonRadialAnimationManager
    : public Singleton<ButtonRadialAnimationManager, BaseRadialAnimationManager> {
protected:
    void onStateChanged(ui::Control& control) override;
    std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& control) const override;

private:
    void showShadow(ui::Control& control);
    void hideShadow(ui::Control& control);
    static void tweenShadow(Feedback& feedback, qreal strength, display::Tween tween);
};

} // namespace tavolin
