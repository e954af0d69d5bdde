#pragma once

#include "theme/feedback/ButtonRadialAnimationManager.h"

namespace tavolin {

/// A raised button's feedback, within the disc of a call-to-action button.
class ActionButtonRadialAnimationManager
    : public Singleton<ActionButtonRadialAnimationManager, ButtonRadialAnimationManager> {
protected:
    std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& control) const override
    {
        auto mask = display::Mask::circle((control.width() - 2) / 2);
        mask->setX(1);
        return mask;
    }
};

} // namespace tavolin
