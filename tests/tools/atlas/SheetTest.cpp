/*
 * Checks the packing of rectangles into a strip of fixed width, and the sheet image and
 * description made from pictures. Packing is tried with many random sizes, the sheet with one
 * picture small enough to check pixel by pixel.
 */
#include "atlas/Failure.h"
#include "atlas/Packer.h"
#include "atlas/Sheet.h"
#include "support/Printers.h"

#include <QRandomGenerator>

namespace atlas {
namespace {

TEST(AtlasPacker, PlacesEveryRectangleTightlyWithoutOverlap)
{
    constexpr int width = 256;
    // The fixed seed repeats the same sizes on every run. The first rectangle is exactly as wide
    // as the strip, the widest that may pass.
    QRandomGenerator random(7);
    std::vector<QSize> sizes{{width, 3}};
    while (sizes.size() < 200)
        sizes.push_back({random.bounded(1, 60), random.bounded(1, 60)});

    const auto places = pack(sizes, width);

    int area = 0;
    for (const auto size : sizes)
        area += size.width() * size.height();
    // Allows a height one tenth above what the summed area needs.
    const QRect strip(0, 0, width, area / width * 11 / 10);
    for (size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_EQ(places[i].size(), sizes[i]);
        ASSERT_TRUE(strip.contains(places[i])) << i;
        for (size_t j = 0; j < i; ++j)
            ASSERT_FALSE(places[i].intersects(places[j])) << i << " and " << j;
    }
}

TEST(AtlasPacker, RefusesARectangleWiderThanTheStrip)
{
    EXPECT_THROW(pack({{65, 1}}, 64), Failure);
}

TEST(AtlasSheet, GutterRepeatsTheEdgesAndIsLeftOutOfTheRegion)
{
    constexpr QRgb left = 0xFFFF0000;
    constexpr QRgb right = 0x800000FF;
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, left);
    picture.setPixel(1, 0, right);

    const Sheet sheet({{u"pair"_s, picture}}, 64);

    // A border of 1 on each side turns 2 by 1 into 4 by 3, so the picture itself begins at (1, 1).
    ASSERT_EQ(sheet.image().size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(sheet.image().pixel(x, y), x < 2 ? left : right) << x << ", " << y;
    }
    EXPECT_TRUE(sheet.description().contains(uR"(<region name="pair" x="1" y="1" width="2" height="1"/>)"));
}

} // namespace
} // namespace atlas
