/*
 * Resolves a source to one texture and draws the part of it that falls inside the control. Setting
 * an address marks the loader as loading; `commit` then takes the picture from the cache or
 * requests it, and the answer invalidates the control. Measuring and layout both work from
 * `texture()`, so the loading texture is sized and cropped like the picture.
 */
#include "ui/controls/ImageLoader.h"

namespace ui {

namespace {

/// What falls within `window` of a texture that is stretched over `bounds`.
Texture cropped(const Texture& texture, const QRectF& bounds, const QRectF& window)
{
    if (window == bounds)
        return texture;
    // One factor serves both axes because the picture keeps its proportions. A texture 400 pixels
    // wide over 200 points gives 2, so a window 50 points in from the left starts at pixel 100.
    const qreal pixelsPerPoint = texture.pixels().width() / bounds.width();
    return texture.region(
        {(window.topLeft() - bounds.topLeft()) * pixelsPerPoint, window.size() * pixelsPerPoint});
}

} // namespace

ImageLoader::ImageLoader(ImageSource source)
    : _image(attach(std::make_unique<display::Image>()))
{
    setSource(std::move(source));
}

void ImageLoader::setSource(ImageSource source)
{
    if (source == _source)
        return;
    _source = std::move(source);
    // `commit` loads only while there is no request, so the old one must go before a new address
    // can be fetched.
    _request.reset();

    const auto* address = std::get_if<QString>(&_source);
    _loading = address && !address->isEmpty();
    _picture = address ? Texture() : std::get<Texture>(_source);
    invalidate();
}

// The request waits for the commit, so that the source and the cache may be set in either order.
void ImageLoader::commit()
{
    _image->setColor(*_color);
    if (_loading && !_request)
        load(std::get<QString>(_source));
}

void ImageLoader::load(const QString& address)
{
    _picture = _cache ? _cache->find(address) : Texture();
    _loading = !_picture;
    if (!_loading)
        return;
    _request = std::make_unique<PictureRequest>(address, [this, address](const Texture& picture) {
        if (_cache && picture)
            _cache->insert(address, picture);
        _picture = picture;
        _loading = false;
        invalidate();
    });
}

QSizeF ImageLoader::measureContent(Length width)
{
    const QSizeF natural = texture().size();
    if (natural.isEmpty())
        return {0, 0};
    if (*_scaleMode == ScaleMode::None)
        return natural;
    if (width)
        return natural * (*width / natural.width());
    if (const Length height = explicitHeight())
        return natural * ((*height - padding().top() - padding().bottom()) / natural.height());
    return natural;
}

QRectF ImageLoader::pictureBounds(const QRectF& area) const
{
    QSizeF size = texture().size();
    // A 200 by 100 picture in a 100 by 100 area becomes 100 by 50 for Fit, but stays 200 by 100
    // for Fill, which leaves a horizontal slack of -100 to align.
    if (*_scaleMode != ScaleMode::None)
        size.scale(area.size(),
                   *_scaleMode == ScaleMode::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    const QPointF offset(alignedOffset(*_horizontalAlign, area.width() - size.width()),
                         alignedOffset(*_verticalAlign, area.height() - size.height()));
    return {area.topLeft() + offset, size};
}

void ImageLoader::layoutContent(const QRectF& area)
{
    const QRectF bounds = texture() ? pictureBounds(area) : QRectF();
    const QRectF shown = bounds & area;
    _image->setTexture(shown.isEmpty() ? Texture() : cropped(texture(), bounds, shown));
    _image->place(shown);
}

} // namespace ui
