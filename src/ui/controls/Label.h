/*
 * Wraps one display text field, which holds the text itself: the label keeps no copy, so `text()`
 * and `setText` go straight to the field.
 */
#pragma once

#include "display/TextField.h"
#include "ui/controls/TextControl.h"

namespace ui {

/// A text to read. An empty label has no height.
class Label : public TextControl {
    Q_OBJECT
public:
    explicit Label(const QString& text = {}, const QString& styleName = {});

    const QString& text() const { return _field->text(); }
    void setText(const QString& text) { _field->setText(text); }
    void setWordWrap(bool wordWrap) { _field->setWordWrap(wordWrap); }

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    display::TextField* _field;
};

} // namespace ui
