/*
 * Drives a Qt Quick Flickable whose content item carries a canvas, the parent of what scrolls.
 * Layout sizes the Flickable, lets layoutViewport arrange the content, and passes the resulting
 * size to setContentSize, which updates the flick settings and the bars. Movement by finger or by
 * moveTo comes back through onMoved. A position from setScrollPosition waits in _requestedPosition
 * until layout, when its limits are known. Both bars share _barAlpha, which movement raises and
 * hideScrollBars fades.
 */
#include "ui/controls/Scroller.h"

#include "display/QuickType.h"

using namespace std::chrono_literals;

namespace ui {

namespace {

// Values of Flickable's enumerations.
constexpr int HORIZONTAL_FLICK = 1;
constexpr int VERTICAL_FLICK = 2;
constexpr int STOP_AT_BOUNDS = 0;
constexpr int DRAG_AND_OVERSHOOT_BOUNDS = 3;

class Canvas : public DisplayObject {
protected:
    bool placesItsParts() const override { return false; }
};

/// The scroll position nearest to `position` from which the stretch from `start` to `end` is in view.
qreal positionShowing(qreal position, qreal page, qreal start, qreal end)
{
    // With a page of 100 at position 0, the stretch 150 to 180 gives 80, which just shows its end.
    // For a stretch longer than the page, such as 150 to 300, the start wins and the result is
    // 150.
    return std::min(std::max(position, end - page), start);
}

} // namespace

Scroller::Scroller()
    : _canvas(new Canvas)
{
    // Static, so that all scrollers share one type and each creates only its own instance.
    static display::QuickType type("Flickable { pixelAligned: true }");
    _flickable = type.create(this);
    _canvas->setParent(this);
    _canvas->setParentItem(_flickable->property("contentItem").value<QQuickItem*>());
    _canvas->place({});

    // The Flickable is handled as a plain item without a C++ class of its own, so its signals are
    // connected by name.
    connect(_flickable, SIGNAL(contentXChanged()), this, SLOT(onMoved()));
    connect(_flickable, SIGNAL(contentYChanged()), this, SLOT(onMoved()));
    connect(_flickable, SIGNAL(movementStarted()), this, SLOT(onMovementStarted()));
    connect(_flickable, SIGNAL(movementEnded()), this, SLOT(onMovementEnded()));
    connect(_flickable, SIGNAL(dragEnded()), this, SIGNAL(dragEnded()));
}

QPointF Scroller::scrollPosition() const
{
    // The content item moves against the scroll direction, hence the minus. A waiting request is
    // returned as given, not yet clamped.
    return _requestedPosition.value_or(-_canvas->parentItem()->position());
}

QPointF Scroller::maxScrollPosition() const
{
    // Content smaller than the viewport gives 0, which also keeps the bounds of the clamp in
    // moveTo in order.
    const QSizeF hidden = (_canvas->size() - viewportSize()).expandedTo({0, 0});
    return {hidden.width(), hidden.height()};
}

void Scroller::setScrollPosition(QPointF position)
{
    // A running tween would otherwise overwrite the new position.
    _scrollTween.cancel();
    _requestedPosition = position;
    invalidateLayout();
}

void Scroller::scrollTo(QPointF position, display::Seconds duration)
{
    _scrollTween.cancel();
    // The start is captured once, so each step blends the same two points: from 100 to 300, a
    // progress of 0.25 gives 150. moveTo clamps every step, so a target out of range ends at the
    // edge.
    const auto glide = [this, position, from = scrollPosition()](qreal progress) {
        moveTo(from * (1 - progress) + position * progress);
    };
    _scrollTween = display::animate(
        this, {.duration = duration, .ease = display::Ease::Out, .onUpdate = glide, .onComplete = [this] {
                   // The Flickable does not report the end of a tween, so it is passed on here to
                   // fade the bars and emit scrollComplete.
                   onMovementEnded();
               }});
}

void Scroller::reveal(const QQuickItem& item)
{
    // The item's bounds and the viewport are only right once pending layout is done.
    validate();
    const QRectF bounds = item.mapRectToItem(_canvas, {{}, item.size()});
    const QPointF now = scrollPosition();
    const QPointF wanted(positionShowing(now.x(), viewportSize().width(), bounds.left(), bounds.right()),
                         positionShowing(now.y(), viewportSize().height(), bounds.top(), bounds.bottom()));
    if (wanted != now)
        moveTo(wanted);
}

void Scroller::moveTo(QPointF position)
{
    const QPointF limit = maxScrollPosition();
    // Cleared before the properties change, because onMoved then runs and must read the real
    // position, not the request.
    _requestedPosition.reset();
    _flickable->setProperty("contentX", std::clamp<qreal>(position.x(), 0, limit.x()));
    _flickable->setProperty("contentY", std::clamp<qreal>(position.y(), 0, limit.y()));
}

bool Scroller::isScrolling() const
{
    return _flickable->property("moving").toBool() || _scrollTween.isActive();
}

bool Scroller::isDragging() const
{
    return _flickable->property("dragging").toBool();
}

void Scroller::layoutContent(const QRectF& area)
{
    _flickable->setPosition(area.topLeft());
    _flickable->setSize(area.size());
    setContentSize(layoutViewport(area.size()));
    // Only now can the request be clamped to the new content size. scrolled is emitted here too,
    // as the Flickable stays silent if its position does not change.
    if (const auto requested = _requestedPosition) {
        moveTo(*requested);
        emit scrolled();
    }
}

void Scroller::setContentSize(QSizeF size)
{
    // The canvas comes first: the policies and bars below derive the scroll range from its size.
    _canvas->place({{}, size});
    _flickable->setProperty("contentWidth", size.width());
    _flickable->setProperty("contentHeight", size.height());
    applyPolicies();
    updateScrollBars();
}

// A scroller with nowhere to go leaves the drag to the one around it.
void Scroller::applyPolicies()
{
    const auto moves = [this](ScrollPolicy policy, qreal range) {
        // A range of half a pixel or less counts as none. Policy On still allows dragging then,
        // provided the edges are elastic.
        return policy != ScrollPolicy::Off && (range > 0.5 || (policy == ScrollPolicy::On && *_elasticEdges));
    };
    const int directions = (moves(*_horizontalPolicy, maxScrollPosition().x()) ? HORIZONTAL_FLICK : 0)
        | (moves(*_verticalPolicy, maxScrollPosition().y()) ? VERTICAL_FLICK : 0);
    _flickable->setProperty("interactive", directions != 0);
    _flickable->setProperty("flickableDirection", directions);
    _flickable->setProperty("boundsBehavior", *_elasticEdges ? DRAG_AND_OVERSHOOT_BOUNDS : STOP_AT_BOUNDS);
    _flickable->setClip(*_clipContent && (scrollsHorizontally() || scrollsVertically()));
}

void Scroller::onMoved()
{
    updateScrollBars();
    emit scrolled();
}

void Scroller::onMovementStarted()
{
    // A drag takes over from a running tween, and the bars must not go on fading while it lasts.
    _scrollTween.cancel();
    _barFade.cancel();
    _barAlpha = 1;
    updateScrollBars();
}

void Scroller::onMovementEnded()
{
    hideScrollBars(0.3s);
    emit scrollComplete();
}

void Scroller::revealScrollBars()
{
    _barAlpha = 1;
    updateScrollBars();
    hideScrollBars(1s);
}

void Scroller::hideScrollBars(display::Seconds delay)
{
    // Also drops a fade that is still waiting out its delay, so a new call starts the delay
    // afresh.
    _barFade.cancel();
    if (_barAlpha == 0)
        return;
    // The last step sets the alpha to 0, at which updateScrollBar hides the bars.
    const auto fade = [this](qreal progress) {
        _barAlpha = 1 - progress;
        updateScrollBars();
    };
    _barFade = display::animate(this, {.duration = 0.2s, .delay = delay, .onUpdate = fade});
}

void Scroller::updateScrollBars()
{
    updateScrollBar(_verticalBar, Direction::Vertical);
    updateScrollBar(_horizontalBar, Direction::Horizontal);
}

// Takes the pointer by reference because the bar is created here, the first time it has to be
// shown.
void Scroller::updateScrollBar(SimpleScrollBar*& bar, Direction direction)
{
    const bool vertical = direction == Direction::Vertical;
    const auto along = [vertical](QPointF point) { return vertical ? point.y() : point.x(); };
    // Fixed bars ignore the fade but, like the others, still need something to scroll.
    const qreal alpha = *_scrollBarMode == ScrollBarMode::Fixed ? 1 : _barAlpha;
    const bool shown = *_scrollBarMode != ScrollBarMode::None && *_scrollBarFactory && alpha > 0
        && (vertical ? scrollsVertically() : scrollsHorizontally()) && along(maxScrollPosition()) > 0.5;
    if (bar)
        bar->setVisible(shown);
    if (!shown)
        return;
    if (!bar) {
        auto made = (*_scrollBarFactory)(direction);
        made->setIncludeInLayout(false);
        bar = attach(std::move(made));
    }

    QRectF track(_flickable->position(), viewportSize());
    const QSizeF thickness = bar->preferredSize();
    // The track covers the viewport, then shrinks to the bar's thickness at the right or bottom
    // edge.
    vertical ? track.setLeft(track.right() - thickness.width())
             : track.setTop(track.bottom() - thickness.height());
    bar->place(track);
    bar->setOpacity(alpha);
    bar->setRange(along(scrollPosition()), along(maxScrollPosition()),
                  vertical ? track.height() : track.width());
}

} // namespace ui
