/*
 * Sizes and places items by their distances to the area's edges or to the siblings they stand
 * below or above. Placing an item first works out the bounds of those siblings by recursion, so
 * the order of the items does not matter. Measuring follows the same links and adds up heights
 * along them.
 */
#include "ui/layouts/AnchorLayout.h"

#include <algorithm>

namespace ui {

namespace {

// Whether items that stretch with the height count at their preferred size or at their minimum.
enum class Stretched { AsPreferred, AtTheirLeast };

DisplayObject* find(Layout::Items items, const DisplayObject* sibling)
{
    // An anchor that is null or not among the items gives null, and the area's edge then takes its
    // place.
    const auto item = std::ranges::find(items, sibling);
    return item != items.end() ? *item : nullptr;
}

QSizeF sizeIn(DisplayObject& item, Length width)
{
    const LayoutData& data = item.layoutData();
    // Distances on both sides fix the width and win over a percentage: 10 and 20 in a width of 300
    // leave 270.
    if (width && data.left && data.right)
        return item.preferredSize(*width - *data.left - *data.right);
    if (width && data.percentWidth)
        return item.preferredSize(*width * *data.percentWidth / 100);
    return item.preferredSize();
}

/// Where something of `length` starts between `from` and `to`.
qreal start(Length lead, Length trail, Length center, qreal from, qreal to, qreal length)
{
    if (lead)
        return from + *lead;
    if (trail)
        return to - *trail - length;
    // The centre distance shifts from the middle: a length of 20 between 0 and 100, with a
    // distance of 5, starts at 45.
    return center ? (from + to - length) / 2 + *center : from;
}

QRectF boundsOf(DisplayObject& item, Layout::Items items, const QRectF& area)
{
    const LayoutData& data = item.layoutData();
    // The links must not lead back to the item, directly or through others, as the recursion ends
    // only at an item without such siblings.
    DisplayObject* upper = find(items, data.below);
    DisplayObject* lower = find(items, data.above);
    const qreal top = upper ? boundsOf(*upper, items, area).bottom() : area.top();
    const qreal bottom = lower ? boundsOf(*lower, items, area).top() : area.bottom();

    QSizeF size;
    if (data.top && data.bottom && data.left && data.right)
        size.setWidth(area.width() - *data.left - *data.right); // Spares measuring what fills the area.
    else
        size = sizeIn(item, area.width());
    // Stretching fills the room between the siblings, while a percentage is taken of the whole
    // area.
    if (data.top && data.bottom)
        size.setHeight(bottom - top - *data.top - *data.bottom);
    else if (data.percentHeight)
        size.setHeight(area.height() * *data.percentHeight / 100);

    return {{start(data.left, data.right, data.horizontalCenter, area.left(), area.right(), size.width()),
             start(data.top, data.bottom, data.verticalCenter, top, bottom, size.height())},
            size};
}

/// The room that an item takes with its distances and the siblings that it leans on.
QSizeF extentOf(DisplayObject& item, Layout::Items items, Length width, Stretched stretched)
{
    const LayoutData& data = item.layoutData();
    const bool yields =
        stretched == Stretched::AtTheirLeast && ((data.top && data.bottom) || data.percentHeight);
    QSizeF size = yields ? QSizeF(item.minWidth(), item.minHeight()) : sizeIn(item, width);
    size += QSizeF(data.left.value_or(0) + data.right.value_or(0),
                   data.top.value_or(0) + data.bottom.value_or(0));
    // Siblings add only their height, since their width counts when their own turn comes. An item
    // of 30 with a top distance of 5, below one of 40, needs 75.
    for (const DisplayObject* anchor : {data.below, data.above}) {
        if (DisplayObject* sibling = find(items, anchor))
            size.rheight() += extentOf(*sibling, items, width, stretched).height();
    }
    return size;
}

QSizeF extentOfAll(Layout::Items items, Length width, Stretched stretched)
{
    // The largest extent and not the sum, as items that are not linked may share the same room.
    QSizeF size(0, 0);
    for (DisplayObject* item : items)
        size = size.expandedTo(extentOf(*item, items, width, stretched));
    return size;
}

} // namespace

QSizeF AnchorLayout::measure(Items items, Length width) const
{
    return extentOfAll(items, width, Stretched::AsPreferred);
}

QSizeF AnchorLayout::measureLeast(Items items, Length width) const
{
    return extentOfAll(items, width, Stretched::AtTheirLeast);
}

void AnchorLayout::arrange(Items items, const QRectF& area) const
{
    for (DisplayObject* item : items)
        item->place(boundsOf(*item, items, area));
}

} // namespace ui
