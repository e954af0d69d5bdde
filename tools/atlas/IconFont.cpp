/*
 * Loads a font with its table of names and gives each glyph's outline scaled to the unit square,
 * so that the caller can draw it at any size.
 */
#include "atlas/IconFont.h"

#include "atlas/Failure.h"
#include "atlas/Files.h"

#include <QRegularExpression>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace atlas {

// The font is loaded at this pixel size and the outlines are divided by it again.
constexpr qreal EM_SIZE = 512;

IconFont::IconFont(const QString& fontPath, const QString& namesPath)
    : _font(fontPath, EM_SIZE, QFont::PreferNoHinting)
{
    if (!_font.isValid())
        throw Failure(u"cannot load the font %1"_s.arg(fontPath));

    const auto names = readText(namesPath);
    // The codepoints are bare lowercase hexadecimal: `"a": 41` stands for U+0041.
    const QRegularExpression pair(uR"re("(\w+)": ([0-9a-f]+))re"_s);
    for (const auto& match : pair.globalMatch(names))
        _codepoints.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
}

QPainterPath IconFont::outline(QString name) const
{
    const auto codepoint = _codepoints.constFind(name.replace(u'-', u'_'));
    if (codepoint == _codepoints.cend() || !_font.supportsCharacter(*codepoint))
        throw Failure(u"the icon font has no glyph '%1'"_s.arg(name));

    const auto glyph = _font.glyphIndexesForString(QString::fromUcs4(&*codepoint, 1)).constFirst();
    // The translation applies to the points first. Glyphs stand on a baseline at y = 0 and rise to
    // negative y, so -512 becomes 0 and the baseline becomes 1.
    return QTransform::fromScale(1 / EM_SIZE, 1 / EM_SIZE)
        .translate(0, EM_SIZE)
        .map(_font.pathForGlyph(glyph));
}

} // namespace atlas
