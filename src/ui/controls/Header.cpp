/*
 * Places items at both ends of the header and fits the title between them. The sides get their
 * preferred widths first, and roomFor tells how much each takes from the title. Layout may then
 * change the title's format to a smaller size, which the next commit sets back.
 */
#include "ui/controls/Header.h"

#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace ui {

Header::Header()
    : _left(attach(std::make_unique<LayoutGroup>(_row)))
    , _title(attach(std::make_unique<display::TextField>()))
    , _right(attach(std::make_unique<LayoutGroup>(_row)))
{
}

qreal Header::statusBarHeight() const
{
    // Only a window with this flag reaches under the system's bars; any other needs no extra room.
    if (!*_belowStatusBar || !window()
        || !window()->flags().testFlag(Qt::MaximizeUsingFullscreenGeometryHint))
        return 0;
    // If the available area starts at 24, a window at 0 needs 24, and one at 30 needs none.
    return std::max(0, window()->screen()->availableGeometry().top() - window()->y());
}

void Header::commit()
{
    TextControl::commit();
    TextFormat format = currentTextFormat();
    format.horizontalAlign = *_titleAlign;
    format.verticalAlign = VerticalAlign::Middle;
    _title->setFormat(format);
    // Both sides share this layout, so this sets the gap for both.
    _row->setOptions({.gap = *_gap, .verticalAlign = VerticalAlign::Middle});
}

// A title that items push aside keeps its gap from the far edge too.
qreal Header::roomFor(LayoutGroup* side) const
{
    // Items on one side make both sides count: with 40 of items at the left, none at the right and
    // a title gap of 10, the left takes 50 and the right 10.
    const bool hasItems = !_left->items().empty() || !_right->items().empty();
    return hasItems ? side->preferredSize().width() + *_titleGap : 0;
}

void Header::shrinkTitleBeyond(qreal room)
{
    if (!_longTitleSize || _title->preferredSize().width() <= room)
        return;
    TextFormat format = _title->format();
    format.size = *_longTitleSize;
    _title->setFormat(format);
    _title->setWordWrap(true);
}

QSizeF Header::measureContent(Length width)
{
    const qreal taken = roomFor(_left) + roomFor(_right);
    const QSizeF title = _title->preferredSize(width ? Length(std::max(0.0, *width - taken)) : Length());
    return {taken + title.width(),
            std::max({title.height(), _left->preferredSize().height(), _right->preferredSize().height()})};
}

void Header::layoutContent(const QRectF& area)
{
    const qreal rightWidth = _right->preferredSize().width();
    _left->place({area.left(), area.top(), _left->preferredSize().width(), area.height()});
    _right->place({area.right() - rightWidth, area.top(), rightWidth, area.height()});

    const qreal first = roomFor(_left);
    const qreal room = std::max(0.0, area.width() - first - roomFor(_right));
    // This may change the title's preferred width, so it has to come before the width is read.
    shrinkTitleBeyond(room);
    const qreal width = std::min(room, _title->preferredSize().width());
    // The title is aligned within the whole header and then pushed clear of the sides. In a width
    // of 300 with 50 and 10 taken, a centred title of 220 wants to start at 40; the limits are 50
    // and 70, so it starts at 50. The width never exceeds the room, which keeps the limits in
    // order.
    const qreal wanted = alignedOffset(*_titleAlign, area.width() - width);
    _title->place(
        {area.left() + std::clamp(wanted, first, first + (room - width)), area.top(), width, area.height()});
}

} // namespace ui
