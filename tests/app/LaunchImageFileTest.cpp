/*
 * Checks which launch picture is picked: by exact resolution on iOS, by bands of stage width
 * elsewhere.
 */
#include "app/LaunchImageFile.h"
#include "support/Printers.h"

using namespace tavolin;

TEST(LaunchImageFile, IosNeedsItsExactResolution)
{
    EXPECT_EQ(launchImageForResolution({640, 1136}), u"Default-568h@2x~iphone.png"_s);
    EXPECT_EQ(launchImageForResolution({640, 960}), u"Default@2x~iphone.png"_s);
    EXPECT_EQ(launchImageForResolution({828, 1792}), std::nullopt);
}

// The cases come in pairs around a bound, which is itself inclusive: 768 still takes the portrait
// picture, and 769 is the first width of the next band.
TEST(LaunchImageFile, ElsewhereEachBoundBelongsToTheNarrowerPicture)
{
    const std::pair<int, QString> cases[] = {
        {320, u"Default~iphone.png"_s},        {321, u"Default@2x~iphone.png"_s},
        {768, u"Default-Portrait~ipad.png"_s}, {769, u"Default-414w-736h@3x~iphone.png"_s},
        {1440, u"Default-2960x1440.png"_s},    {1441, u"Default-Portrait@2x~ipad.png"_s},
    };
    for (const auto& [width, file] : cases)
        EXPECT_EQ(launchImageForStageWidth(width), file);
}
