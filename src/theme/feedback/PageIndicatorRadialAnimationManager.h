#pragma once

#include "display/Texture.h"

namespace ui {
class PageIndicator;
} // namespace ui

namespace tavolin {

/// The feedback of page indicators: a disc that swells and fades over the symbol of a newly shown page.
class PageIndicatorRadialAnimationManager {
public:
    PageIndicatorRadialAnimationManager() = delete;

    /// Only a symbol that is an image loader of this texture gets the pulse.
    static inline display::Texture mSelectedSymbolTexture;

    /// Adding an indicator again changes nothing.
    static void add(ui::PageIndicator& indicator);
};

} // namespace tavolin
