#pragma once

#include "display/DisplayObject.h"

namespace display {

/// A soft shadow that falls straight down from the images of the object that it is attached to.
class DropShadowFilter : public DisplayObject {
    Q_OBJECT
public:
    explicit DropShadowFilter(QRgb color = 0x000000, qreal alpha = 0.4);

    qreal blur() const { return _blur; }
    qreal distance() const { return _distance; }
    void setBlur(qreal blur);
    void setDistance(qreal distance);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    QRgb _color;
    qreal _alpha;
    qreal _blur = 0;
    qreal _distance = 0;
};

} // namespace display
