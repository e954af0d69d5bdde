#pragma once

#include "atlas/Renderer.h"

#include <QMap>

#include <vector>

namespace atlas {

/// Pictures packed into one image. Each lies in a gutter that repeats its edge pixels, so that linear
/// filtering neither fades a stretched region's edges nor brings in its neighbours.
class Sheet {
public:
    Sheet(const std::vector<Picture>& pictures, int width);

    const QImage& image() const { return _image; }
    /// The XML that names each region and gives its rectangle in pixels.
    QString description() const;

private:
    QImage _image;
    QMap<QString, QRect> _regions;
};

} // namespace atlas
