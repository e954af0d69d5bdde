#pragma once

#include "display/TextureSource.h"

namespace display {

/// A picture or a region of one: a cheap handle, which may be empty. Two that show the same region are equal.
class Texture {
public:
    Texture() = default;

    /// `scale` is the number of pixels per point.
    explicit Texture(QImage image, qreal scale = 1);
    explicit Texture(std::shared_ptr<TextureSource> source, qreal scale = 1);

    /// A sprite sheet, which is decoded on another thread until it is first drawn, and again after a loss of
    /// the GPU context. Its pixels do not stay in main memory.
    static Texture fromPng(const QByteArray& png, qreal scale = 1);

    /// The part of this texture within `pixels`, which counts from its own corner.
    Texture region(const QRectF& pixels) const;

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Texture&) const = default;

    /// In points.
    QSizeF size() const { return _pixels.size() / _scale; }

    TextureSource* source() const { return _source.get(); }
    const QRectF& pixels() const { return _pixels; }

private:
    std::shared_ptr<TextureSource> _source;
    QRectF _pixels;
    qreal _scale = 1;
};

} // namespace display
