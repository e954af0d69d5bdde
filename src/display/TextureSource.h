#pragma once

#include <QImage>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace display {

/// The pixels behind a texture and their copy on the GPU, which is made when it is first drawn and made
/// again after a loss of the GPU context.
class TextureSource {
public:
    using Restore = std::function<QImage()>;

    /// Keeps the image in memory. It is on the GPU only while something shows it.
    explicit TextureSource(QImage image);

    /// Keeps no pixels: `restore` gives them for each upload, and they stay on the GPU.
    TextureSource(QSize size, Restore restore);

    QSize size() const { return _size; }

    /// For the render thread. A kept image that is drawn much smaller than it is goes up as a reduced copy.
    std::shared_ptr<QSGTexture> upload(QQuickWindow* window, qreal texelsPerPixel);

private:
    QSize _size;
    QImage _image;
    Restore _restore;
    QPointer<QQuickWindow> _window;
    std::map<int, std::weak_ptr<QSGTexture>> _uploaded; ///< By reduction.
};

} // namespace display
