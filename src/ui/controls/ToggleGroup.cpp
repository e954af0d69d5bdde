/*
 * Keeps one of its toggles selected by listening to their `changed` signals. An item that turns
 * on, by a tap or from code, takes over through `select`, and the selected item is turned back on
 * when it is switched off.
 */
#include "ui/controls/ToggleGroup.h"

namespace ui {

void ToggleGroup::addItem(ToggleButton* item)
{
    if (_items.contains(item))
        return;
    _items << item;
    connect(item, &ToggleButton::changed, this, [this, item] { onItemChanged(item); });
    connect(item, &QObject::destroyed, this, [this, item] { forget(item); });
    if (!_selected || item->isSelected())
        select(item);
}

int ToggleGroup::selectedIndex() const
{
    return static_cast<int>(_items.indexOf(_selected));
}

void ToggleGroup::setSelectedIndex(int index)
{
    if (ToggleButton* item = _items.value(index))
        select(item);
}

void ToggleGroup::select(ToggleButton* item)
{
    // Stored before the old item is turned off: its `changed` comes back to `onItemChanged`, which
    // would turn it on again if it still were the selected one.
    ToggleButton* previous = std::exchange(_selected, item);
    if (previous == item)
        return;
    if (previous)
        previous->setSelected(false);
    item->setSelected(true);
    emit changed();
}

void ToggleGroup::onItemChanged(ToggleButton* item)
{
    if (item->isSelected())
        select(item);
    else if (item == _selected)
        item->setSelected(true);
}

// No other item takes over: items go when their screen does, which must hear of no change then.
void ToggleGroup::forget(ToggleButton* item)
{
    _items.removeOne(item);
    if (item == _selected)
        _selected = nullptr;
}

} // namespace ui
