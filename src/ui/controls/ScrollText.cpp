#include "ui/controls/ScrollText.h"

#include "ui/layouts/VerticalLayout.h"

namespace ui {

ScrollText::ScrollText(const QString& text)
    : _label(add<Label>(text))
{
    ScrollContainer::setLayout(std::make_shared<VerticalLayout>());
    _label->setWordWrap(true);
}

void ScrollText::commit()
{
    _label->setTextFormat(*_format);
    _label->setDisabledTextFormat(*_disabledFormat);
    _label->setPaddingRight(padding().right());
}

// The right padding lies inside the viewport, so that the scroll bar stands clear of the text.
QSizeF ScrollText::measureContent(Length width)
{
    const qreal gutter = padding().right();
    return ScrollContainer::measureContent(width ? Length(*width + gutter) : width) - QSizeF(gutter, 0);
}

void ScrollText::layoutContent(const QRectF& area)
{
    ScrollContainer::layoutContent(area.adjusted(0, 0, padding().right(), 0));
}

} // namespace ui
