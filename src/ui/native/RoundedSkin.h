#pragma once

#include "ui/Types.h"

namespace ui {

struct RoundedSkin {
    int radius;
    QRgb fill;
    QRgb rim;
};

/// A rounded rectangle of any size, for what is drawn without the theme's art.
std::unique_ptr<DisplayObject> makeRoundedSkin(const RoundedSkin& look);

} // namespace ui
