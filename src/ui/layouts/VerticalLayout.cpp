/*
 * Stacks items in a column, settling widths first, since heights may follow from them, and then
 * sharing the height that is left among items with a percentage. Measuring, least measuring and
 * placing differ in the height they pass to `sizes`: none, 0 or that of the area.
 */
#include "ui/layouts/VerticalLayout.h"

namespace ui {

namespace {

QSizeF sizeInColumn(DisplayObject& item, qreal width, HorizontalAlign align)
{
    if (align == HorizontalAlign::Justify)
        return item.preferredSize(width);
    if (const Length percent = item.layoutData().percentWidth)
        return item.preferredSize(width * *percent / 100);
    const QSizeF size = item.preferredSize();
    // An item wider than the column is measured again at the column's width, unless its width was
    // set explicitly. The small margin keeps rounding from setting this off.
    return size.width() > width + 0.01 && !item.explicitWidth() ? item.preferredSize(width) : size;
}

} // namespace

std::vector<QSizeF> VerticalLayout::sizes(Items items, Length width, Length height) const
{
    const QMarginsF& padding = options().padding;
    std::vector<QSizeF> sizes;
    std::vector<qreal> heights;
    for (DisplayObject* item : items) {
        sizes.push_back(
            width ? sizeInColumn(*item, *width - padding.left() - padding.right(), options().horizontalAlign)
                  : item->preferredSize());
        heights.push_back(sizes.back().height());
    }
    // Without a height, items with a percentage keep the height they measured.
    if (height)
        share(items, &LayoutData::percentHeight,
              *height - padding.top() - padding.bottom() - totalGap(items.size()), heights);
    // A share never falls below the item's minimum height, so the column may grow taller than the
    // area.
    for (size_t i = 0; i < items.size(); ++i)
        sizes[i].setHeight(
            std::max(heights[i], items[i]->layoutData().percentHeight ? items[i]->minHeight() : 0));
    return sizes;
}

QSizeF VerticalLayout::total(const std::vector<QSizeF>& sizes) const
{
    QSizeF total(0, totalGap(sizes.size()));
    for (const QSizeF size : sizes)
        total = {std::max(total.width(), size.width()), total.height() + size.height()};
    return total.grownBy(options().padding);
}

QSizeF VerticalLayout::measure(Items items, Length width) const
{
    return total(sizes(items, width, {}));
}

QSizeF VerticalLayout::measureLeast(Items items, Length width) const
{
    // A height of 0 still counts as given: it leaves no room to share, so items with a percentage
    // shrink to their minimum height while the others keep theirs.
    return total(sizes(items, width, 0));
}

void VerticalLayout::arrange(Items items, const QRectF& area) const
{
    const std::vector<QSizeF> itemSizes = sizes(items, area.width(), area.height());
    const QRectF inner = area - options().padding;
    // The total already includes the gaps and the padding, so it is taken from the whole area and
    // not from the inner one.
    const qreal spare = std::max<qreal>(0, area.height() - total(itemSizes).height());

    qreal y = inner.top() + alignedOffset(options().verticalAlign, spare);
    for (size_t i = 0; i < items.size(); ++i) {
        const qreal x =
            inner.left() + alignedOffset(options().horizontalAlign, inner.width() - itemSizes[i].width());
        items[i]->place({{x, y}, itemSizes[i]});
        y += itemSizes[i].height() + gapAfter(i, items.size());
    }
}

} // namespace ui
