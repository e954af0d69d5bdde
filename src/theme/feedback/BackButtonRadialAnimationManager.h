/*
 * Clips a raised button's ripple to a left-pointing arrow, sized from the control each time a mask
 * is asked for.
 */
#pragma once

#include "theme/feedback/ButtonRadialAnimationManager.h"

namespace tavolin {

/// A raised button's feedback, within an arrow that points left.
class BackButtonRadialAnimationManager
    : public Singleton<BackButtonRadialAnimationManager, ButtonRadialAnimationManager> {
protected:
    std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& control) const override
    {
        const qreal right = control.width() - 3.5;
        const qreal bottom = control.height() - 4;
        const QPolygonF arrow{{0, 17}, {17.5, 0}, {right, 0}, {right, bottom}, {17.5, bottom}};
        // After the shift the tip is at (1.5, 18) and the shoulder at x 19; a control 100 wide
        // ends at 98.
        return std::make_unique<display::Mask>(arrow.translated(1.5, 1));
    }
};

} // namespace tavolin
