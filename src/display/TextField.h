/*
 * Holds a string with its format and wrap flag for display: the text and wrap setters pass the
 * field and its new value to change(), and the overrides of measure() and layout() tie the text
 * into its base class.
 */
#pragma once

#include "display/DisplayObject.h"
#include "display/TextFormat.h"

namespace display {

/// Plain text, never read as markup. What does not fit ends in an ellipsis.
class TextField : public DisplayObject {
    Q_OBJECT
public:
    // A reference to the field itself, so copy it if the old text is needed after setText.
    const QString& text() const { return _text; }
    void setText(const QString& text) { change(_text, text); }
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setWordWrap(bool wordWrap) { change(_wordWrap, wordWrap); }

protected:
    QSizeF measure(Length width) override;
    void layout() override;

private:
    void applyFormat();
    int flow(qreal width, int maxLines);
    QString elidedLines(qreal width) const;
    qreal heightOf(int lines) const;

    QQuickItem* _item = nullptr;
    QString _text;
    TextFormat _format;
    QFont _font;
    qreal _lineHeight = 0;
    bool _wordWrap = false;
    bool _formatApplied = false;
};

} // namespace display
