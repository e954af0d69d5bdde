/*
 * Two linear searches through constant tables turn a screen or stage size into a picture's file
 * name, one by exact match and one by upper limit.
 */
#include "app/LaunchImageFile.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

// Width comes first, so 1125 by 2436 is found but 2436 by 1125 is not.
constexpr std::pair<QSize, QStringView> BY_RESOLUTION[] = {
    {{1125, 2436}, u"Default-812h@3x~iphone.png"},
    {{1242, 2208}, u"Default-414w-736h@3x~iphone.png"},
    {{750, 1334}, u"Default-375w-667h@2x~iphone.png"},
    {{640, 1136}, u"Default-568h@2x~iphone.png"},
    {{640, 960}, u"Default@2x~iphone.png"},
    {{320, 480}, u"Default~iphone.png"},
};

// The limits must rise, as the first sufficient one wins: 700 passes 320 and 640 and takes the 750
// row.
constexpr std::pair<int, QStringView> BY_GREATEST_WIDTH[] = {
    {320, u"Default~iphone.png"},
    {640, u"Default@2x~iphone.png"},
    {750, u"Default-375w-667h@2x~iphone.png"},
    {768, u"Default-Portrait~ipad.png"},
    {1242, u"Default-414w-736h@3x~iphone.png"},
    {1440, u"Default-2960x1440.png"},
};

} // namespace

std::optional<QString> launchImageForResolution(QSize pixels)
{
    for (const auto& [resolution, file] : BY_RESOLUTION) {
        if (pixels == resolution)
            return file.toString();
    }
    return std::nullopt;
}

QString launchImageForStageWidth(int pixels)
{
    for (const auto& [greatestWidth, file] : BY_GREATEST_WIDTH) {
        if (pixels <= greatestWidth)
            return file.toString();
    }
    // Reached from 1441 pixels upwards.
    return u"Default-Portrait@2x~ipad.png"_s;
}

} // namespace tavolin
