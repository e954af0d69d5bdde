/*
 * Hides a view above the content and derives from the scroll position how far it is uncovered.
 * Letting go at a ratio of 1 or more opens a top margin that holds the view in place, and
 * deactivate() animates that margin back to nothing.
 */
#include "ui/lists/PullView.h"

using namespace std::chrono_literals;

namespace ui {

namespace {

constexpr qreal CLEARANCE = 8;

} // namespace

PullView::PullView(Scroller* scroller, QQuickItem* flickable, DisplayObject* view)
    : QObject(scroller)
    , _scroller(scroller)
    , _flickable(flickable)
    , _view(view)
{
    _view->setVisible(false);
    connect(scroller, &Scroller::scrolled, this, &PullView::follow);
    connect(scroller, &Scroller::dragEnded, this, &PullView::letGo);
}

void PullView::deactivate()
{
    if (!std::exchange(_active, false))
        return;
    const auto close = [this, from = depth()](qreal progress) {
        _flickable->setProperty("topMargin", from * (1 - progress));
    };
    _closing = display::animate(this, {.duration = 250ms, .ease = display::Ease::Out, .onUpdate = close});
}

void PullView::place(qreal width)
{
    const QSizeF size = _view->preferredSize();
    // The view ends 8 above the content, and depth() counts the same clearance above the view too.
    _view->place({{(width - size.width()) / 2, -size.height() - CLEARANCE}, size});
}

qreal PullView::depth() const
{
    return _view->height() + 2 * CLEARANCE;
}

qreal PullView::pullRatio() const
{
    // Pulling makes the scroll position negative: with a view 44 high, depth is 60, and a position
    // of -90 gives 1.5.
    return std::max<qreal>(-_scroller->scrollPosition().y() / depth(), 0);
}

void PullView::follow()
{
    const qreal ratio = pullRatio();
    _view->setVisible(ratio > 0);
    if (ratio > 0 && !_active && _scroller->isDragging())
        emit pulled(ratio);
}

void PullView::letGo()
{
    // An active view already stands at 1, so it takes a further pull to ask again.
    if (pullRatio() < (_active ? 1.5 : 1))
        return;
    // A closing animation still running would go on shrinking the margin set below.
    _closing.cancel();
    _active = true;
    _flickable->setProperty("topMargin", depth());
    emit activated();
}

} // namespace ui
