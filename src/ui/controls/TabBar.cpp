#include "ui/controls/TabBar.h"

namespace ui {

void TabBar::addTab(const QString& label, const Texture& icon)
{
    _items.append({label, icon});
    setSelectedIndex(_selectedIndex);
}

// Marks the bar even when the index stays, since a tap on the selected tab has just deselected it.
void TabBar::setSelectedIndex(int index)
{
    invalidate();
    index = std::min(std::max(index, 0), static_cast<int>(_items.size()) - 1);
    if (std::exchange(_selectedIndex, index) != index)
        emit changed();
}

void TabBar::commit()
{
    _row.setOptions({.gap = *_gap, .verticalAlign = VerticalAlign::Justify});
    for (int index = 0; index < _items.size(); ++index) {
        if (index == _tabs.size())
            makeTab(index);
        _tabs[index]->setSelected(index == _selectedIndex);
        _tabs[index]->setLayoutData({.percentWidth = *_distributeTabSizes ? Length(100) : Length()});
    }
}

void TabBar::makeTab(int index)
{
    ToggleButton* tab = attach((*_tabFactory)());
    tab->addStyleName(*_tabStyleName);
    tab->setLabel(_items[index].label);
    if (_items[index].icon)
        tab->setIcon(_items[index].icon);
    connect(tab, &Button::triggered, this, [this, index] { setSelectedIndex(index); });
    _tabs << tab;
}

QSizeF TabBar::measureContent(Length width)
{
    QSizeF size = _row.measure(tabs(), width);
    if (!*_distributeTabSizes || width)
        return size;
    for (ToggleButton* tab : _tabs)
        size.setWidth(std::max(size.width(), (tab->preferredSize().width() + *_gap) * _tabs.size() - *_gap));
    return size;
}

void TabBar::layoutContent(const QRectF& area)
{
    _row.arrange(tabs(), area);
    emit tabsPlaced();
}

} // namespace ui
