/*
 * Compares the room on either side of the anchor to choose where a pop-up opens and how far it
 * must shrink.
 */
#include "ui/popups/DropDown.h"

#include <algorithm>

namespace ui {

namespace {

constexpr qreal EDGE_CLEARANCE = 8;

} // namespace

QRectF dropDownBounds(QSizeF wanted, const QRectF& anchor, QSizeF stage)
{
    const qreal roomBelow = stage.height() - anchor.bottom() - EDGE_CLEARANCE;
    const qreal roomAbove = anchor.top() - EDGE_CLEARANCE;
    // On a stage 480 high, an anchor from 200 to 240 has 232 below and 192 above; a wanted height
    // of 300 goes below, cut to 232.
    const bool below = wanted.height() <= roomBelow || roomBelow >= roomAbove;
    const QSizeF size = wanted.boundedTo({stage.width(), below ? roomBelow : roomAbove});
    const bool fitsFromLeft = anchor.left() + size.width() <= stage.width();
    // Otherwise the right edges line up, unless that would start it left of the stage.
    const qreal left = fitsFromLeft ? anchor.left() : std::max<qreal>(anchor.right() - size.width(), 0);
    return {{left, below ? anchor.bottom() : anchor.top() - size.height()}, size};
}

} // namespace ui
