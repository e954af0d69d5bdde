#include "display/TextureSource.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace display {

namespace {

/// A larger picture may be drawn at a fraction of its size, where without mipmaps it would look ragged.
constexpr int LARGEST_WITHOUT_MIPMAPS = 128;

QSGTexture* uploadPicture(QQuickWindow* window, const QImage& image)
{
    if (std::max(image.width(), image.height()) <= LARGEST_WITHOUT_MIPMAPS)
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    QSGTexture* texture = window->createTextureFromImage(image, QQuickWindow::TextureHasMipmaps);
    if (texture)
        texture->setMipmapFiltering(QSGTexture::Linear);
    return texture;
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
std::shared_ptr<QSGTexture> TextureSource::upload(QQuickWindow* window)
{
    std::shared_ptr<QSGTexture> texture = _uploaded.lock();
    if (texture && _window == window)
        return texture;

    texture.reset(_restore ? window->createTextureFromImage(_restore()) : uploadPicture(window, _image));
    if (!texture)
        return nullptr;
    texture->setFiltering(QSGTexture::Linear);
    if (_restore) {
        const auto once = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection);
        const auto holdUntilLost = [texture]() mutable { texture.reset(); };
        QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window, holdUntilLost, once);
    }
    _window = window;
    _uploaded = texture;
    return texture;
}

} // namespace display
