/*
 * Keeps the scene graph node of a mesh up to date. update() uploads the texture, creates or reuses
 * the node, and then has setTriangles() pack the vertices for the graphics card.
 */
#include "display/MeshNode.h"

#include <QQuickWindow>

#include <array>
#include <cmath>

namespace display {

namespace {

// The layout must agree with packedAttributes(): position at byte 0, texture coordinates at 8,
// colour at 16, and 20 bytes in all.
struct PackedVertex {
    float x, y;
    float u, v;
    std::array<uchar, 4> color;
};

const QSGGeometry::AttributeSet& packedAttributes()
{
    using Attribute = QSGGeometry::Attribute;
    static const std::array attributes{
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
    };
    // Static, because the geometry keeps a reference to the set, and the set a pointer to the
    // attributes.
    static const QSGGeometry::AttributeSet set{attributes.size(), sizeof(PackedVertex), attributes.data()};
    return set;
}

/// Along a line, going by the first triangle. Not a number if that has no area.
qreal texelsPerPoint(const std::vector<Vertex>& triangles)
{
    const auto area = [&](QPointF Vertex::*corner) {
        const QPointF first = triangles[1].*corner - triangles[0].*corner;
        const QPointF second = triangles[2].*corner - triangles[0].*corner;
        return std::abs(first.x() * second.y() - first.y() * second.x());
    };
    // Areas grow with the square of lengths: 200 by 100 texels over 100 by 50 points is a ratio of
    // 4, hence 2 texels per point.
    return std::sqrt(area(&Vertex::texel) / area(&Vertex::position));
}

} // namespace

MeshNode::MeshNode()
    : _geometry(packedAttributes(), 0)
{
    _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&_geometry);
    setMaterial(&_material);
}

QSGNode* MeshNode::update(QSGNode* old, QQuickWindow* window, const Texture& texture,
                          const std::vector<Vertex>& triangles)
{
    auto uploaded = texture && !triangles.empty()
        ? texture.source()->upload(window, texelsPerPoint(triangles) / window->devicePixelRatio())
        : nullptr;
    // An item that returns no node must delete the old one itself.
    if (!uploaded) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<MeshNode*>(old) : new MeshNode;
    if (node->_material.texture != uploaded) {
        node->_material.texture = std::move(uploaded);
        node->markDirty(DirtyMaterial);
    }
    // The texture has to be in the material by now, since setTriangles() reads its sub-rectangle.
    node->setTriangles(triangles, texture.source()->size());
    return node;
}

void MeshNode::setTriangles(const std::vector<Vertex>& triangles, QSize sourceSize)
{
    // The texture may be part of an atlas. If its area starts at 0.5 and is 0.25 wide, texel 50 of
    // 100 lands at 0.625.
    const QRectF area = _material.texture->normalizedTextureSubRect();
    _geometry.allocate(static_cast<int>(triangles.size()));
    auto* packed = static_cast<PackedVertex*>(_geometry.vertexData());
    for (const Vertex& vertex : triangles) {
        // Qt blends premultiplied colours, so 0x80FF0000 is stored with a red of 0x80.
        const QRgb color = qPremultiply(vertex.color);
        *packed++ = {float(vertex.position.x()),
                     float(vertex.position.y()),
                     float(area.x() + area.width() * vertex.texel.x() / sourceSize.width()),
                     float(area.y() + area.height() * vertex.texel.y() / sourceSize.height()),
                     {uchar(qRed(color)), uchar(qGreen(color)), uchar(qBlue(color)), uchar(qAlpha(color))}};
    }
    markDirty(DirtyGeometry);
}

} // namespace display
