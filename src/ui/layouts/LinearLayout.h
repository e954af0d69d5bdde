#pragma once

#include "ui/layouts/Layout.h"

#include <QMarginsF>

namespace ui {

/// What rows and columns share. Along the line, items with a percentage share what the others leave.
class LinearLayout : public Layout {
public:
    struct Options {
        qreal gap = 0;
        Length firstGap; ///< Between the first two items, in place of the gap.
        Length lastGap; ///< Between the last two.
        QMarginsF padding;
        HorizontalAlign horizontalAlign = HorizontalAlign::Left;
        VerticalAlign verticalAlign = VerticalAlign::Top;
        bool variableItemDimensions = false; ///< For lists: rows need not all be as tall as the typical one.
    };

    LinearLayout() = default;
    explicit LinearLayout(const Options& options);

    const Options& options() const { return _options; }
    void setOptions(const Options& options);

protected:
    qreal gapAfter(size_t index, size_t count) const;
    qreal totalGap(size_t count) const;

    /// Divides `room` among the items that have the percentage, leaving the other lengths as they are.
    static void share(Items items, Length LayoutData::*percent, qreal room, std::vector<qreal>& lengths);

private:
    Options _options;
};

} // namespace ui
