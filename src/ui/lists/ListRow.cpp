/*
 * Passes a tap, with the shown item's index, to the owning list, if any.
 */
#include "ui/lists/ListRow.h"

#include "ui/controls/List.h"

namespace ui {

void ListRow::reportTap()
{
    if (_owner)
        _owner->onRowTapped(_index);
}

} // namespace ui
