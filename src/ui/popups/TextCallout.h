#pragma once

#include "ui/controls/Label.h"
#include "ui/popups/Callout.h"

namespace ui {

/// A callout that holds a plain text, wrapped to fit the stage.
class TextCallout : public Callout {
    Q_OBJECT
public:
    static TextCallout* show(const QString& text, DisplayObject* origin);

    explicit TextCallout(const QString& text);

    void setTextFormat(const TextFormat& format) { change(_format, format); }

protected:
    void commit() override { label()->setTextFormat(*_format); }

private:
    Label* label() const { return static_cast<Label*>(content()); }

    Styled<TextFormat> _format;
};

} // namespace ui
