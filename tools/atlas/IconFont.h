#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRawFont>

namespace atlas {

/// The outlines of an icon font's glyphs, by name.
class IconFont {
public:
    /// `namesPath` is the font's table of `"name": codepoint` pairs.
    IconFont(const QString& fontPath, const QString& namesPath);

    /// The glyph within the unit square. Hyphens in `name` stand for the table's underscores.
    QPainterPath outline(QString name) const;

private:
    QRawFont _font;
    QHash<QString, char32_t> _codepoints;
};

} // namespace atlas
