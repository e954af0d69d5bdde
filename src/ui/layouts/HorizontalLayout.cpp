/*
 * Lays items in a row in two steps: `sizes` settles the widths and then the heights that follow
 * from them, and `arrange` places the results from left to right. Measuring uses the same sizes
 * without a height, so that heights stay natural.
 */
#include "ui/layouts/HorizontalLayout.h"

namespace ui {

std::vector<QSizeF> HorizontalLayout::sizes(Items items, Length width, Length height) const
{
    const QMarginsF& padding = options().padding;
    // Without a given width there is nothing to share, and items with a percentage count at their
    // preferred width.
    const auto isShared = [&](const DisplayObject* item) { return width && item->layoutData().percentWidth; };
    std::vector<qreal> widths;
    // The 0 only holds the place: `share` overwrites it and does not subtract it from the room.
    for (DisplayObject* item : items)
        widths.push_back(isShared(item) ? 0 : item->preferredSize().width());
    if (width)
        share(items, &LayoutData::percentWidth,
              *width - padding.left() - padding.right() - totalGap(items.size()), widths);

    std::vector<QSizeF> sizes;
    for (size_t i = 0; i < items.size(); ++i) {
        // Measured again at the shared width, because the height may depend on it.
        QSizeF size = items[i]->preferredSize(isShared(items[i]) ? widths[i] : Length());
        const Length percent =
            options().verticalAlign == VerticalAlign::Justify ? 100 : items[i]->layoutData().percentHeight;
        // Justify stands for 100 percent and overrides the item's own. A height of 100 with
        // paddings of 10 makes 50 percent 40.
        if (height && percent)
            size.setHeight((*height - padding.top() - padding.bottom()) * *percent / 100);
        sizes.push_back(size);
    }
    return sizes;
}

QSizeF HorizontalLayout::measure(Items items, Length width) const
{
    QSizeF total(totalGap(items.size()), 0);
    for (const QSizeF size : sizes(items, width, {}))
        total = {total.width() + size.width(), std::max(total.height(), size.height())};
    return total.grownBy(options().padding);
}

void HorizontalLayout::arrange(Items items, const QRectF& area) const
{
    const std::vector<QSizeF> itemSizes = sizes(items, area.width(), area.height());
    const QRectF inner = area - options().padding;
    qreal spare = inner.width() - totalGap(items.size());
    for (const QSizeF size : itemSizes)
        spare -= size.width();

    // Kept from going below 0, so that a row too wide for the area is not shifted by a negative
    // offset.
    qreal x = inner.left() + alignedOffset(options().horizontalAlign, std::max<qreal>(0, spare));
    for (size_t i = 0; i < items.size(); ++i) {
        const qreal y =
            inner.top() + alignedOffset(options().verticalAlign, inner.height() - itemSizes[i].height());
        items[i]->place({{x, y}, itemSizes[i]});
        x += itemSizes[i].width() + gapAfter(i, items.size());
    }
}

} // namespace ui
