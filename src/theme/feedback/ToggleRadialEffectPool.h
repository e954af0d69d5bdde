#pragma once

#include "display/Image.h"
#include "theme/feedback/Pool.h"

namespace tavolin {

/// The halos of toggles that are on and of those that are off.
class ToggleRadialEffectPool {
public:
    ToggleRadialEffectPool() = delete;

    static inline display::Texture mRadialEffectOnTexture;
    static inline display::Texture mRadialEffectOffTexture;

    /// At alpha 0; the scale is the caller's to set.
    static std::unique_ptr<display::Image> pop(bool isSelected)
    {
        auto halo = isSelected ? mOnTexturesPool.pop(mRadialEffectOnTexture)
                               : mOffTexturesPool.pop(mRadialEffectOffTexture);
        halo->setOpacity(0);
        return halo;
    }

    /// A halo that has outlived its theme is disposed of instead.
    static void push(display::Image* halo)
    {
        if (halo->texture() == mRadialEffectOnTexture)
            mOnTexturesPool.push(halo);
        else if (halo->texture() == mRadialEffectOffTexture)
            mOffTexturesPool.push(halo);
        else
            halo->dispose();
    }

    static void dispose()
    {
        mOnTexturesPool.clear();
        mOffTexturesPool.clear();
    }

private:
    static inline Pool<display::Image> mOnTexturesPool;
    static inline Pool<display::Image> mOffTexturesPool;
};

} // namespace tavolin
