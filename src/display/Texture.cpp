/*
 * Pairs a shared source with a rectangle of its pixels, so cutting out a region copies no pixels,
 * and queues the decoding of PNG data on the global thread pool.
 */
#include "display/Texture.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

#include <future>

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

Texture Texture::fromPng(const QByteArray& png, qreal scale)
{
    QBuffer file;
    file.setData(png);
    const QSize size = QImageReader(&file, "png").size();
    if (size.isEmpty())
        return {};

    const auto decode = [png] {
        return QImage::fromData(png, "png").convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    };
    const auto promise = std::make_shared<std::promise<QImage>>();
    const auto ahead = std::make_shared<std::future<QImage>>(promise->get_future());
    QThreadPool::globalInstance()->start([=] { promise->set_value(decode()); });
    // The first call waits for the queued decode if need be. get() then leaves the future invalid,
    // so later calls decode the captured bytes again.
    const auto restore = [=] { return ahead->valid() ? ahead->get() : decode(); };
    return Texture(std::make_shared<TextureSource>(size, restore), scale);
}

Texture Texture::region(const QRectF& pixels) const
{
    Texture part = *this;
    // Within a region at (100, 50), a part at (10, 10) starts at (110, 60) in the source.
    part._pixels = pixels.translated(_pixels.topLeft());
    return part;
}

} // namespace display
