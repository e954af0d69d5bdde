/*
 * Connects a mesh's triangles to Qt's scene graph, and repaints when its size changes.
 */
#include "display/Mesh.h"

#include "display/MeshNode.h"

namespace display {

Mesh::Mesh()
{
    setFlag(ItemHasContents);
}

QSGNode* Mesh::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // An empty size skips triangles() and passes none, which makes MeshNode remove the node.
    return MeshNode::update(node, window(), texture(),
                            size().isEmpty() ? std::vector<Vertex>() : triangles());
}

void Mesh::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    DisplayObject::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

} // namespace display
