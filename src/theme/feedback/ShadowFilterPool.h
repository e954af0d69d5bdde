#pragma once

#include "display/DropShadowFilter.h"
#include "theme/feedback/Pool.h"

namespace tavolin {

/// The shadows of pressed buttons.
class ShadowFilterPool {
public:
    ShadowFilterPool() = delete;

    /// With no blur and no distance.
    static std::unique_ptr<display::DropShadowFilter> pop()
    {
        auto filter = mPool.pop();
        filter->setBlur(0);
        filter->setDistance(0);
        return filter;
    }

    static void push(display::DropShadowFilter* filter) { mPool.push(filter); }
    static void dispose() { mPool.clear(); }

private:
    static inline Pool<display::DropShadowFilter> mPool;
};

} // namespace tavolin
