#pragma once

#include "ui/layouts/Layout.h"

namespace ui {

/// Places each item by the anchors of its layout data. An item without anchors stands at the top left.
class AnchorLayout : public Layout {
public:
    QSizeF measure(Items items, Length width) const override;
    QSizeF measureLeast(Items items, Length width) const override;
    void arrange(Items items, const QRectF& area) const override;
};

} // namespace ui
