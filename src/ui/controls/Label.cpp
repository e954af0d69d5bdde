/*
 * Passes measuring and placing straight on to the text field, and gives it the current text format
 * on each commit.
 */
#include "ui/controls/Label.h"

namespace ui {

Label::Label(const QString& text, const QString& styleName)
    : _field(attach(std::make_unique<display::TextField>()))
{
    setText(text);
    addStyleName(styleName);
}

void Label::commit()
{
    _field->setFormat(currentTextFormat());
}

QSizeF Label::measureContent(Length width)
{
    return _field->preferredSize(width);
}

void Label::layoutContent(const QRectF& area)
{
    _field->place(area);
}

} // namespace ui
