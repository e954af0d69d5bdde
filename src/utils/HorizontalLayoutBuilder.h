#pragma once

#include "ui/layouts/HorizontalLayout.h"
#include "utils/LayoutBuilder.h"

namespace tavolin {

/// Sets up a row in one chained expression.
class HorizontalLayoutBuilder : public LayoutBuilder<HorizontalLayoutBuilder, ui::HorizontalLayout> { };

} // namespace tavolin
