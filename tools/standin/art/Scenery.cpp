/*
 * Paints a sky and the things that stand before it, each built from a few flat shapes on a
 * borrowed Canvas. The constructor derives a Light from the seed, and the land, water and
 * silhouettes take their colours from it, so a picture keeps one mood. Nothing drawn is
 * remembered: a later call simply covers an earlier one, so the order of calls is the depth. Most
 * props move the origin with Canvas::at and draw upwards from it, in negative y.
 */
#include "standin/art/Scenery.h"

#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace standin {

using namespace palette;

namespace {

/// A pointed leaf that grows from the origin.
void leaf(Canvas& canvas, QPointF tip, double bend, const QColor& color)
{
    // The tip turned by a right angle, with its sign chosen so that it points up for leaves to
    // either side. Tip (40, -64) gives (-64, -40), and (-88, 44) gives (-44, -88).
    const QPointF side = QPointF(tip.y(), -tip.x()) * (tip.x() < 0 ? -1 : 1);
    QPainterPath path;
    // The two edges bow by different amounts, which gives the leaf its width. A bend of 0.3 puts
    // their control points 0.54 and 0.06 of the leaf's length off its middle, so it arches
    // upwards.
    path.quadTo(tip / 2 + side * (bend + 0.24), tip);
    path.quadTo(tip / 2 + side * (bend - 0.24), {});
    canvas.fillPath(path, color);
}

} // namespace

Scenery::Scenery(Canvas& canvas, int seed)
    : _canvas(canvas)
    , _seed(seed)
{
    const Light night{0x232848, 0x77588F, 0xFAF3E8, 0x33304F, 0x39467A};
    const Light dusk{0xA8467A, 0xFBBF8E, 0xFFEBC4, 0x6B3461, 0x9A5A86};
    const Light day{0x84C0D0, 0xFBEBD3, 0xFFFBF0, 0xC28A62, 0x4FA0B0};
    // The seed must not be negative, as its remainder is the index. Seed 7 leaves 1: dusk, with a
    // low sun on the right at (600, 160).
    _light = std::array{night, dusk, day}[seed % 3];

    // The gradient ends at y = 290, and below that the horizon's colour goes on.
    canvas.box(QRectF({}, SIZE), gradient({}, _light.zenith, {0, 290}, _light.horizon));
    const QPointF sun(seed % 2 ? 600 : 210, seed % 3 == 1 ? 160 : 95);
    canvas.disc(sun, 62, QColor(255, 255, 255, 28));
    canvas.disc(sun, 40, _light.sun);
    if (seed % 3 == 0) {
        // Forty stars with radii from 0.8 to 1.8, in the top 190 pixels. The last argument of
        // noise keeps x, y and radius independent.
        for (int i = 0; i < 40; ++i)
            canvas.disc({800 * noise(seed, i, 1), 190 * noise(seed, i, 2)}, 0.8 + noise(seed, i, 3), CREAM);
    } else {
        // The first cloud keeps to the side away from the sun: x is 130 for a sun at 600 and 520
        // for one at 210.
        for (const QPointF cloud : {QPointF(800 - sun.x() - 70, 78), QPointF(350, 128)}) {
            QPainterPath path;
            path.addRoundedRect({cloud, QSizeF(130, 22)}, 11, 11);
            path.addRoundedRect({cloud + QPointF(28, -16), QSizeF(66, 32)}, 16, 16);
            // The two parts overlap, and the default odd-even rule would leave a hole there.
            // Filling them as one path also keeps the translucent white from doubling.
            path.setFillRule(Qt::WindingFill);
            canvas.fillPath(path, QColor(255, 255, 255, 70));
        }
    }
}

