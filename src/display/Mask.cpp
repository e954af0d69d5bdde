/*
 * Describes the convex outline that images are cut to, in the mask's own coordinates.
 */
#include "display/Mask.h"

#include <numbers>

namespace display {

Mask::Mask(QPolygonF convexPolygon)
    : _polygon(std::move(convexPolygon))
{
}

std::unique_ptr<Mask> Mask::circle(qreal radius)
{
    constexpr int CORNERS = 48;
    QPolygonF polygon;
    for (int corner = 0; corner < CORNERS; ++corner) {
        const qreal angle = 2 * std::numbers::pi * corner / CORNERS;
        // The added 1 keeps the coordinates from going negative: with a radius of 10, corner 0 is
        // at (20, 10) and corner 12 at (10, 20).
        polygon << radius * QPointF(1 + std::cos(angle), 1 + std::sin(angle));
    }
    return std::make_unique<Mask>(std::move(polygon));
}

QPolygonF Mask::outline() const
{
    if (!isQuad())
        return _polygon;
    return QList<QPointF>{{0, 0}, {width(), 0}, {width(), height()}, {0, height()}};
}

} // namespace display
