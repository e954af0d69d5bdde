#pragma once

#include <QtGlobal>

#include <optional>

namespace display {

class DisplayObject;

/// A length in points that need not be given.
using Length = std::optional<qreal>;

/// What an object asks of the layout that places it. Every layout reads the percentages (0 to 100);
/// only an anchor layout reads the rest.
struct LayoutData {
    Length percentWidth;
    Length percentHeight;

    /// Distances from the container's edges and centre.
    Length top;
    Length right;
    Length bottom;
    Length left;
    Length horizontalCenter;
    Length verticalCenter;

    /// Siblings whose facing edge takes the place of the container's for `top` and `bottom`.
    const DisplayObject* below = nullptr;
    const DisplayObject* above = nullptr;

    static LayoutData fill(qreal inset = 0)
    {
        return {.top = inset, .right = inset, .bottom = inset, .left = inset};
    }

    bool operator==(const LayoutData&) const = default;
};

} // namespace display
