#pragma once

#include "display/TextField.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/TextEditor.h"

namespace ui {

class ScrollContainer;

/// A field of plain text. A tap starts the editing and brings the field into view; a touch elsewhere ends it,
/// and the tab key passes it on to the next field.
class TextInput : public TextControl {
    Q_OBJECT
public:
    /// The prompt shows while the field is empty. Several lines wrap, and scroll when they do not fit.
    explicit TextInput(const QString& prompt = {}, Lines lines = Lines::One);
    ~TextInput() override;

    const QString& text() const { return _editor->text(); }
    void setText(const QString& text) { _editor->setText(text); }

    const QString& prompt() const { return _prompt->text(); }
    void setPromptFormat(const TextFormat& format) { change(_promptFormat, format); }
    void setDisabledPromptFormat(const TextFormat& format) { change(_disabledPromptFormat, format); }

    /// A field that has once been masked holds a secret, which the input method is told not to remember.
    bool isMasked() const { return _editor->isMasked(); }
    void setMasked(bool masked) { _editor->setMasked(masked); }
    void setKeyboard(Keyboard keyboard) { _editor->setKeyboard(keyboard); }
    void setCapitalization(Capitalization capitalization) { _editor->setCapitalization(capitalization); }

    /// Text that cannot be edited can still be selected, unless that is turned off too.
    void setEditable(bool editable) { change(_editable, editable); }
    void setSelectable(bool selectable) { change(_selectable, selectable); }

    /// The icon stands left of the text, the gap apart.
    void setIcon(std::unique_ptr<DisplayObject> icon) { replaceSkin(_icon, std::move(icon)); }
    void setGap(qreal gap) { change(_gap, gap); }

    bool isEditing() const { return _editor->isEditing(); }
    void endEditing() { _editor->endEditing(); }

signals:
    /// The text has changed, by typing or by `setText`.
    void changed();

protected:
    /// Whether a touch at this point of the stage lets the editing go on.
    virtual bool ownsTouchAt(QPointF stagePoint) const { return contains(mapFromScene(stagePoint)); }

    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;
    State deriveState() const override;
    void onTouch(const Touch& touch) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addEditor(Lines lines);
    void onEditingChanged();
    QList<TextInput*> fieldsInTabOrder() const;
    bool passEditingOn(const QKeyEvent& key);
    void updatePrompt();
    void followCursor();
    void scrollIntoView();
    qreal iconRoom() const;

    display::TextField* _prompt;
    TextEditor* _editor = nullptr;
    ScrollContainer* _viewport = nullptr; ///< Only for several lines.
    Styled<std::optional<TextFormat>> _promptFormat;
    Styled<std::optional<TextFormat>> _disabledPromptFormat;
    Styled<DisplayObject*> _icon;
    Styled<qreal> _gap;
    Styled<bool> _editable{true};
    Styled<bool> _selectable{true};
    bool _touchedElsewhere = false;
};

} // namespace ui
