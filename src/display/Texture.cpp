#include "display/Texture.h"

namespace display {

Texture::Texture(QImage image, qreal scale)
    : Texture(image.isNull() ? nullptr : std::make_shared<TextureSource>(std::move(image)), scale)
{
}

Texture::Texture(std::shared_ptr<TextureSource> source, qreal scale)
    : _source(std::move(source))
    , _pixels({}, _source ? _source->size() : QSize(0, 0))
    , _scale(scale)
{
}

Texture Texture::region(const QRectF& pixels) const
{
    Texture part = *this;
    part._pixels = pixels.translated(_pixels.topLeft());
    return part;
}

} // namespace display
