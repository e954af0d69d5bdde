#pragma once

#include "display/TextureAtlas.h"

#include <array>
#include <span>

namespace tavolin {

/// A static texture and the key of its region in the theme's atlas.
struct TextureField {
    display::Texture* field;
    const char* key;
};

/// Without an atlas the fields are emptied.
inline void fillFrom(const display::TextureAtlas* atlas, std::span<const TextureField> fields)
{
    for (const auto& [field, key] : fields)
        *field = atlas ? atlas->getTexture(QLatin1StringView(key)) : display::Texture();
}

} // namespace tavolin
