/*
 * Draws square map tiles of a town that has no stored data. mapTile places the tile in town
 * coordinates, finds the lattice blocks that may show in it, and runs the draw functions over
 * them, one layer at a time from the ground up to the avenues. Those functions share corner(), so
 * blocks, streets and avenues meet at the same points.
 */
#include "standin/art/Canvas.h"
#include "standin/art/Pictures.h"

#include <cmath>

namespace standin {
namespace {

// The town is a bent lattice of blocks, each a function of its place alone, so neighbouring tiles agree.
constexpr int TILE_SIZE = 256;
constexpr double BLOCK_SIZE = 44;
constexpr int TOWN_ZOOM = 14; // At which the sizes here are pixels.

constexpr QColor STREET_EDGE(0xDD, 0xD6, 0xCB);

QPointF corner(int column, int row)
{
    // The noise shifts a whole column or row and the sine bends it. Neighbouring columns stay more
    // than half a block apart in any row, since the noise can take away less than 0.5, so blocks
    // never fold over.
    return BLOCK_SIZE
        * QPointF(column + 0.5 * noise(column, 0) + 0.6 * std::sin(row / 3.1),
                  row + 0.5 * noise(0, row) + 0.5 * std::sin(column / 4.3));
}

void drawBlock(Canvas& canvas, int column, int row)
{
    // The third argument of noise keeps this choice independent of the streets, which use 2 and 3.
    const double use = noise(column, row, 1);
    const QColor color = use < 0.09 ? 0xC9E2BE : use < 0.3 ? 0xE9E2D6 : 0xF1ECE3;
    canvas.shape(
        {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)},
        color);
}

void drawStreets(Canvas& canvas, int column, int row, double width, const QColor& color)
{
    // Leaves out roughly 18 % of the streets. Each corner owns the street to its right and the one
    // below, so none is drawn twice in a layer, and both street layers leave out the same ones.
    if (noise(column, row, 2) > 0.18)
        canvas.line(corner(column, row), corner(column + 1, row), width, color);
    if (noise(column, row, 3) > 0.18)
        canvas.line(corner(column, row), corner(column, row + 1), width, color);
}

void drawCreek(Canvas& canvas, int column, int row)
{
    const auto course = [row](double x) {
        return BLOCK_SIZE * QPointF(x, row + 0.5 + 1.4 * std::sin(x / 2.3));
    };
    if (row % 17 != 0)
        return;
    // Eight short strokes follow the curve. The step is exact in binary, so the loop ends
    // precisely at the next column.
    for (double x = column; x < column + 1; x += 0.125)
        canvas.line(course(x), course(x + 0.125), 26, 0xB4D6E4);
}

void drawAvenues(Canvas& canvas, int column, int row, double width, const QColor& color)
{
    if (row % 5 == 0)
        canvas.line(corner(column, row), corner(column + 1, row), width, color);
    if (column % 6 == 0)
        canvas.line(corner(column, row), corner(column, row + 1), width, color);
}

} // namespace

QImage mapTile(int zoom, int x, int y)
{
    return paint({TILE_SIZE, TILE_SIZE}, [&](Canvas& canvas) {
        const QRectF tile(0, 0, TILE_SIZE, TILE_SIZE);
        canvas.box(tile, QColor(0xF1ECE3));
        // Zoom 14 gives 1, 15 gives 2, 13 gives 0.5, and so does anything below.
        const double scale = std::exp2(std::max(zoom - TOWN_ZOOM, -1)); // From afar it stops getting denser.
        // The transforms apply to a point in reverse order: it is turned, scaled and then shifted
        // into the tile.
        canvas.translate(-TILE_SIZE * QPointF(x, y));
        canvas.scale(scale, scale);
        canvas.rotate(-24);

        const QRectF seen = canvas.transform().inverted().mapRect(tile);
        // Corners stray up to 1.1 blocks from their place and the creek up to 1.9 rows, so the
        // margin catches blocks that reach in from outside.
        const QRect blocks = QRectF(seen.topLeft() / BLOCK_SIZE, seen.size() / BLOCK_SIZE).toAlignedRect()
            + QMargins(3, 3, 3, 3);
        const auto layer = [&](auto draw, auto... style) {
            for (int row = blocks.top(); row <= blocks.bottom(); ++row) {
                for (int column = blocks.left(); column <= blocks.right(); ++column)
                    draw(canvas, column, row, style...);
            }
        };
        layer(drawBlock);
        // Both passes follow the same lines, and the wider one stays visible as an edge. Finishing
        // all edges before the white keeps crossings open.
        layer(drawStreets, 5.5, STREET_EDGE);
        layer(drawStreets, 4.0, QColor(Qt::white));
        layer(drawCreek);
        layer(drawAvenues, 9.0, QColor(0xE6C88C));
        layer(drawAvenues, 7.0, QColor(0xFCE7B4));
    });
}

} // namespace standin
