#pragma once

#include "ui/controls/LayoutGroup.h"

namespace tavolin {

/// One row of a card form: a caption above "(Optional)" and, after them, whatever is added.
class OptionalRow : public ui::LayoutGroup {
    Q_OBJECT
public:
    /// The caption is shown with ": " after it, and takes the room that the row's control leaves.
    explicit OptionalRow(const QString& caption, ui::VerticalAlign align = ui::VerticalAlign::Middle);
};

} // namespace tavolin
