#pragma once

#include "theme/feedback/QuietButtonRadialAnimationManager.h"

namespace tavolin {

/// The light ripple of quiet buttons and of the buttons of alerts.
class PrimaryQuietButtonRadialAnimationManager
    : public Singleton<PrimaryQuietButtonRadialAnimationManager, QuietButtonRadialAnimationManager> {
protected:
    BaseRadialEffectPool& effectPool() const override { return PrimaryRadialEffectPool::getInstance(); }
};

} // namespace tavolin
