#pragma once

#include "display/TweenEngine.h"
#include "ui/Types.h"

namespace ui {

/// How one screen gives way to the next.
struct Transition {
    enum class Kind {
        Slide, ///< Both screens move.
        Cover, ///< The new screen moves in over the old one.
        Reveal, ///< The old screen moves off the new one.
    };

    Kind kind = Kind::Slide;
    Side towards = Side::Left;
    display::Seconds duration{0.5};
};

/// The move that takes something of this size just out of its own place, past the given side.
constexpr QPointF offsetTowards(Side side, QSizeF size)
{
    const qreal sign = side == Side::Left || side == Side::Top ? -1 : 1;
    return sign
        * (side == Side::Left || side == Side::Right ? QPointF(size.width(), 0) : QPointF(0, size.height()));
}

} // namespace ui
