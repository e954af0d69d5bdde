/*
 * Shows a text in a label or a picture in a loader, depending on what the content holds. Measuring
 * and layout use only the part shown, so commit must have run first: it makes the loader that a
 * picture needs.
 */
#include "ui/controls/GroupedListHeaderRenderer.h"

namespace ui {

GroupedListHeaderRenderer::GroupedListHeaderRenderer()
    : _label(attach(std::make_unique<Label>()))
{
}

void GroupedListHeaderRenderer::commit()
{
    const auto* picture = std::get_if<Texture>(&_content);
    // The loader is made for the first picture and then kept for later ones.
    if (picture && !_loader)
        _loader = attach(*_loaderFactory ? (*_loaderFactory)() : std::make_unique<ImageLoader>());
    // The part not in use is emptied, so a reused row does not show its former content as well.
    if (_loader)
        _loader->setSource(picture ? *picture : Texture());
    _label->setText(picture ? QString() : std::get<QString>(_content));
    _label->setTextFormat(currentTextFormat());
    _label->setDisabledTextFormat(currentTextFormat());
}

QSizeF GroupedListHeaderRenderer::measureContent(Length /*width*/)
{
    return shownPart().preferredSize();
}

void GroupedListHeaderRenderer::layoutContent(const QRectF& area)
{
    // A part larger than the area is cut down to it, so the offsets do not become negative.
    const QSizeF size = shownPart().preferredSize().boundedTo(area.size());
    const qreal left = area.left() + alignedOffset(*_horizontalAlign, area.width() - size.width());
    shownPart().place({{left, area.center().y() - size.height() / 2}, size});
}

DisplayObject& GroupedListHeaderRenderer::shownPart() const
{
    if (std::holds_alternative<Texture>(_content))
        return *_loader;
    return *_label;
}

} // namespace ui
