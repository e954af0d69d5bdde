#pragma once

// Formats in the interface font for the texts that a screen styles itself. Each fills in the font and the
// colour, and keeps the rest of what it is given: `whiteText({.size = 16, .bold = true})`.

#include "display/TextFormat.h"

namespace tavolin {

display::TextFormat whiteText(const display::TextFormat& format);

/// In the off-white of ordinary labels.
display::TextFormat lightText(const display::TextFormat& format);

/// For the light ground of alerts and callouts.
display::TextFormat darkText(const display::TextFormat& format);

} // namespace tavolin
