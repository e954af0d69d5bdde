/*
 * Draws a shadow by repeating the images below its parent item in one colour at nine offsets. A
 * repaint walks the visible children, maps the triangles of their images into this item's
 * coordinates and builds meshes from them. The setters store a value and request that repaint.
 */
#include "display/DropShadowFilter.h"

#include "display/Image.h"
#include "display/MeshNode.h"

#include <array>

namespace display {

namespace {

constexpr qreal BENEATH_EVERYTHING = -100;

/// The shadow is the silhouette drawn once at each of these offsets, in units of the blur.
constexpr std::array<QPointF, 9> TAPS{
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.5, 0.5}, {-0.5, 0.5}, {0.5, -0.5}, {-0.5, -0.5}}};

void forEachImage(const QQuickItem& item, qreal opacity, const auto& visit)
{
    for (const QQuickItem* child : item.childItems()) {
        // Opacities multiply on the way down: 0.5 inside 0.5 gives 0.25. A hidden or fully
        // transparent child ends its branch.
        const qreal shown = opacity * child->opacity();
        if (!child->isVisible() || shown == 0)
            continue;
        if (const auto* image = qobject_cast<const Image*>(child))
            visit(*image, shown);
        forEachImage(*child, shown, visit);
    }
}

} // namespace

DropShadowFilter::DropShadowFilter(QRgb color, qreal alpha)
    : _color(color)
    , _alpha(alpha)
{
    // Without this flag Qt does not call updatePaintNode().
    setFlag(ItemHasContents);
    setIncludeInLayout(false);
    // Qt draws a child with a negative z beneath its parent's own content.
    setZ(BENEATH_EVERYTHING);
}

void DropShadowFilter::setBlur(qreal blur)
{
    _blur = blur;
    update();
}

void DropShadowFilter::setDistance(qreal distance)
{
    _distance = distance;
    update();
}

QSGNode* DropShadowFilter::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    delete node;
    if (_blur == 0 && _distance == 0)
        return nullptr;

    auto* shadows = new QSGNode;
    // Starts at 1, because the parent's own opacity already applies to this child in the scene
    // graph.
    forEachImage(*parentItem(), 1, [&](const Image& image, qreal opacity) {
        // Nine layers of this alpha add up to the wanted one: for 0.5 a layer gets about 0.074, or
        // 19 of 255, and where all nine overlap the result is about 0.5 again.
        const qreal tapAlpha = 1 - std::pow(1 - _alpha * opacity, 1.0 / TAPS.size());
        const QRgb color = qRgba(qRed(_color), qGreen(_color), qBlue(_color), qRound(255 * tapAlpha));
        const std::vector<Vertex> silhouette = image.triangles();
        std::vector<Vertex> triangles;
        for (const QPointF tap : TAPS) {
            // With a blur of 4 and a distance of 3, the tap {1, 0} moves the silhouette by {4, 3}.
            const QPointF offset = tap * _blur + QPointF(0, _distance);
            for (const Vertex& vertex : silhouette)
                triangles.push_back({mapFromItem(&image, vertex.position) + offset, vertex.texel, color});
        }
        if (QSGNode* shadow = MeshNode::update(nullptr, window(), image.texture(), triangles))
            shadows->appendChildNode(shadow);
    });
    return shadows;
}

} // namespace display
