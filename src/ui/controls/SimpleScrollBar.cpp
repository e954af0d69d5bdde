#include "ui/controls/SimpleScrollBar.h"

namespace ui {

SimpleScrollBar::SimpleScrollBar(Direction direction)
    : _direction(direction)
    , _thumb(attach(std::make_unique<Button>()))
{
    _thumb->setTouchable(false);
}

void SimpleScrollBar::setRange(qreal position, qreal maximum, qreal page)
{
    _progress = maximum > 0 ? std::clamp<qreal>(position / maximum, 0, 1) : 0;
    _visibleShare = maximum > 0 ? page / (page + maximum) : 1;

    // This runs for every frame of a scroll, so it moves the thumb itself and spares the frame a layout.
    prepare();
    layoutContent(boundingRect() - padding());
}

QSizeF SimpleScrollBar::measureContent(Length)
{
    return _thumb->preferredSize();
}

void SimpleScrollBar::layoutContent(const QRectF& area)
{
    const QSizeF least = _thumb->preferredSize();
    QSizeF size = area.size();
    if (_direction == Direction::Vertical)
        size.setHeight(std::max(least.height(), area.height() * _visibleShare));
    else
        size.setWidth(std::max(least.width(), area.width() * _visibleShare));

    const QSizeF travel = (area.size() - size) * _progress;
    _thumb->place({area.topLeft() + QPointF(travel.width(), travel.height()), size});
}

} // namespace ui
