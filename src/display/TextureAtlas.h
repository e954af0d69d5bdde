#pragma once

#include "display/Texture.h"

#include <QHash>

#include <vector>

namespace display {

/// A sprite sheet with its named regions.
class TextureAtlas {
public:
    /// The description is <atlas><region name="" x="" y="" width="" height=""/>...</atlas>, in pixels.
    TextureAtlas(const Texture& sheet, const QByteArray& description);

    /// Empty when there is no such region.
    Texture getTexture(const QString& key) const;

    /// The frames of an animation: every region whose key has the prefix, in order of key.
    std::vector<Texture> getTextures(const QString& prefix) const;

private:
    QHash<QString, Texture> _regions;
};

} // namespace display
