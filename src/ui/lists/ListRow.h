#pragma once

#include "ui/controls/Control.h"
#include "ui/lists/ItemCollection.h"

namespace ui {

class List;

/// What makes a control a row of a list. A row shows one item after another, so whatever one item sets on
/// it, the next must set or clear.
class ListRow {
public:
    virtual ~ListRow() = default;

    virtual Control& control() = 0;
    virtual void setSelected(bool selected) = 0;

    /// Null for a row that stands alone.
    List* owner() const { return _owner; }

    /// Of the item shown, among all items of the list.
    int index() const { return _index; }

protected:
    void reportTap();

private:
    friend class List;

    List* _owner = nullptr;
    int _index = NO_ITEM;
};

} // namespace ui
