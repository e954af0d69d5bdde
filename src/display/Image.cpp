/*
 * Turns a texture into the triangles that draw it, whole or in nine slices, and cuts them to a
 * convex mask if there is one. The setters store a value and ask for a repaint; the geometry is
 * made afresh whenever triangles() runs. There cuts() divides both axes into three spans,
 * intersection() clips the mask to each patch that has an area, and appendFan() turns the result
 * into vertices.
 */
#include "display/Image.h"

#include <array>

namespace display {

namespace {

using Outline = QList<QPointF>;

/// A line at which the image is cut: where it lies in the object, and where in the texture.
struct Cut {
    qreal position;
    qreal texel;
};

/// Along one axis. The margins keep their size, unless the image is too small even for them.
std::array<Cut, 4> cuts(qreal length, qreal textureLength, qreal gridStart, qreal gridEnd)
{
    // For a length of 100, a texture of 40 and a grid from 10 to 30, the positions are 0, 10, 90,
    // 100 and the texels 0, 10, 30, 40. At a length of 10 the squeeze is 0.5, so the positions
    // become 0, 5, 5, 10 and the centre vanishes.
    const qreal lead = std::clamp<qreal>(gridStart, 0, textureLength);
    const qreal tail = textureLength - std::clamp(gridEnd, lead, textureLength);
    const qreal squeeze = lead + tail > length ? length / (lead + tail) : 1;
    return {{{0, 0},
             {lead * squeeze, lead},
             {length - tail * squeeze, textureLength - tail},
             {length, textureLength}}};
}

/// The part of a convex outline on which `distance` is not negative.
Outline keepInside(const Outline& outline, auto distance)
{
    Outline kept;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF from = outline[i];
        // The last corner is joined to the first, so an outline need not repeat its start.
        const QPointF to = outline[(i + 1) % outline.size()];
        if (distance(from) >= 0)
            kept << from;
        // The crossing lies where the distance is zero: from 3 to -1 that is 3 / (3 + 1), three
        // quarters of the way. The signs differ here, so the divisor cannot be zero.
        if ((distance(from) >= 0) != (distance(to) >= 0))
            kept << from + (to - from) * distance(from) / (distance(from) - distance(to));
    }
    return kept;
}

Outline intersection(Outline outline, const QRectF& area)
{
    outline = keepInside(outline, [&](QPointF point) { return point.x() - area.left(); });
    outline = keepInside(outline, [&](QPointF point) { return area.right() - point.x(); });
    outline = keepInside(outline, [&](QPointF point) { return point.y() - area.top(); });
    return keepInside(outline, [&](QPointF point) { return area.bottom() - point.y(); });
}

void appendFan(std::vector<Vertex>& triangles, const Outline& outline, const QRectF& patch,
               const QRectF& texels, QRgb color)
{
    const auto vertex = [&](QPointF point) {
        const QPointF offset = point - patch.topLeft();
        const QPointF texel(offset.x() * texels.width() / patch.width(),
                            offset.y() * texels.height() / patch.height());
        return Vertex{point, texels.topLeft() + texel, color};
    };
    // An outline of n points gives n - 2 triangles around its first point. Fewer than three
    // points, as when the mask misses the patch, give none.
    for (qsizetype i = 2; i < outline.size(); ++i)
        triangles.insert(triangles.end(), {vertex(outline[0]), vertex(outline[i - 1]), vertex(outline[i])});
}

} // namespace

Image::Image(Texture texture, QRectF scale9Grid)
    : _texture(std::move(texture))
    , _scale9Grid(scale9Grid)
{
}

void Image::setTexture(const Texture& texture)
{
    if (_texture == texture)
        return;
    // measure() reads only the size of the texture, so frames of equal size need no new layout.
    if (_texture.size() != texture.size())
        invalidate();
    _texture = texture;
    update();
}

void Image::setScale9Grid(const QRectF& grid)
{
    change(_scale9Grid, grid);
    update();
}

void Image::setColor(QRgb color)
{
    if (std::exchange(_color, color) != color)
        update();
}

// The mask is cut out of the geometry, which costs no batch, but must be done again when the image moves.
void Image::setMask(const Mask* mask)
{
    for (const auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::scaleChanged}) {
        if (mask)
            connect(this, moved, this, &QQuickItem::update, Qt::UniqueConnection);
        else
            disconnect(this, moved, this, &QQuickItem::update);
    }
    _mask = mask;
    update();
}

QSizeF Image::measure(Length width)
{
    const QSizeF natural = _texture.size();
    if (natural.isEmpty() || !_scale9Grid.isNull())
        return natural;
    // A texture of 200 by 100 points that is given a width of 50 measures 50 by 25.
    if (width)
        return natural * (*width / natural.width());
    return explicitHeight() ? natural * (*explicitHeight() / natural.height()) : natural;
}

std::vector<Vertex> Image::triangles() const
{
    const QSizeF natural = _texture.size();
    // A scale of zero has no inverse, so the mask could not be mapped into the image below.
    if (natural.isEmpty() || scale() == 0)
        return {};

    Outline mask;
    // The pointer turns null when the mask is deleted, and the image is then built uncut.
    if (_mask) {
        for (const QPointF corner : _mask->outline())
            mask << mapFromItem(_mask, corner);
    }

    // Without a grid both margins are zero, so only the centre slice has an area and it covers the
    // whole image.
    const QRectF grid = _scale9Grid.isNull() ? QRectF({}, natural) : _scale9Grid;
    const auto columns = cuts(width(), natural.width(), grid.left(), grid.right());
    const auto rows = cuts(height(), natural.height(), grid.top(), grid.bottom());
    // Grid and cuts are in points, but vertices need pixels: 200 pixels across 100 points give 2.
    // The one factor serves both axes.
    const qreal pixelsPerPoint = _texture.pixels().width() / natural.width();
    const auto point = [&](int column, int row) {
        return QPointF(columns[column].position, rows[row].position);
    };
    const auto texel = [&](int column, int row) {
        return _texture.pixels().topLeft() + QPointF(columns[column].texel, rows[row].texel) * pixelsPerPoint;
    };

    std::vector<Vertex> triangles;
    for (int slice = 0; slice < 9; ++slice) {
        const int column = slice % 3;
        const int row = slice / 3;
        const QRectF patch(point(column, row), point(column + 1, row + 1));
        if (patch.isEmpty())
            continue;
        const Outline outline = _mask
            ? intersection(mask, patch)
            : Outline{patch.topLeft(), patch.topRight(), patch.bottomRight(), patch.bottomLeft()};
        appendFan(triangles, outline, patch, {texel(column, row), texel(column + 1, row + 1)},
                  opaque(_color));
    }
    return triangles;
}

} // namespace display
