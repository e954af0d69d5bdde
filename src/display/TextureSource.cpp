#include "display/TextureSource.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <bit>

namespace display {

namespace {

/// Pictures up to this size share a texture, and so a batch.
constexpr int LARGEST_IN_ATLAS = 256;

QSGTexture* uploadPicture(QQuickWindow* window, const QImage& image, int reduction)
{
    const QSize size = (image.size() / reduction).expandedTo({1, 1});
    const QImage copy = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (std::max(size.width(), size.height()) > LARGEST_IN_ATLAS)
        return window->createTextureFromImage(copy);
    return window->createTextureFromImage(copy, QQuickWindow::TextureCanUseAtlas);
}

/// The power of two that leaves between one and two texels to a pixel, which linear filtering draws smoothly.
int reductionFor(qreal texelsPerPixel)
{
    constexpr qreal GREATEST = 256;
    return texelsPerPixel >= 2 ? int(std::bit_floor(unsigned(std::min(texelsPerPixel, GREATEST)))) : 1;
}

} // namespace

TextureSource::TextureSource(QImage image)
    : _size(image.size())
    , _image(std::move(image))
{
}

TextureSource::TextureSource(QSize size, Restore restore)
    : _size(size)
    , _restore(std::move(restore))
{
}

// The nodes that draw a texture own it, so it dies on the render thread and never outlives its context.
std::shared_ptr<QSGTexture> TextureSource::upload(QQuickWindow* window, qreal texelsPerPixel)
{
    const int reduction = _restore ? 1 : reductionFor(texelsPerPixel);
    if (std::exchange(_window, window) != window)
        _uploaded.clear();
    std::shared_ptr<QSGTexture> texture = _uploaded[reduction].lock();
    if (texture)
        return texture;

    texture.reset(_restore ? window->createTextureFromImage(_restore())
                           : uploadPicture(window, _image, reduction));
    if (!texture)
        return nullptr;
    texture->setFiltering(QSGTexture::Linear);
    if (_restore) {
        const auto once = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection);
        const auto holdUntilLost = [texture]() mutable { texture.reset(); };
        QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window, holdUntilLost, once);
    }
    _uploaded[reduction] = texture;
    return texture;
}

} // namespace display
