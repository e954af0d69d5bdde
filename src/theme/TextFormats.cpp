/*
 * Makes text formats in the interface font, one function per theme colour, each passing its colour
 * to one shared helper.
 */
#include "theme/TextFormats.h"

#include "theme/BaseTavolinMobileTheme.h"

using display::TextFormat;

namespace tavolin {

namespace {

// Takes the format by value, so the caller's own stays unchanged. Font and colour are overwritten
// even if set.
TextFormat inColor(QRgb color, TextFormat format)
{
    format.font = BaseTavolinMobileTheme::FONT_NAME;
    format.color = color;
    return format;
}

} // namespace

TextFormat whiteText(const TextFormat& format)
{
    return inColor(BaseTavolinMobileTheme::COLOR_UI_EXTRA_LIGHT, format);
}

TextFormat lightText(const TextFormat& format)
{
    return inColor(BaseTavolinMobileTheme::COLOR_UI_LIGHT, format);
}

TextFormat darkText(const TextFormat& format)
{
    return inColor(BaseTavolinMobileTheme::COLOR_UI_DARK, format);
}

} // namespace tavolin
