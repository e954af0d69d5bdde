/*
 * Wraps a single label in a vertically laid out scroll container, and hands it the text formats on
 * commit.
 */
#pragma once

#include "ui/controls/Label.h"
#include "ui/controls/ScrollContainer.h"

namespace ui {

/// A long plain text, which wraps and scrolls.
class ScrollText : public ScrollContainer {
    Q_OBJECT
public:
    explicit ScrollText(const QString& text);

    void setTextFormat(const TextFormat& format) { change(_format, format); }
    void setDisabledTextFormat(const TextFormat& format) { change(_disabledFormat, format); }

protected:
    void commit() override;
    // Adds the right padding to the width and takes it off the result, because the label holds
    // that padding itself.
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    Label* _label;
    Styled<TextFormat> _format;
    Styled<TextFormat> _disabledFormat;
};

} // namespace ui
