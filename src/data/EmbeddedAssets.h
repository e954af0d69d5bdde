#pragma once

#include "display/TextureAtlas.h"

namespace tavolin {

/// The application's own pictures: one sprite sheet, at a pixel per point, which is built on first use and
/// kept for the run.
class EmbeddedAssets {
public:
    EmbeddedAssets() = delete;

    static const display::TextureAtlas& getAtlas();

    /// The whole of a packaged image. The only name is "AtlasTexture"; any other gives no texture.
    static display::Texture getTexture(const QString& name);
};

} // namespace tavolin
