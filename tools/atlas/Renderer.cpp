/*
 * Draws a recipe's picture in layers. The drawing is a glyph or an SVG file; it is placed on a
 * canvas, over a background if there is one, and then cut by an optional mask. Each step reads its
 * settings from the recipe and throws a Failure when they do not serve, and render puts the
 * recipe's key in front of the reason.
 */
#include "atlas/Renderer.h"

#include "atlas/Failure.h"
#include "atlas/Files.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace atlas {
namespace {

QImage blankImage(QSize size)
{
    if (size.isEmpty())
        throw Failure(u"the picture has no size"_s);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

std::optional<QSize> sizeOf(const Recipe& recipe, const QString& setting)
{
    if (!recipe.has(setting))
        return std::nullopt;
    const auto sides = recipe.numbers(setting, 2);
    return QSize(sides[0], sides[1]);
}

QColor colorOf(const Recipe& recipe)
{
    const auto color = QColor::fromString(recipe.text(u"color"_s));
    if (!color.isValid())
        throw Failure(u"'%1' is not a colour"_s.arg(recipe.text(u"color"_s)));
    return color;
}

/// Where the drawing lies on the canvas: at `at`, else in the middle.
QPoint positionOf(const Recipe& recipe, QSize drawing, QSize canvas)
{
    // An offset is written as two numbers just as a size is. A 48x32 drawing on a 64x64 canvas
    // goes to (8, 16) unless the recipe says otherwise.
    const auto offset = sizeOf(recipe, u"at"_s).value_or((canvas - drawing) / 2);
    return {offset.width(), offset.height()};
}

} // namespace

Renderer::Renderer(const QDir& folder)
    : _folder(folder)
{
}

Picture Renderer::render(const Recipe& recipe)
{
    try {
        return {recipe.key(), compose(recipe)};
    } catch (const Failure& failure) {
        throw Failure(u"%1: %2"_s.arg(recipe.key(), QString::fromUtf8(failure.what())));
    }
}

QImage Renderer::compose(const Recipe& recipe)
{
    const auto size = sizeOf(recipe, u"size"_s);
    // A glyph has no size of its own, so without the setting it gets an empty size, which
    // blankImage refuses. An SVG falls back to its default size.
    const auto drawing =
        recipe.has(u"glyph"_s) ? drawGlyph(recipe, size.value_or(QSize())) : drawSvg(recipe, u"svg"_s, size);
    // Checked before the background is added, which would hide that the drawing itself came out
    // empty.
    if (drawing == blankImage(drawing.size()))
        throw Failure(u"the picture is blank"_s);

    const auto canvas = sizeOf(recipe, u"canvas"_s).value_or(drawing.size());
    auto image = recipe.has(u"under"_s) ? drawSvg(recipe, u"under"_s, canvas) : blankImage(canvas);
    QPainter painter(&image);
    painter.drawImage(positionOf(recipe, drawing.size(), canvas), drawing);
    if (recipe.has(u"mask"_s)) {
        // Keeps what is painted so far in proportion to the mask's alpha; the mask's colours do
        // not matter.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, drawSvg(recipe, u"mask"_s, canvas));
    }
    painter.end();
    return image;
}

QImage Renderer::drawGlyph(const Recipe& recipe, QSize size)
{
    // Loaded for the first glyph and kept for the later ones, so recipes without glyphs need no
    // font settings.
    if (!_iconFont)
        _iconFont.emplace(recipe.text(u"icon-font"_s), recipe.text(u"icon-names"_s));

    auto image = blankImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stretches the outline's unit square over the whole picture.
    painter.scale(size.width(), size.height());
    painter.fillPath(_iconFont->outline(recipe.text(u"glyph"_s)), colorOf(recipe));
    painter.end();
    return image;
}

QImage Renderer::drawSvg(const Recipe& recipe, const QString& setting, std::optional<QSize> size) const
{
    const auto path = _folder.filePath(recipe.text(setting));
    // References in the file's text are filled in before it is parsed, which is how a frame's
    // angle or a colour gets into the drawing.
    QSvgRenderer svg(recipe.expand(readText(path)).toUtf8());
    if (!svg.isValid())
        throw Failure(u"%1 is not a valid SVG"_s.arg(path));

    auto image = blankImage(size.value_or(svg.defaultSize()));
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

} // namespace atlas
