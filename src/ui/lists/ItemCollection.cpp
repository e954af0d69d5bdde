/*
 * Translates between item indices and rows through an ascending list of the indices that pass the
 * filter, or one to one while there is no filter. The note methods expect the items or the filter
 * to have changed already; they bring that list up to date and only then emit, so a slot sees the
 * new rows.
 */
#include "ui/lists/ItemCollection.h"

#include <algorithm>

namespace ui {

int ItemCollection::rowCount() const
{
    return _passing ? int(_passing->size()) : size();
}

int ItemCollection::indexOfRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return NO_ITEM;
    return _passing ? (*_passing)[row] : row;
}

int ItemCollection::rowOfIndex(int index) const
{
    if (!_passing)
        return hasIndex(index) ? index : NO_ITEM;
    const auto found = std::ranges::lower_bound(*_passing, index);
    return found != _passing->end() && *found == index ? int(found - _passing->begin()) : NO_ITEM;
}

void ItemCollection::noteReplaced()
{
    refilter();
    emit replaced();
}

void ItemCollection::noteFilterChanged()
{
    if (!_passing && !hasFilter())
        return;
    refilter();
    emit filtered();
}

void ItemCollection::noteAppended(int firstIndex)
{
    if (_passing)
        filterFrom(firstIndex);
    emit appended();
}

void ItemCollection::noteRemoved(int index)
{
    // Looked up before refiltering, while the old list still holds the index: with 1 and 3
    // passing, removing 3 reports row 1. Unfiltered, rowOfIndex() would reject a removed last
    // item, as size() has already shrunk.
    const int row = _passing ? rowOfIndex(index) : index;
    refilter();
    emit removed(index, row);
}

void ItemCollection::noteUpdated(int index)
{
    // An edit that makes the item pass or fail moves the rows below it, so it counts as a filter
    // change.
    if (_passing && passes(index) != (rowOfIndex(index) != NO_ITEM))
        noteFilterChanged();
    else
        emit updated(index);
}

void ItemCollection::filterFrom(int firstIndex)
{
    for (int index = firstIndex; index < size(); ++index) {
        if (passes(index))
            _passing->push_back(index);
    }
}

void ItemCollection::refilter()
{
    _passing.reset();
    if (!hasFilter())
        return;
    _passing.emplace();
    filterFrom(0);
}

} // namespace ui
