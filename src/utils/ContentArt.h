#pragma once

// The pictures of the content atlas, as screens and rows ask for them.

#include "display/Image.h"
#include "ui/controls/ImageLoader.h"

namespace tavolin {

ui::Texture contentTexture(const QString& key);
std::unique_ptr<display::Image> contentImage(const QString& key);

/// Stands in for a large picture while it loads.
ui::Texture placeholderTexture();

/// The pin of a location, which also marks a card of no payment network.
ui::Texture mapPinTexture();

/// Of "VI", "MC" or "AE"; any other code has none.
std::optional<ui::Texture> networkLogo(const QString& provider);

/// The picture at the address or, without an address, the fallback.
ui::ImageSource pictureOr(const QString& address, const ui::Texture& fallback);

} // namespace tavolin
