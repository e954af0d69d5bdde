#pragma once

#include "theme/feedback/BaseRadialEffectPool.h"
#include "theme/feedback/Singleton.h"

namespace tavolin {

/// The one pool of its kind, with a texture of its own that the theme sets.
template <typename Kind>
class SingleRadialEffectPool : public Singleton<Kind, BaseRadialEffectPool> {
public:
    static inline display::Texture mRadialEffectTexture;

protected:
    display::Texture getRadialEffectTexture() const override { return mRadialEffectTexture; }
};

/// For raised and header-quiet buttons.
class RadialEffectPool : public SingleRadialEffectPool<RadialEffectPool> { };

/// For icon-only buttons, list rows and tabs.
class LightRadialEffectPool : public SingleRadialEffectPool<LightRadialEffectPool> { };

/// For quiet buttons and those of alerts.
class PrimaryRadialEffectPool : public SingleRadialEffectPool<PrimaryRadialEffectPool> { };

/// For accent-quiet buttons and those of steppers.
class AccentRadialEffectPool : public SingleRadialEffectPool<AccentRadialEffectPool> { };

} // namespace tavolin
