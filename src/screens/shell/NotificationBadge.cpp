/*
 * Shows a count on a square badge, its side 8% of the stage width, and shrinks the font for long
 * numbers.
 */
#include "screens/shell/NotificationBadge.h"

#include "display/Image.h"
#include "display/Stage.h"
#include "theme/AppTheme.h"

#include <algorithm>

namespace tavolin {

namespace {

constexpr int FONT_SIZE = 15;
constexpr int DIGITS_THAT_FIT = 3;

} // namespace

NotificationBadge::NotificationBadge(int count)
{
    setExplicitSize(display::stageWidth(0.08), display::stageWidth(0.08));
    setBackgroundSkin(std::make_unique<display::Image>(AppTheme::notificationBadgeTexture));
    setCount(count);
}

void NotificationBadge::setCount(int count)
{
    setVisible(count > 0);
    setText(QString::number(count));
    // Up to three digits keep size 15. Longer numbers shrink by integer division, so 1234 gets 45
    // / 4 = 11. The text must be set first, as its length is read here.
    const int digits = std::max(DIGITS_THAT_FIT, static_cast<int>(text().size()));
    setTextFormat({.font = AppTheme::FONT_NAME,
                   .size = FONT_SIZE * DIGITS_THAT_FIT / digits,
                   .color = 0xFFFFFF,
                   .horizontalAlign = ui::HorizontalAlign::Center,
                   .verticalAlign = ui::VerticalAlign::Middle});
}

} // namespace tavolin
