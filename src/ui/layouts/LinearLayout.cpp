/*
 * Holds the options of rows and columns and does their sums along the line: the gaps between items
 * and the shares of those with a percentage.
 */
#include "ui/layouts/LinearLayout.h"

namespace ui {

LinearLayout::LinearLayout(const Options& options)
    : _options(options)
{
}

void LinearLayout::setOptions(const Options& options)
{
    _options = options;
    emit changed();
}

qreal LinearLayout::gapAfter(size_t index, size_t count) const
{
    // Between two items the only gap is both first and last, and the first wins.
    if (index == 0 && _options.firstGap)
        return *_options.firstGap;
    if (index + 2 == count && _options.lastGap)
        return *_options.lastGap;
    return _options.gap;
}

qreal LinearLayout::totalGap(size_t count) const
{
    qreal total = 0;
    for (size_t index = 0; index + 1 < count; ++index)
        total += gapAfter(index, count);
    return total;
}

void LinearLayout::share(Items items, Length LayoutData::*percent, qreal room, std::vector<qreal>& lengths)
{
    qreal claimed = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (const Length part = items[i]->layoutData().*percent)
            claimed += *part;
        else
            room -= lengths[i];
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // Percentages that exceed 100 together are scaled down: in a room of 200, 50 and 25 get
        // 100 and 50, while 150 and 50 get 150 and 50.
        if (const Length part = items[i]->layoutData().*percent)
            lengths[i] = std::max<qreal>(0, room) * *part / std::max<qreal>(100, claimed);
    }
}

} // namespace ui
