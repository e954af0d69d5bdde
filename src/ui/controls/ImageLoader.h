#pragma once

#include "display/Image.h"
#include "ui/controls/Control.h"
#include "ui/controls/PictureRequest.h"
#include "ui/controls/TextureCache.h"

#include <variant>

namespace ui {

/// A texture, or the http(s) address of a picture. Either may be empty.
using ImageSource = std::variant<Texture, QString>;

/// Shows a texture or a downloaded picture, always in its own proportions; given only a width or only a
/// height, it asks for the other to match. A picture that cannot be loaded leaves it empty.
class ImageLoader : public Control {
    Q_OBJECT
public:
    /// Fit shows the whole picture, Fill covers the whole loader. What overflows is cropped.
    enum class ScaleMode { Fit, Fill, None };

    explicit ImageLoader(ImageSource source = {});

    const ImageSource& source() const { return _source; }
    void setSource(ImageSource source);

    /// What is shown now: the picture, the loading texture or nothing.
    const Texture& texture() const { return _loading ? _loadingTexture : _picture; }
    bool isLoading() const { return _loading; }
    void setLoadingTexture(const Texture& texture) { change(_loadingTexture, texture); }

    /// The cache must outlive the loader.
    void setTextureCache(TextureCache* cache) { _cache = cache; }

    void setScaleMode(ScaleMode mode) { change(_scaleMode, mode); }
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }

    /// The tint, 0xRRGGBB, multiplied into the picture.
    QRgb color() const { return *_color; }
    void setColor(QRgb color) { change(_color, color); }

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    void load(const QString& address);
    QRectF pictureBounds(const QRectF& area) const;

    display::Image* _image;
    ImageSource _source;
    Texture _picture;
    Texture _loadingTexture;
    TextureCache* _cache = nullptr;
    std::unique_ptr<PictureRequest> _request;
    Styled<ScaleMode> _scaleMode{ScaleMode::Fit};
    Styled<HorizontalAlign> _horizontalAlign{HorizontalAlign::Center};
    Styled<VerticalAlign> _verticalAlign{VerticalAlign::Middle};
    Styled<QRgb> _color{0xFFFFFF};
    bool _loading = false;
};

} // namespace ui
