/*
 * Reads region elements into a hash of texture regions, which are then looked up by exact name or
 * by prefix.
 */
#include "display/TextureAtlas.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace display {

TextureAtlas::TextureAtlas(const Texture& sheet, const QByteArray& description)
{
    QXmlStreamReader xml(description);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"region")
            continue;
        const QXmlStreamAttributes region = xml.attributes();
        // A missing or unreadable attribute counts as 0.
        const auto number = [&](QLatin1StringView name) { return region.value(name).toInt(); };
        const QRect pixels(number("x"_L1), number("y"_L1), number("width"_L1), number("height"_L1));
        // A repeated name replaces the earlier region.
        _regions.insert(region.value("name"_L1).toString(), sheet.region(pixels));
    }
}

Texture TextureAtlas::getTexture(const QString& key) const
{
    return _regions.value(key);
}

std::vector<Texture> TextureAtlas::getTextures(const QString& prefix) const
{
    QStringList keys = _regions.keys();
    keys.removeIf([&](const QString& key) { return !key.startsWith(prefix); });
    // The hash has no order, so the keys are sorted, and as text: "walk10" comes before "walk2"
    // unless the numbers are padded with zeros.
    keys.sort(Qt::CaseInsensitive);

    std::vector<Texture> frames;
    for (const QString& key : keys)
        frames.push_back(getTexture(key));
    return frames;
}

} // namespace display