void Scenery::skyline(double base)
{
    for (const int row : {0, 1}) {
        const QColor color = land(row == 0 ? 0.38F : 0.6F);
        // The front row starts 20 further left, so its houses are out of step with those behind.
        // They are 50 wide and touch, while the back row leaves gaps of 8.
        for (int x = -20 * row; x < SIZE.width(); x += 50) {
            // Squaring the noise makes tall towers rare. The back row reaches almost 161 and the
            // front row 101, so only the back row can pass 120 and get a spire.
            const double height = 26 + std::pow(noise(_seed, x, row), 2) * (row == 0 ? 135 : 75);
            _canvas.box({double(x), base - height, row == 0 ? 42.0 : 50.0, height}, color);
            if (height > 120)
                _canvas.shape({{x + 13.0, base - height + 1},
                               {x + 21.0, base - height - 38},
                               {x + 29.0, base - height + 1}},
                              color);
        }
    }
}

void Scenery::hills(double top)
{
    for (int row = 0; row < 3; ++row) {
        // The outline starts with the bottom corners, right and then left, so that the waves from
        // left to right close it without crossing.
        QList<QPointF> outline{{800, 400}, {0, 400}};
        for (double x = 0; x <= 800; x += 8)
            outline.append(
                {x, top + 42 * row + (26 - 7 * row) * std::sin(x / (95 + 25 * row) + _seed + 2.2 * row)});
        _canvas.shape(outline, land(0.3F + 0.3F * float(row)));
    }
}

void Scenery::water(double top)
{
    _canvas.box({0, top, 800, 400 - top},
                gradient({0, top}, mix(_light.sea, _light.horizon, 0.35F), {0, 400}, _light.sea));
    for (int i = 0; i < 16; ++i) {
        // Glints are spread evenly in depth and at random across, and grow from 24 to 69 wide
        // towards the front. With top at 268 they lie about 7.3 apart.
        const QPointF start(760 * noise(_seed, i, 4), top + 10 + i * (385 - top) / 16);
        _canvas.line(start, start + QPointF(24 + 3 * i, 0), 3, QColor(255, 255, 255, 50));
    }
}

void Scenery::ground(double top)
{
    _canvas.box({0, top, 800, 400 - top}, land(1));
    _canvas.box({0, top, 800, 6}, land(0.75F));
}

void Scenery::airplane(QPointF center, double scale)
{
    _canvas.at(center, scale, [&] {
        // y points down, so a negative angle lifts the nose, which is on the right unless the
        // scale is negative.
        _canvas.rotate(-14);
        _canvas.box({-230, -1, 160, 3},
                    gradient({-230, 0}, QColor(255, 255, 255, 0), {-70, 0}, QColor(255, 255, 255, 150)));
        // The fin comes before the body, which covers its root; the wing comes after, as it is on
        // the near side.
        _canvas.shape({{-58, 0}, {-68, -30}, {-56, -30}, {-32, -4}}, ACCENT);
        _canvas.box({-60, -8, 120, 17}, CREAM, 9);
        _canvas.shape({{-8, 3}, {20, 3}, {-18, 32}, {-30, 32}}, mix(CREAM, INK, 0.2F));
        for (double x = -24; x < 44; x += 10)
            _canvas.disc({x, -2}, 1.8, silhouette());
    });
}

void Scenery::boat(QPointF point, double scale)
{
    _canvas.at(point, scale, [&] {
        _canvas.shape({{-4, -28}, {-4, -160}, {-74, -28}}, CREAM);
        _canvas.shape({{4, -28}, {4, -136}, {58, -28}}, ACCENT);
        _canvas.line({0, -164}, {0, -18}, 3, silhouette());
        // The hull comes last and hides the foot of the mast.
        _canvas.shape({{-82, -20}, {84, -22}, {56, 4}, {-62, 4}}, silhouette());
    });
}

