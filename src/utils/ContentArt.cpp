/*
 * Fetches pictures from the content atlas by their key, with fixed keys for the pictures that
 * several callers share and a small table for the card networks.
 */
#include "utils/ContentArt.h"

#include "data/EmbeddedAssets.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace tavolin {

ui::Texture contentTexture(const QString& key)
{
    return EmbeddedAssets::getAtlas().getTexture(key);
}

std::unique_ptr<display::Image> contentImage(const QString& key)
{
    return std::make_unique<display::Image>(contentTexture(key));
}

ui::Texture placeholderTexture()
{
    return contentTexture(u"tvl/image-loading-texture"_s);
}

ui::Texture mapPinTexture()
{
    return contentTexture(u"tvl/view-map-icon"_s);
}

std::optional<ui::Texture> networkLogo(const QString& provider)
{
    // Built on the first call and kept. A code must match exactly, so "vi" finds nothing.
    static const QHash<QString, QString> keys{
        {u"VI"_s, u"cards/visa-icon"_s},
        {u"MC"_s, u"cards/mastercard-icon"_s},
        {u"AE"_s, u"cards/americanexpress-icon"_s},
    };
    if (!keys.contains(provider))
        return std::nullopt;
    return contentTexture(keys[provider]);
}

ui::ImageSource pictureOr(const QString& address, const ui::Texture& fallback)
{
    // Both branches must have one type: the fallback is wrapped by hand, and the address then
    // converts to match.
    return address.isEmpty() ? ui::ImageSource(fallback) : address;
}

} // namespace tavolin
