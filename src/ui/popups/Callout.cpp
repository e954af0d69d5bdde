/*
 * Places a bubble beside an object, with an arrow on the edge that faces it. The pop-up manager
 * asks for the placement, which `pointAt` answers by trying the edges in turn; it keeps the chosen
 * edge and the origin's centre in the callout's own coordinates. `layoutContent` reads both to
 * show the right arrow and slide it along its edge. An edge is the side of the bubble that bears
 * the arrow, so `Side::Top` means a bubble below its origin.
 */
#include "ui/popups/Callout.h"

#include "ui/popups/PopUpManager.h"

#include <algorithm>

namespace ui {

namespace {

constexpr qreal SIDE_MARGIN = 8;

bool isLevel(Side edge)
{
    return edge == Side::Top || edge == Side::Bottom;
}

/// Where something of this length starts that is as near to `start` as the range allows.
qreal keptWithin(qreal start, qreal length, qreal from, qreal to)
{
    // A length of 100 wanted at 300 within 8 to 312 starts at 212. The lower bound wins, so
    // something longer than the range starts at `from` and overhangs the far end.
    return std::max(from, std::min(start, to - length));
}

} // namespace

Callout* Callout::show(std::unique_ptr<DisplayObject> content, DisplayObject* origin)
{
    return popUp(std::make_unique<Callout>(std::move(content)), origin);
}

Callout* Callout::popUp(std::unique_ptr<Callout> owned, DisplayObject* origin)
{
    Callout* callout = owned.get();
    // The origin is held by a guarded pointer; once it is gone, an empty rectangle stands in for
    // it.
    const auto placement = [callout, origin = QPointer(origin)](DisplayObject&, QSizeF stage) {
        return callout->pointAt(origin ? origin->mapRectToScene(origin->boundingRect()) : QRectF(), stage);
    };
    return PopUpManager::addPopUp(origin, std::move(owned),
                                  {.backdrop = PopUpManager::Backdrop::Clear,
                                   .placement = placement,
                                   .onDismiss = [callout] { callout->dispose(); }});
}

Callout::Callout(std::unique_ptr<DisplayObject> content)
    : _content(attach(std::move(content)))
{
    setTouchable(true);
}

void Callout::setArrowSkin(Side edge, std::unique_ptr<DisplayObject> skin, qreal gap)
{
    Arrow& arrow = _arrows[edge];
    if (replacePart(arrow.skin, std::move(skin)))
        arrow.gap = gap;
}

QRectF Callout::pointAt(const QRectF& origin, QSizeF stage)
{
    QRectF bounds;
    _arrowEdge.reset();
    for (const Side edge : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        const QRectF wanted = boundsWithArrowOn(edge, origin);
        // The margin gives way to a wide bubble: on a stage 320 wide, a width of 200 gets 8, 310
        // gets 5, and 320 or more gets 0.
        const qreal margin =
            isLevel(edge) ? std::clamp((stage.width() - wanted.width()) / 2, 0.0, SIDE_MARGIN) : 0;
        bounds = {{keptWithin(wanted.x(), wanted.width(), margin, stage.width() - margin),
                   keptWithin(wanted.y(), wanted.height(), 0, stage.height())},
                  wanted.size()};
        // An edge will do if keeping the bubble on the stage did not move it nearer to the origin
        // or further off. A shift along the edge is allowed, as the arrow makes up for it.
        if (isLevel(edge) ? bounds.y() == wanted.y() : bounds.x() == wanted.x()) {
            _arrowEdge = edge;
            break;
        }
    }
    // `bounds` is left over from the last try, the right edge, so it is already level with the
    // origin as far as the stage allows. Only the horizontal place is still to be set.
    if (!_arrowEdge)
        bounds.moveLeft(std::max(0.0, stage.width() - bounds.width()) / 2);
    _target = origin.center() - bounds.topLeft();
    invalidateLayout();
    return bounds;
}

QRectF Callout::boundsWithArrowOn(Side edge, const QRectF& origin)
{
    QRectF bounds({}, preferredSize());
    bounds.moveCenter(origin.center());
    const Arrow& arrow = _arrows[edge];
    // A skin 12 high with a gap of -2 keeps the bubble 10 from the origin.
    const qreal reach = arrow.gap + (isLevel(edge) ? arrow.size().height() : arrow.size().width());
    if (edge == Side::Top)
        bounds.moveTop(origin.bottom() + reach);
    else if (edge == Side::Bottom)
        bounds.moveBottom(origin.top() - reach);
    else if (edge == Side::Left)
        bounds.moveLeft(origin.right() + reach);
    else
        bounds.moveRight(origin.left() - reach);
    return bounds;
}

QRectF Callout::arrowBounds(Side edge, const Arrow& arrow) const
{
    // The padding keeps the arrow off the rounded corners.
    const QRectF straight = boundingRect().marginsRemoved(padding() / 2);
    const QSizeF size = arrow.size();
    if (isLevel(edge)) {
        // That same skin on the top edge stands at y -10, so its last 2 overlap the bubble.
        return {{keptWithin(_target.x() - size.width() / 2, size.width(), straight.left(), straight.right()),
                 edge == Side::Top ? -size.height() - arrow.gap : height() + arrow.gap},
                size};
    }
    return {{edge == Side::Left ? -size.width() - arrow.gap : width() + arrow.gap,
             keptWithin(_target.y() - size.height() / 2, size.height(), straight.top(), straight.bottom())},
            size};
}

void Callout::layoutContent(const QRectF& area)
{
    _content->place(area);
    for (const auto& [edge, arrow] : _arrows) {
        if (DisplayObject* skin = *arrow.skin) {
            // When `_arrowEdge` is empty no edge equals it, and every arrow is hidden.
            skin->setVisible(edge == _arrowEdge);
            skin->place(arrowBounds(edge, arrow));
        }
    }
}

} // namespace ui
