#pragma once

#include "display/Mesh.h"
#include "display/MeshMaterial.h"

#include <QSGGeometryNode>

namespace display {

/// Textured triangles in the scene graph.
class MeshNode : public QSGGeometryNode {
public:
    /// For `updatePaintNode`: refills `old` or makes a node. With nothing to draw it leaves none.
    static QSGNode* update(QSGNode* old, QQuickWindow* window, const Texture& texture,
                           const std::vector<Vertex>& triangles);

private:
    MeshNode();

    void setTriangles(const std::vector<Vertex>& triangles, QSize sourceSize);

    QSGGeometry _geometry;
    MeshMaterial _material;
};

} // namespace display