void Scenery::palm(QPointF point, double scale)
{
    _canvas.at(point, scale, [&] {
        QPainterPath trunk({-9, 0});
        trunk.quadTo({-8, -120}, {23, -210});
        trunk.lineTo(30, -208);
        trunk.quadTo({6, -120}, {9, 0});
        _canvas.fillPath(trunk, silhouette());
        // Moves the origin to the top of the trunk, because leaf() grows from the origin.
        // Canvas::at undoes this too.
        _canvas.translate(26, -208);
        for (const QPointF tip : {QPointF(-88, 44), {-98, -4}, {-58, -56}, {40, -64}, {94, -16}, {92, 36}})
            leaf(_canvas, tip, 0.3, silhouette());
    });
}

void Scenery::plant(QPointF point, double scale)
{
    // The leaves grow from inside the pot, whose bottom is 42 below the origin. Raising the origin
    // by 42 * scale makes the pot stand on the point, so the scale must be positive.
    _canvas.at(point - QPointF(0, 42 * scale), scale, [&] {
        for (const QPointF tip : {QPointF(-46, -50), {46, -54}, {-22, -86}, {24, -90}, {1, -108}})
            leaf(_canvas, tip, 0.04, std::abs(tip.x()) > 10 && std::abs(tip.x()) < 30 ? 0x3F7D5C : 0x5C9C74);
        // Drawn after the leaves to hide where they join.
        _canvas.shape({{-24, -4}, {24, -4}, {17, 42}, {-17, 42}}, CREAM);
    });
}

void Scenery::sunbed(QPointF point, const QColor& color)
{
    _canvas.at(point, 1, [&] {
        _canvas.line({-70, 0}, {-70, -170}, 5, silhouette());
        // drawChord outlines with the current pen, and line() has just set one.
        _canvas.setPen(Qt::NoPen);
        // Half ellipses of the same height, from wide to narrow, so that each leaves a stripe of
        // the one before on both sides. Angles count in sixteenths of a degree, so 180 * 16 is the
        // upper half.
        for (const double half : {96, 58, 20}) {
            _canvas.setBrush(half == 58 ? CREAM : color);
            _canvas.drawChord(QRectF(-70 - half, -204, 2 * half, 104), 0, 180 * 16);
        }
        for (const double x : {-6, 84})
            _canvas.line({x, 0}, {x, -22}, 5, silhouette());
        _canvas.line({-44, -66}, {-10, -26}, 12, CREAM);
        _canvas.line({-10, -26}, {100, -26}, 12, CREAM);
    });
}

void Scenery::table(QPointF point, const QColor& color)
{
    // A scale of -1 mirrors the right half, with its chair, table leg and glass, to the left.
    for (const double side : {-1, 1}) {
        _canvas.at(point, side, [&] {
            _canvas.line({166, 0}, {174, -138}, 7, silhouette());
            _canvas.line({112, 0}, {116, -58}, 7, silhouette());
            _canvas.box({106, -70, 68, 14}, color, 7);
            _canvas.box({164, -144, 15, 58}, color, 7);
            _canvas.line({52, 0}, {48, -70}, 7, silhouette());
            _canvas.icon({62, -119}, u"wine_bar"_s, 40, GOLD);
        });
    }
    // The cloth goes over both halves to hide the tops of the table legs, and over the lower edge
    // of the dish.
    _canvas.at(point, 1, [&] {
        _canvas.icon({0, -126}, u"room_service"_s, 76, silhouette());
        _canvas.shape({{-88, -104}, {88, -104}, {96, -54}, {-96, -54}}, CREAM);
        _canvas.box({-26, -104, 52, 58}, color);
    });
}

void Scenery::armchair(QPointF point, const QColor& color)
{
    _canvas.at(point, 1, [&] {
        _canvas.box({-52, -132, 104, 100}, color, 26);
        _canvas.box({-50, -58, 100, 38}, mix(color, CREAM, 0.25F), 10);
        for (const double side : {-1, 1}) {
            _canvas.line({44 * side, -20}, {50 * side, 0}, 6, GOLD);
            // The armrest is 26 wide, so subtracting 13 centres it on 57 or -57. Only its position
            // is mirrored, as a box needs a positive width.
            _canvas.box({57 * side - 13, -82, 26, 64}, mix(color, INK, 0.2F), 12);
        }
    });
}

