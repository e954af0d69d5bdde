#pragma once

#include "ui/Types.h"

namespace ui {

enum class Lines { One, Several };

/// The on-screen keyboard that suits a text.
enum class Keyboard { Default, Name, Email, Number };
enum class Capitalization { None, Words };

/// Plain text with a cursor: Qt's own editing item, which talks to the input method. The heart of a text
/// input.
class TextEditor : public DisplayObject {
    Q_OBJECT
public:
    explicit TextEditor(Lines lines);
    ~TextEditor() override;

    const QString& text() const { return _text; }
    void setText(const QString& text);

    /// Whether there is no text, and no word that the input method is still composing.
    bool isBlank() const;

    void setFormat(const TextFormat& format);
    void setEditable(bool editable);
    void setKeyboard(Keyboard keyboard);
    void setCapitalization(Capitalization capitalization);

    bool isMasked() const { return _masked; }
    void setMasked(bool masked);

    bool isEditing() const { return _item->hasActiveFocus(); }

    /// Takes the keyboard, with the cursor as near to the point as it can stand.
    void beginEditing(QPointF point);
    void endEditing() { _item->setFocus(false); }

    QRectF cursorRectangle() const;

signals:
    void changed();
    void compositionChanged();
    void editingChanged();
    void cursorMoved();

protected:
    QSizeF measure(Length width) override;
    void layout() override;

private slots:
    void onTextChanged();
    void onAccepted() { endEditing(); }
    void updateHints();

private:
    void onFocusChanged();
    bool isAtStartOfWord() const;

    Lines _lines;
    QQuickItem* _item;
    QString _text;
    std::optional<TextFormat> _format;
    Keyboard _keyboard = Keyboard::Default;
    Capitalization _capitalization = Capitalization::None;
    bool _masked = false;
    bool _sensitive = false;
};

} // namespace ui
