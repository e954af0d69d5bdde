/*
 * Clips a raised button's ripple to a right-pointing arrow whose head keeps its length at any
 * width.
 */
#pragma once

#include "theme/feedback/ButtonRadialAnimationManager.h"

namespace tavolin {

/// A raised button's feedback, within an arrow that points right.
class ForwardButtonRadialAnimationManager
    : public Singleton<ForwardButtonRadialAnimationManager, ButtonRadialAnimationManager> {
protected:
    std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& control) const override
    {
        const qreal shoulder = control.width() - 19;
        const qreal bottom = control.height() - 4;
        const QPolygonF arrow{
            {0, 0}, {shoulder, 0}, {control.width() - 4, 17.5}, {shoulder, bottom}, {0, bottom}};
        // For a control 100 wide the shoulder lands at 81 + 1.5 = 82.5 and the tip at 96 + 1.5 =
        // 97.5.
        return std::make_unique<display::Mask>(arrow.translated(1.5, 1));
    }
};

} // namespace tavolin
