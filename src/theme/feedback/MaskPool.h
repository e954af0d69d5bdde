/*
 * Lends out rectangular masks from one shared pool.
 */
#pragma once

#include "display/Mask.h"
#include "theme/feedback/Pool.h"

namespace tavolin {

/// The rectangular masks of ripples.
class MaskPool {
public:
    MaskPool() = delete;

    static std::unique_ptr<display::Mask> pop(const QRectF& bounds)
    {
        // A reused mask still has the bounds of its last ripple, so they are set on every pop.
        auto mask = mPool.pop();
        mask->place(bounds);
        return mask;
    }

    static void push(display::Mask* mask) { mPool.push(mask); }
    static void dispose() { mPool.clear(); }

private:
    static inline Pool<display::Mask> mPool;
};

} // namespace tavolin
