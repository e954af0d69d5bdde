#pragma once

#include "display/Image.h"
#include "theme/feedback/Pool.h"

namespace tavolin {

/// The ripple images of one texture.
class BaseRadialEffectPool {
public:
    virtual ~BaseRadialEffectPool() = default;

    /// At scale 0 and alpha 1.
    std::unique_ptr<display::Image> pop()
    {
        auto effect = mPool.pop(getRadialEffectTexture());
        effect->setScale(0);
        effect->setOpacity(1);
        return effect;
    }

    void push(display::Image* effect) { mPool.push(effect); }

protected:
    virtual display::Texture getRadialEffectTexture() const = 0;

private:
    Pool<display::Image> mPool;
};

} // namespace tavolin
