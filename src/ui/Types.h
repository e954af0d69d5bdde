#pragma once

// The vocabulary that controls share with the display list.

#include "display/Alignment.h"
#include "display/DisplayObject.h"
#include "display/TextFormat.h"
#include "display/Texture.h"

namespace ui {

using display::DisplayObject;
using display::HorizontalAlign;
using display::LayoutData;
using display::Length;
using display::Styled;
using display::TextFormat;
using display::Texture;
using display::Touch;
using display::UNBOUNDED;
using display::VerticalAlign;

enum class Direction { Horizontal, Vertical };
enum class Side { Top, Right, Bottom, Left };

} // namespace ui
