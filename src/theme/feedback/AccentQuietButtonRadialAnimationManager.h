#pragma once

#include "theme/feedback/QuietButtonRadialAnimationManager.h"

namespace tavolin {

/// A quiet button's ripple in the accent colour.
class AccentQuietButtonRadialAnimationManager
    : public Singleton<AccentQuietButtonRadialAnimationManager, QuietButtonRadialAnimationManager> {
protected:
    BaseRadialEffectPool& effectPool() const override { return AccentRadialEffectPool::getInstance(); }
};

} // namespace tavolin
