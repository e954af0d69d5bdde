/*
 * Keeps a list of its items and hands those that take part to the layout, for measuring and for
 * arranging. Items are held by guarded pointers, so one disposed of turns null, is skipped by
 * `items()` and is swept out at the next `addItem`. Without a layout the items stay where they are
 * and the group reaches to their furthest edges.
 */
#include "ui/controls/LayoutGroup.h"

namespace ui {

LayoutGroup::LayoutGroup(std::shared_ptr<Layout> layout)
{
    if (layout)
        LayoutGroup::setLayout(std::move(layout));
}

void LayoutGroup::setLayout(std::shared_ptr<Layout> layout)
{
    const std::shared_ptr<Layout> old = *_layout;
    if (!_layout.set(std::move(layout)))
        return;
    // The old layout may be shared and live on, and would otherwise keep invalidating this group.
    if (old)
        old->disconnect(this);
    if (*_layout)
        connect(_layout->get(), &Layout::changed, this, &LayoutGroup::invalidate);
    invalidate();
}

std::vector<DisplayObject*> LayoutGroup::items() const
{
    std::vector<DisplayObject*> included;
    for (DisplayObject* item : _items) {
        if (item && item->parentItem() == this && item->includeInLayout())
            included.push_back(item);
    }
    return included;
}

void LayoutGroup::addItem(std::unique_ptr<DisplayObject> item)
{
    std::erase(_items, nullptr);
    _items.emplace_back(attach(std::move(item)));
}

QSizeF LayoutGroup::measureContent(Length width)
{
    if (currentLayout())
        return currentLayout()->measure(items(), width);

    QSizeF size(0, 0);
    for (DisplayObject* item : items())
        size = size.expandedTo(QSizeF(item->x(), item->y()) + item->preferredSize());
    return size;
}

void LayoutGroup::layoutContent(const QRectF& area)
{
    if (currentLayout())
        currentLayout()->arrange(items(), area);
}

} // namespace ui
