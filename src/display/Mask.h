#pragma once

#include "display/DisplayObject.h"

#include <QPolygonF>

namespace display {

/// A convex shape outside which an image is not drawn. It is not drawn itself.
class Mask : public DisplayObject {
    Q_OBJECT
public:
    /// A quad: the rectangle that the mask is placed in.
    Mask() = default;
    explicit Mask(QPolygonF convexPolygon);

    /// Centred at (radius, radius).
    static std::unique_ptr<Mask> circle(qreal radius);

    bool isQuad() const { return _polygon.isEmpty(); }
    QPolygonF outline() const;

private:
    QPolygonF _polygon;
};

} // namespace display
