#include "ui/controls/TextControl.h"

namespace ui {

namespace {

TextFormat defaultFormat;

} // namespace

void TextControl::setDefaultTextFormat(const TextFormat& format)
{
    defaultFormat = format;
}

const TextFormat& TextControl::currentTextFormat() const
{
    const State state = currentState();
    if (*_downFormat && isDown(state))
        return **_downFormat;
    if (*_disabledFormat && isDisabled(state))
        return **_disabledFormat;
    if (*_selectedFormat && isSelected(state))
        return **_selectedFormat;
    return *_format ? **_format : defaultFormat;
}

} // namespace ui
