#pragma once

#include "ui/Types.h"

#include <span>

namespace ui {

/// A rule that places a container's items.
class Layout : public QObject {
    Q_OBJECT
public:
    using Items = std::span<DisplayObject* const>;

    /// The room that the items need, in `width` when that is given.
    virtual QSizeF measure(Items items, Length width) const = 0;

    /// As `measure`, counting an item that stretches to the container's height at its least.
    virtual QSizeF measureLeast(Items items, Length width) const { return measure(items, width); }

    virtual void arrange(Items items, const QRectF& area) const = 0;

signals:
    void changed();
};

} // namespace ui
