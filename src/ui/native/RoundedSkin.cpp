/*
 * Paints one small rounded square and returns it as an image whose middle stretches, so that the
 * corners keep their shape.
 */
#include "ui/native/RoundedSkin.h"

#include "display/Image.h"

#include <QPainter>

namespace ui {

std::unique_ptr<DisplayObject> makeRoundedSkin(const RoundedSkin& look)
{
    constexpr int SCALE = 3;
    // Radius 20 gives a side of 42: two corners of 20 around the 2 that stretch, painted 126
    // pixels wide.
    const int side = 2 * (look.radius + 1);
    QImage image(side * SCALE, side * SCALE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(SCALE, SCALE);
        painter.setPen(QColor(look.rim));
        painter.setBrush(QColor(look.fill));
        painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), look.radius - 1, look.radius - 1);
    }
    return std::make_unique<display::Image>(Texture(image, SCALE), QRectF(look.radius, look.radius, 2, 2));
}

} // namespace ui
