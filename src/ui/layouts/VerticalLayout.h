#pragma once

#include "ui/layouts/LinearLayout.h"

namespace ui {

/// Items one below the other. One without an explicit width is never wider than the column.
class VerticalLayout : public LinearLayout {
public:
    using LinearLayout::LinearLayout;

    QSizeF measure(Items items, Length width) const override;
    QSizeF measureLeast(Items items, Length width) const override;
    void arrange(Items items, const QRectF& area) const override;

private:
    std::vector<QSizeF> sizes(Items items, Length width, Length height) const;
    QSizeF total(const std::vector<QSizeF>& sizes) const;
};

} // namespace ui
