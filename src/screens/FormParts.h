#pragma once

// What the forms have in common.

#include "ui/controls/Label.h"
#include "ui/layouts/Layout.h"

namespace tavolin {

/// The centred column in which a form's rows and buttons stand.
std::shared_ptr<ui::Layout> formLayout();

enum class Colon { With, Without };

/// The name of a row, as it stands beside or above the row's control.
std::unique_ptr<ui::Label> makeCaption(const QString& name, Colon colon = Colon::With);

} // namespace tavolin
