#pragma once

#include "theme/feedback/BaseRadialAnimationManager.h"

namespace tavolin {

/// A light ripple over the whole of a list's row.
class ListItemRadialAnimationManager
    : public Singleton<ListItemRadialAnimationManager, BaseRadialAnimationManager> {
protected:
    BaseRadialEffectPool& effectPool() const override { return LightRadialEffectPool::getInstance(); }
};

} // namespace tavolin
