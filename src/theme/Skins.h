#pragma once

#include "display/Image.h"
#include "theme/FadeImageSkin.h"

namespace tavolin {

/// A nine-slice image that asks for a size. A length left out is that of the texture.
inline std::unique_ptr<display::Image> nineSlice(const display::Texture& texture, const QRectF& grid,
                                                 display::Length width = {}, display::Length height = {})
{
    auto image = std::make_unique<display::Image>(texture, grid);
    image->setExplicitWidth(width);
    image->setExplicitHeight(height);
    return image;
}

struct ButtonTextures {
    display::Texture up;
    display::Texture down;
    display::Texture disabled;
};

/// The skin of a raised button, which asks for a square of `size`.
inline std::unique_ptr<FadeImageSkin> raisedSkin(const ButtonTextures& textures, const QRectF& grid,
                                                 qreal size)
{
    auto skin = std::make_unique<FadeImageSkin>(textures.up, grid);
    skin->setTextureForState(ui::State::Down, textures.down);
    skin->setTextureForState(ui::State::Disabled, textures.disabled);
    skin->setExplicitSize(size, size);
    return skin;
}

} // namespace tavolin
