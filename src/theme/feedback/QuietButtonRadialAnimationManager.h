#pragma once

#include "theme/feedback/BaseRadialAnimationManager.h"

namespace tavolin {

/// The ripple of buttons that have no skin until they are pressed, and so cast no shadow.
class QuietButtonRadialAnimationManager
    : public Singleton<QuietButtonRadialAnimationManager, BaseRadialAnimationManager> {
protected:
    std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& control) const override
    {
        return MaskPool::pop({1, 1.5, control.width() - 2, control.height() - 2});
    }
};

} // namespace tavolin
