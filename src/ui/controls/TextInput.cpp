#include "ui/controls/TextInput.h"

#include "ui/controls/ScrollContainer.h"
#include "ui/layouts/VerticalLayout.h"

#include <QQuickWindow>

namespace ui {

TextInput::TextInput(const QString& prompt, Lines lines)
    : _prompt(attach(std::make_unique<display::TextField>()))
{
    setTouchable(true);
    _prompt->setText(prompt);
    addEditor(lines);
    connect(_editor, &TextEditor::changed, this, &TextInput::updatePrompt);
    connect(_editor, &TextEditor::changed, this, &TextInput::changed);
    connect(_editor, &TextEditor::compositionChanged, this, &TextInput::updatePrompt);
    connect(_editor, &TextEditor::editingChanged, this, &TextInput::onEditingChanged);
}

// The editor loses the focus while it is taken down, when there is no input left to tell.
TextInput::~TextInput()
{
    _editor->disconnect(this);
}

void TextInput::addEditor(Lines lines)
{
    auto editor = std::make_unique<TextEditor>(lines);
    if (lines == Lines::One) {
        _editor = attach(std::move(editor));
        return;
    }
    _viewport = attach(std::make_unique<ScrollContainer>());
    _viewport->setLayout(
        std::make_shared<VerticalLayout>(LinearLayout::Options{.horizontalAlign = HorizontalAlign::Justify}));
    _editor = _viewport->add(std::move(editor));
    _editor->setTouchable(true);
    connect(_editor, &DisplayObject::touched, this, &TextInput::onTouch);
    connect(_editor, &TextEditor::cursorMoved, this, &TextInput::followCursor);
}

void TextInput::commit()
{
    _editor->setFormat(currentTextFormat());
    _editor->setEditable(*_editable);
    const auto& promptFormat =
        !isEnabled() && *_disabledPromptFormat ? *_disabledPromptFormat : *_promptFormat;
    _prompt->setFormat(promptFormat.value_or(currentTextFormat()));
}

qreal TextInput::iconRoom() const
{
    return *_icon ? (*_icon)->preferredSize().width() + *_gap : 0;
}

// The text does not count, so that the field keeps its size while it is typed in.
QSizeF TextInput::measureContent(Length)
{
    const qreal iconHeight = *_icon ? (*_icon)->preferredSize().height() : 0;
    return {iconRoom() + _prompt->preferredSize().width(),
            std::max(iconHeight, _editor->preferredSize().height())};
}

void TextInput::layoutContent(const QRectF& area)
{
    const auto centred = [&](qreal x, QSizeF size) {
        return QRectF({x, area.center().y() - size.height() / 2}, size);
    };
    if (*_icon)
        (*_icon)->place(centred(area.left(), (*_icon)->preferredSize()));

    const QRectF field = area.adjusted(iconRoom(), 0, 0, 0);
    const QSizeF promptSize(field.width(), _prompt->preferredSize().height());
    if (_viewport) {
        _viewport->place(field);
        _prompt->place({field.topLeft(), promptSize});
    } else {
        _editor->place(centred(field.left(), {field.width(), _editor->preferredSize().height()}));
        _prompt->place(centred(field.left(), promptSize));
    }
}

State TextInput::deriveState() const
{
    return isEnabled() && isEditing() ? State::Focused : TextControl::deriveState();
}

void TextInput::onTouch(const Touch& touch)
{
    const bool tapped = touch.phase == Touch::Phase::Ended && contains(mapFromScene(touch.stagePosition));
    if (tapped && (*_editable || *_selectable))
        _editor->beginEditing(_editor->mapFromScene(touch.stagePosition));
}

// The editing ends as the finger lifts, before what it tapped acts: a button then reads the finished text,
// and another field takes over the keyboard before it has slid away.
/// The fields of this one's screen or pop-up that can be typed in, from top to bottom.
QList<TextInput*> TextInput::fieldsInTabOrder() const
{
    const QQuickItem* top = this;
    while (top->parentItem() != window()->contentItem())
        top = top->parentItem();
    QList<TextInput*> fields = top->findChildren<TextInput*>();
    fields.removeIf([](const TextInput* field) {
        return !field->isVisible() || !field->isEnabled() || !*field->_editable;
    });
    std::ranges::stable_sort(fields, {}, [](const TextInput* field) { return field->mapToScene({}).y(); });
    return fields;
}

bool TextInput::passEditingOn(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return false;
    const QList<TextInput*> fields = fieldsInTabOrder();
    if (const TextInput* next = fields.value(fields.indexOf(this) + (key.key() == Qt::Key_Tab ? 1 : -1)))
        next->_editor->beginEditing(next->_editor->boundingRect().bottomRight());
    return true;
}

bool TextInput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return passEditingOn(*static_cast<QKeyEvent*>(event));
    if (!event->isPointerEvent() || event->type() == QEvent::Wheel)
        return false;
    const auto* pointer = static_cast<QPointerEvent*>(event);
    if (pointer->isBeginEvent())
        _touchedElsewhere = !ownsTouchAt(pointer->points().first().scenePosition());
    else if (pointer->isEndEvent() && std::exchange(_touchedElsewhere, false))
        endEditing();
    return false;
}

void TextInput::onEditingChanged()
{
    refreshState();
    if (!window())
        return;
    if (!isEditing())
        return window()->removeEventFilter(this);
    window()->installEventFilter(this);
    scrollIntoView();
}

void TextInput::updatePrompt()
{
    _prompt->setVisible(_editor->isBlank());
}

void TextInput::followCursor()
{
    if (!isEditing())
        return;
    const QRectF cursor = _editor->cursorRectangle();
    const qreal lowest = cursor.bottom() - _viewport->viewportSize().height();
    _viewport->setScrollPosition(
        {0, std::min(cursor.top(), std::max(lowest, _viewport->scrollPosition().y()))});
}

// A panel's header and footer are children of a scroller too, but lie outside what it moves.
void TextInput::scrollIntoView()
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        auto* scroller = qobject_cast<Scroller*>(item->parentItem());
        if (scroller && item->inherits("QQuickFlickable"))
            scroller->reveal(*this);
    }
}

} // namespace ui
