#pragma once

#include "ui/layouts/VerticalLayout.h"
#include "utils/LayoutBuilder.h"

namespace tavolin {

/// Sets up a column in one chained expression.
class VerticalLayoutBuilder : public LayoutBuilder<VerticalLayoutBuilder, ui::VerticalLayout> {
public:
    VerticalLayoutBuilder& setVariableItemDimensions(bool variable)
    {
        return set(&Options::variableItemDimensions, variable);
    }
};

} // namespace tavolin
