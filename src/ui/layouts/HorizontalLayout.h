/*
 * Declares the row layout, whose measuring and placing both rest on one private calculation of
 * sizes.
 */
#pragma once

#include "ui/layouts/LinearLayout.h"

namespace ui {

/// Items side by side.
class HorizontalLayout : public LinearLayout {
public:
    using LinearLayout::LinearLayout;

    QSizeF measure(Items items, Length width) const override;
    void arrange(Items items, const QRectF& area) const override;

private:
    std::vector<QSizeF> sizes(Items items, Length width, Length height) const;
};

} // namespace ui
