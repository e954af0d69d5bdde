/*
 * Unpacks the packaged sprite sheet and its XML description into one shared atlas.
 */
#include "data/EmbeddedAssets.h"

#include <QResource>

using namespace Qt::StringLiterals;

namespace tavolin {

const display::TextureAtlas& EmbeddedAssets::getAtlas()
{
    // A function-local static is built once, on the first call, and the returned reference stays
    // valid afterwards.
    static const display::TextureAtlas imageTextureAtlas(
        getTexture(u"AtlasTexture"_s), QResource(u":/atlas/content.xml"_s).uncompressedData());
    return imageTextureAtlas;
}

display::Texture EmbeddedAssets::getTexture(const QString& name)
{
    static const QHash<QString, display::Texture> imageTextures{
        {u"AtlasTexture"_s,
         display::Texture::fromPng(QResource(u":/atlas/content.png"_s).uncompressedData())},
    };
    // An unknown name yields a default-constructed texture.
    return imageTextures.value(name);
}

} // namespace tavolin
