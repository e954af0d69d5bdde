#pragma once

#include "ui/lists/ItemCollection.h"

#include <QList>

#include <functional>

namespace ui {

/// The items of a list, as the records that its screen knows. The list follows every change.
template <typename Item>
class ListCollection : public ItemCollection {
public:
    using Filter = std::function<bool(const Item&)>;

    int size() const override { return int(_items.size()); }
    const Item& at(int index) const { return _items.at(index); }

    /// Filtered out or not.
    const QList<Item>& all() const { return _items; }

    /// Clears the list's selection and takes it back to its top. The filter stays.
    void replace(QList<Item> items)
    {
        _items = std::move(items);
        noteReplaced();
    }

    void append(const Item& item) { appendAll({item}); }

    void appendAll(const QList<Item>& items)
    {
        const int firstIndex = size();
        _items.append(items);
        noteAppended(firstIndex);
    }

    void removeAt(int index)
    {
        if (!hasIndex(index))
            return;
        _items.removeAt(index);
        noteRemoved(index);
    }

    /// Lets `edit` change one item, and has its row drawn again.
    void update(int index, const std::function<void(Item&)>& edit)
    {
        if (!hasIndex(index))
            return;
        edit(_items[index]);
        noteUpdated(index);
    }

    /// Only items that pass get a row, those appended later included. An empty filter passes all.
    void setFilter(Filter filter)
    {
        _filter = std::move(filter);
        noteFilterChanged();
    }

protected:
    bool hasFilter() const override { return bool(_filter); }
    bool passes(int index) const override { return _filter(at(index)); }

private:
    QList<Item> _items;
    Filter _filter;
};

} // namespace ui
