#pragma once

#include "display/TweenEngine.h"
#include "theme/feedback/ToggleRadialEffectPool.h"

#include <cmath>

namespace tavolin {

struct HaloLook {
    qreal scale;
    qreal alpha;
};

/// Takes a halo from how it looks now to `target`. One that has faded out goes back to its pool.
inline display::TweenHandle tweenHalo(display::Image* halo, HaloLook target, display::Seconds duration)
{
    const auto update = [halo, target, from = HaloLook{halo->scale(), halo->opacity()}](qreal progress) {
        halo->setScale(std::lerp(from.scale, target.scale, progress));
        halo->setOpacity(std::lerp(from.alpha, target.alpha, progress));
    };
    const auto recycle = [halo, target] {
        if (target.alpha == 0)
            ToggleRadialEffectPool::push(halo);
    };
    return display::animate(
        halo, {.duration = duration, .ease = display::Ease::Out, .onUpdate = update, .onComplete = recycle});
}

} // namespace tavolin
