/*
 * Gives the fill skin the share of the area that ratio returns, measured from the left or the
 * bottom.
 */
#include "ui/controls/ProgressBar.h"

namespace ui {

void ProgressBar::layoutContent(const QRectF& area)
{
    QRectF filled = area;
    if (_direction == Direction::Horizontal)
        filled.setWidth(area.width() * ratio());
    else
        filled.setTop(area.bottom() - area.height() * ratio());
    if (fillSkin())
        fillSkin()->place(filled);
}

} // namespace ui