void Scenery::floorLamp(QPointF point)
{
    _canvas.at(point, 1, [&] {
        // The glow is translucent and comes first, so it does not tint the lamp itself.
        _canvas.disc({0, -186}, 56, QColor(255, 226, 160, 45));
        _canvas.line({0, 0}, {0, -170}, 5, GOLD);
        _canvas.line({-20, 0}, {20, 0}, 6, GOLD);
        _canvas.shape({{-20, -210}, {20, -210}, {34, -164}, {-34, -164}}, CREAM);
    });
}

void Scenery::house(QPointF point, double scale, const QColor& color, const QString& icon)
{
    _canvas.at(point, scale, [&] {
        // The chimney comes before the roof, which covers its foot along the slope.
        _canvas.box({52, -186, 22, 50}, silhouette());
        _canvas.box({-100, -118, 200, 118}, CREAM);
        _canvas.shape({{-124, -112}, {0, -204}, {124, -112}}, color);
        _canvas.icon({0, -148}, icon, 46, CREAM);
        _canvas.box({-20, -74, 40, 74}, silhouette());
        for (const double x : {-80, 42})
            _canvas.box({x, -80, 38, 42}, GOLD, 4);
    });
}

void Scenery::shop(QPointF point, const QColor& color, const QString& name, const QString& icon)
{
    _canvas.at(point, 1, [&] {
        _canvas.box({-190, -262, 380, 262}, CREAM);
        _canvas.box({-202, -274, 404, 16}, silhouette(), 4);
        _canvas.text({-185, -256, 370, 62}, name, 25, INK);
        _canvas.box({-164, -160, 216, 132}, mix(GOLD, CREAM, 0.45F), 6);
        _canvas.icon({-56, -84}, icon, 80, color);
        _canvas.box({78, -160, 86, 160}, silhouette());
        _canvas.box({90, -130, 62, 66}, mix(GOLD, CREAM, 0.45F), 4);
        // Nine stripes of 44 span -198 to 198, and an odd count puts the full colour at both ends.
        // A disc under each stripe gives the awning its scalloped edge, which overlaps the window
        // and the door.
        for (int stripe = 0; stripe < 9; ++stripe) {
            const QColor cloth = stripe % 2 ? mix(color, CREAM, 0.7F) : color;
            _canvas.box({-198.0 + 44 * stripe, -194, 44, 36}, cloth);
            _canvas.disc({-176.0 + 44 * stripe, -159}, 22, cloth);
        }
    });
}

void Scenery::garland()
{
    // The sine is zero at 0, 400 and 800, so the wire hangs in two arcs, from y = 8 down to 56.
    const auto wire = [](double x) { return QPointF(x, 8 + 48 * std::abs(std::sin(x * M_PI / 400))); };
    for (double x = 0; x < 800; x += 10)
        _canvas.line(wire(x), wire(x + 10), 2, silhouette());
    for (double x = 25; x < 800; x += 50) {
        _canvas.disc(wire(x) + QPointF(0, 8), 15, QColor(255, 226, 160, 60));
        _canvas.disc(wire(x) + QPointF(0, 8), 7, QColor(0xFFE2A0));
    }
}

void Scenery::windows(double sill)
{
    const QColor wall = mix(_light.land, INK, 0.7F);
    // The default odd-even rule turns the three panes into holes in the wall, so what was drawn
    // before shows through only there.
    QPainterPath frame;
    frame.addRect(QRectF({}, SIZE));
    for (const double x : {24, 280, 536})
        frame.addRoundedRect(QRectF(x, 22, 240, sill - 22), 22, 22);
    _canvas.fillPath(frame, wall);
    // The floor starts 44 below the sill. The box is higher than the stage needs, and the image's
    // edge cuts it off.
    _canvas.box({0, sill + 44, 800, 400}, mix(wall, CREAM, 0.14F));
}

} // namespace standin
