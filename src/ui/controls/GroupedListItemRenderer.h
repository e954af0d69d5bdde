#pragma once

#include "ui/controls/ItemRenderer.h"

namespace ui {

/// The row of a grouped list's item: a default row that a theme can tell from those of other lists.
class GroupedListItemRenderer : public ItemRenderer {
    Q_OBJECT
};

} // namespace ui
