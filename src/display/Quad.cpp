/*
 * Draws a rectangle as two triangles whose vertex colours tint a plain white texture.
 */
#include "display/Quad.h"

namespace display {

Quad::Quad(qreal width, qreal height, QRgb color, qreal alpha)
    : _colors{color, color, color, color}
{
    setExplicitSize(width, height);
    setOpacity(alpha);
}

void Quad::setColor(QRgb color)
{
    setColors({color, color, color, color});
}

void Quad::setColors(const Corners& colors)
{
    if (std::exchange(_colors, colors) != colors)
        update();
}

Texture Quad::texture() const
{
    // One texture shared by all quads lets them be drawn in one batch.
    static const Texture white = [] {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        return Texture(image);
    }();
    return white;
}

std::vector<Vertex> Quad::triangles() const
{
    // The middle of the 2 by 2 image, so filtering meets only white.
    constexpr QPointF texel(1, 1);
    const Vertex topRight{{width(), 0}, texel, opaque(_colors.topRight)};
    const Vertex bottomLeft{{0, height()}, texel, opaque(_colors.bottomLeft)};
    // The triangles share the diagonal from top right to bottom left, along which corner colours
    // blend.
    return {{{0, 0}, texel, opaque(_colors.topLeft)},
            topRight,
            bottomLeft,
            bottomLeft,
            topRight,
            {{width(), height()}, texel, opaque(_colors.bottomRight)}};
}

} // namespace display
