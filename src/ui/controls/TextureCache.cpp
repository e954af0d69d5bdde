/*
 * Keeps pictures in a QCache under their address, where an entry costs one, so the limit counts
 * pictures and not bytes.
 */
#include "ui/controls/TextureCache.h"

namespace ui {

using display::Texture;

TextureCache::TextureCache(int limit)
    : _textures(limit)
{
}

Texture TextureCache::find(const QString& address)
{
    const Texture* texture = _textures.object(address);
    return texture ? *texture : Texture();
}

void TextureCache::insert(const QString& address, const Texture& texture)
{
    _textures.insert(address, new Texture(texture));
}

} // namespace ui
