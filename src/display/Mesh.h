#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"

#include <vector>

namespace display {

struct Vertex {
    QPointF position;
    QPointF texel; ///< In pixels of the texture's source.
    QRgb color; ///< Multiplied into the texture, alpha included.
};

constexpr QRgb opaque(QRgb color)
{
    return color | 0xFF000000;
}

/// An object drawn as triangles of one texture. All meshes share a material, so those of one sheet batch.
class Mesh : public DisplayObject {
    Q_OBJECT
public:
    Mesh();

    virtual Texture texture() const = 0;

    /// Three vertices each, in the mesh's own coordinates.
    virtual std::vector<Vertex> triangles() const = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};

} // namespace display
