#pragma once

#include "atlas/IconFont.h"
#include "atlas/Recipe.h"

#include <QDir>
#include <QImage>

#include <optional>

namespace atlas {

struct Picture {
    QString key;
    QImage image;
};

/// Turns recipes into pictures. A recipe that gives no picture, or a blank one, throws a Failure that
/// names its key.
class Renderer {
public:
    /// `folder` is where the recipes' relative paths start.
    explicit Renderer(const QDir& folder);

    Picture render(const Recipe& recipe);

private:
    QImage compose(const Recipe& recipe);
    QImage drawGlyph(const Recipe& recipe, QSize size);
    QImage drawSvg(const Recipe& recipe, const QString& setting, std::optional<QSize> size) const;

    QDir _folder;
    std::optional<IconFont> _iconFont;
};

} // namespace atlas
