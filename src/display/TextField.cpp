#include "display/TextField.h"

#include "display/QuickType.h"

#include <QFontMetricsF>
#include <QTextOption>

namespace display {

namespace {

constexpr int ANY_NUMBER = std::numeric_limits<int>::max();

Qt::AlignmentFlag toQt(HorizontalAlign align)
{
    switch (align) {
    case HorizontalAlign::Left:
        break;
    case HorizontalAlign::Center:
        return Qt::AlignHCenter;
    case HorizontalAlign::Right:
        return Qt::AlignRight;
    case HorizontalAlign::Justify:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

} // namespace

void TextField::setFormat(const TextFormat& format)
{
    if (_format == format)
        return;
    _format = format;
    _formatApplied = false;
    invalidate();
}

// Qt's item is made only once there is something to show: many buttons never have a text.
void TextField::applyFormat()
{
    static QuickType type(
        "Text { textFormat: Text.PlainText; elide: Text.ElideRight; lineHeightMode: Text.FixedHeight }");
    if (!_item)
        _item = type.create(this);
    if (std::exchange(_formatApplied, true))
        return;

    _font = _format.toFont();
    _lineHeight = std::ceil(QFontMetricsF(_font).height());
    // A font that the render thread shared would look its face up again at every change of thread.
    _item->setProperty("font", _format.toFont());
    _item->setProperty("color", QColor(_format.color));
    _item->setProperty("lineHeight", _lineHeight + _format.leading);
    _item->setProperty("horizontalAlignment", int(toQt(_format.horizontalAlign)));
}

QSizeF TextField::measure(Length width)
{
    if (_text.isEmpty())
        return {0, 0};
    applyFormat();
    if (width)
        return {*width, heightOf(_wordWrap ? flow(*width, ANY_NUMBER) : int(_text.count(u'\n')) + 1)};

    const QFontMetricsF metrics(_font);
    const QStringList lines = _text.split(u'\n');
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {std::ceil(widest + 0.5), heightOf(int(lines.size()))};
}

void TextField::layout()
{
    if (_item)
        _item->setVisible(!_text.isEmpty());
    if (_text.isEmpty())
        return;
    applyFormat();

    const qreal room = (height() + _format.leading + 0.5) / (_lineHeight + _format.leading);
    const bool fits = !_wordWrap || flow(width(), ANY_NUMBER) <= room;
    const int lines = flow(width(), fits ? ANY_NUMBER : std::max(1, int(room)));
    _item->setY(std::round(alignedOffset(_format.verticalAlign, height() - heightOf(lines))));
}

/// Lays the text out and gives the number of its lines. Qt's item ignores what has not changed.
int TextField::flow(qreal width, int maxLines)
{
    _item->setWidth(width);
    _item->setProperty("wrapMode",
                       int(_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap));
    _item->setProperty("maximumLineCount", maxLines);
    _item->setProperty("text", !_wordWrap && _text.contains(u'\n') ? elidedLines(width) : _text);
    return _item->property("lineCount").toInt();
}

// Left to itself, Qt's item drops every line after one that it has had to shorten.
QString TextField::elidedLines(qreal width) const
{
    const QFontMetricsF metrics(_font);
    QStringList lines = _text.split(u'\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width - 0.25);
    return lines.join(u'\n');
}

qreal TextField::heightOf(int lines) const
{
    return lines * (_lineHeight + _format.leading) - _format.leading;
}

} // namespace display
