#pragma once

#include "display/Texture.h"

#include <QCache>

namespace ui {

/// Downloaded pictures by address. Over its limit it forgets the one that was asked for longest ago;
/// whoever still shows that picture keeps it.
class TextureCache {
public:
    explicit TextureCache(int limit);

    /// Empty when the cache does not hold it.
    display::Texture find(const QString& address);
    void insert(const QString& address, const display::Texture& texture);
    void clear() { _textures.clear(); }

private:
    QCache<QString, display::Texture> _textures;
};

} // namespace ui
