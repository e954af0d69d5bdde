#pragma once

#include "display/Mask.h"
#include "display/Mesh.h"

namespace display {

/// A texture stretched over the object, whole or in nine slices. Given only a width or only a height,
/// an image without a grid keeps its proportions.
class Image : public Mesh {
    Q_OBJECT
public:
    explicit Image(Texture texture = {}, QRectF scale9Grid = {});

    Texture texture() const override { return _texture; }
    void setTexture(const Texture& texture);

    /// The centre that stretches, in points of the texture. A null rectangle is no grid.
    const QRectF& scale9Grid() const { return _scale9Grid; }
    void setScale9Grid(const QRectF& grid);

    /// The tint, 0xRRGGBB, multiplied into the texture.
    QRgb color() const { return _color; }
    void setColor(QRgb color);

    /// The mask is not owned, and is expected to stand still while it is set.
    void setMask(const Mask* mask);

    std::vector<Vertex> triangles() const override;

protected:
    QSizeF measure(Length width) override;

private:
    Texture _texture;
    QRectF _scale9Grid;
    QRgb _color = 0xFFFFFF;
    QPointer<const Mask> _mask;
};

} // namespace display
