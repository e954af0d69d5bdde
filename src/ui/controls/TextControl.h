#pragma once

#include "ui/controls/Control.h"

namespace ui {

/// A control that shows text, in a format that may depend on its state.
class TextControl : public Control {
    Q_OBJECT
public:
    /// For text that neither its screen nor a style function has given a format.
    static void setDefaultTextFormat(const TextFormat& format);

    void setTextFormat(const TextFormat& format) { change(_format, format); }
    void setDisabledTextFormat(const TextFormat& format) { change(_disabledFormat, format); }
    void setSelectedTextFormat(const TextFormat& format) { change(_selectedFormat, format); }
    void setDownTextFormat(const TextFormat& format) { change(_downFormat, format); }

    const TextFormat& currentTextFormat() const;

private:
    Styled<std::optional<TextFormat>> _format;
    Styled<std::optional<TextFormat>> _disabledFormat;
    Styled<std::optional<TextFormat>> _selectedFormat;
    Styled<std::optional<TextFormat>> _downFormat;
};

} // namespace ui
