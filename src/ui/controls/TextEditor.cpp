#include "ui/controls/TextEditor.h"

#include "display/QuickType.h"

#include <QFontMetricsF>

#include <cmath>

namespace ui {

namespace {

// The values of TextInput.echoMode.
constexpr int ECHO_NORMAL = 0;
constexpr int ECHO_PASSWORD = 2;

constexpr int SELECTION_ALPHA = 80;

// TextInput.positionAt can be called only from a script, hence placeCursor.
QQuickItem* createItem(Lines lines, QQuickItem* parent)
{
    const QByteArray common =
        "selectByMouse: true; function placeCursor(x, y) { cursorPosition = positionAt(x, y) }";
    static display::QuickType oneLine(
        "TextInput { autoScroll: activeFocus; clip: contentWidth > width; passwordCharacter: '\\u2022'; "
        + common + "}");
    static display::QuickType severalLines(
        "TextEdit { textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap; " + common + "}");
    return (lines == Lines::One ? oneLine : severalLines).create(parent);
}

Qt::InputMethodHints hintsFor(Keyboard keyboard)
{
    switch (keyboard) {
    case Keyboard::Default:
        return Qt::ImhNone;
    case Keyboard::Name:
        return Qt::ImhNoPredictiveText;
    case Keyboard::Email:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText;
    case Keyboard::Number:
        return Qt::ImhDialableCharactersOnly;
    }
    Q_UNREACHABLE();
}

} // namespace

TextEditor::TextEditor(Lines lines)
    : _lines(lines)
    , _item(createItem(lines, this))
{
    connect(_item, SIGNAL(textChanged()), this, SLOT(onTextChanged()));
    connect(_item, SIGNAL(preeditTextChanged()), this, SIGNAL(compositionChanged()));
    connect(_item, SIGNAL(cursorRectangleChanged()), this, SIGNAL(cursorMoved()));
    connect(_item, SIGNAL(cursorPositionChanged()), this, SLOT(updateHints()));
    connect(_item, &QQuickItem::activeFocusChanged, this, &TextEditor::onFocusChanged);
    if (lines == Lines::One)
        connect(_item, SIGNAL(accepted()), this, SLOT(onAccepted()));
    onFocusChanged();
    updateHints();
}

// The item loses the focus while it is taken down, when there is no editor left to tell.
TextEditor::~TextEditor()
{
    _item->disconnect(this);
}

void TextEditor::setText(const QString& text)
{
    _item->setProperty("text", text);
}

bool TextEditor::isBlank() const
{
    return _text.isEmpty() && _item->property("preeditText").toString().isEmpty();
}

void TextEditor::setFormat(const TextFormat& format)
{
    if (_format == format)
        return;
    _format = format;
    const QColor color(format.color);
    _item->setProperty("font", format.toFont());
    _item->setProperty("color", color);
    _item->setProperty("selectedTextColor", color);
    _item->setProperty("selectionColor", QColor(color.red(), color.green(), color.blue(), SELECTION_ALPHA));

    // Left is where an item starts, and then it follows the direction of the script.
    if (format.horizontalAlign == HorizontalAlign::Center)
        _item->setProperty("horizontalAlignment", int{Qt::AlignHCenter});
    else if (format.horizontalAlign == HorizontalAlign::Right)
        _item->setProperty("horizontalAlignment", int{Qt::AlignRight});
    invalidate();
}

void TextEditor::setEditable(bool editable)
{
    _item->setProperty("readOnly", !editable);
}

void TextEditor::setKeyboard(Keyboard keyboard)
{
    _keyboard = keyboard;
    updateHints();
}

void TextEditor::setCapitalization(Capitalization capitalization)
{
    _capitalization = capitalization;
    updateHints();
}

void TextEditor::setMasked(bool masked)
{
    _masked = masked;
    _sensitive = _sensitive || masked;
    _item->setProperty("echoMode", masked ? ECHO_PASSWORD : ECHO_NORMAL);
    updateHints();
}

void TextEditor::beginEditing(QPointF point)
{
    QMetaObject::invokeMethod(_item, "placeCursor", Q_ARG(QVariant, point.x()), Q_ARG(QVariant, point.y()));
    _item->forceActiveFocus();
}

QRectF TextEditor::cursorRectangle() const
{
    return _item->property("cursorRectangle").toRectF();
}

QSizeF TextEditor::measure(Length width)
{
    const qreal lineHeight = std::ceil(QFontMetricsF(_item->property("font").value<QFont>()).height());
    if (_lines == Lines::One || !width)
        return {0, lineHeight};
    _item->setWidth(*width);
    return {*width, std::max(lineHeight, _item->implicitHeight())};
}

void TextEditor::layout()
{
    _item->setSize(size());
}

void TextEditor::onTextChanged()
{
    // The item also reports changes of its looks as changes of its text.
    const QString text = _item->property("text").toString();
    if (text == std::exchange(_text, text))
        return;
    if (_lines == Lines::Several)
        invalidate();
    updateHints();
    emit changed();
}

// Until it has the focus the item takes no touches, so that a drag which starts on it scrolls the screen.
void TextEditor::onFocusChanged()
{
    _item->setAcceptedMouseButtons(isEditing() ? Qt::LeftButton : Qt::NoButton);
    emit editingChanged();
}

bool TextEditor::isAtStartOfWord() const
{
    const int position = _item->property("cursorPosition").toInt();
    return position == 0 || (position <= _text.size() && _text[position - 1].isSpace());
}

void TextEditor::updateHints()
{
    Qt::InputMethodHints hints = hintsFor(_keyboard);
    if (_sensitive)
        hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    if (_capitalization == Capitalization::None)
        hints |= Qt::ImhNoAutoUppercase;
    else if (isAtStartOfWord())
        hints |= Qt::ImhPreferUppercase;
    _item->setProperty("inputMethodHints", hints.toInt());
}

} // namespace ui
