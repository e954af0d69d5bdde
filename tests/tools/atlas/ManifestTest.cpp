/*
 * Checks how manifest text becomes recipes and how these become pictures. The fixture writes one
 * usable and one cut-off SVG into a temporary folder, and render() takes a manifest through parser
 * and renderer in one call, so a failure in either comes out at the same place.
 */
#include "atlas/Failure.h"
#include "atlas/Files.h"
#include "atlas/Manifest.h"
#include "atlas/Renderer.h"
#include "support/Printers.h"

#include <QTemporaryDir>

namespace atlas {
namespace {

class AtlasManifest : public testing::Test {
protected:
    AtlasManifest()
    {
        // The fill is left to the manifest, so a picture's colour tells which setting won.
        writeText(_folder.filePath(u"flat.svg"_s),
                  uR"(<svg width="2" height="2"><rect width="2" height="2" fill="${fill}"/></svg>)"_s);
        writeText(_folder.filePath(u"broken.svg"_s), u"<svg><rect"_s);
    }

    std::vector<Picture> render(const QString& manifest) const
    {
        Renderer renderer(_folder.path());
        std::vector<Picture> pictures;
        for (const auto& recipe : parseManifest(manifest))
            pictures.push_back(renderer.render(recipe));
        return pictures;
    }

private:
    QTemporaryDir _folder;
};

TEST_F(AtlasManifest, TheNearestSettingWins)
{
    // "up" takes its fill from sky and turns blue, while the fill on the line of "down" beats that
    // of its group. Its 2 by 2 drawing starts at x = 2, so pixel 1 stays clear. The second bracket
    // ends the first one's settings: "plain" keeps its bare key and is red again.
    const auto pictures = render(uR"(
        svg=flat.svg fill=red sky=blue
        # A comment
        [key=${name}-skin fill=${sky}]
        up
        down fill=lime canvas=4,2 at=2,0
        [size=3,1]
        plain)"_s);

    ASSERT_EQ(pictures.size(), 3U);
    EXPECT_EQ(pictures[0].key, u"up-skin"_s);
    EXPECT_EQ(pictures[0].image.pixel(0, 0), 0xFF0000FF);
    EXPECT_EQ(pictures[1].image.pixel(1, 0), 0U);
    EXPECT_EQ(pictures[1].image.pixel(2, 0), 0xFF00FF00);
    EXPECT_EQ(pictures[2].key, u"plain"_s);
    EXPECT_EQ(pictures[2].image.pixel(2, 0), 0xFFFF0000);
}

TEST_F(AtlasManifest, FramesSortInPlayingOrderAndStopOneStepShortOfTheTurn)
{
    // 120 degrees in 12 frames make steps of 10, from 0 to 110. Twelve frames also test the key
    // order, since an unpadded 10 would sort before 2.
    const auto frames = parseManifest(u"spin_ frames=12 turn=120"_s);

    ASSERT_EQ(frames.size(), 12U);
    EXPECT_TRUE(std::ranges::is_sorted(frames, {}, &Recipe::key));
    EXPECT_EQ(frames.back().number(u"angle"_s), 110);
}

TEST_F(AtlasManifest, AKeyWithoutAPictureFailsAndIsNamed)
{
    const std::pair<QString, const char*> cases[] = {
        {u"logo"_s, "'svg' is not set"},
        {u"logo svg=missing.svg"_s, "cannot read"},
        {u"logo svg=broken.svg"_s, "not a valid SVG"},
        {u"logo svg=flat.svg"_s, "'fill' is not set"},
        {u"logo svg=flat.svg fill=none"_s, "blank"},
        {u"logo svg=flat.svg fill=${fill}"_s, "refers to itself"},
        {u"logo svg=flat.svg fill=red size=big,2"_s, "whole number"},
        {u"logo logo svg=flat.svg fill=red"_s, "listed twice"},
    };
    for (const auto& testCase : cases) {
        // Every message must start with the key, so that the faulty entry can be found in a long
        // manifest.
        EXPECT_THAT([&] { render(testCase.first); },
                    testing::ThrowsMessage<Failure>(
                        testing::AllOf(testing::StartsWith("logo: "), testing::HasSubstr(testCase.second))));
    }
}

} // namespace
} // namespace atlas
