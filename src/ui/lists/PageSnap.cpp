/*
 * Ends each drag with a throw to a whole page, chosen from the distance to the current page and
 * the direction of the last scroll step.
 */
#include "ui/lists/PageSnap.h"

#include <algorithm>

namespace ui {

namespace {

constexpr qreal LEAST_SWIPE = 20;

} // namespace

PageSnap::PageSnap(Scroller* scroller)
    : QObject(scroller)
    , _scroller(scroller)
{
    connect(scroller, &Scroller::scrolled, this, &PageSnap::follow);
    connect(scroller, &Scroller::dragEnded, this, &PageSnap::finishSwipe);
}

void PageSnap::turnTo(int page, display::Seconds duration)
{
    _page = std::clamp(page, 0, qRound(_scroller->maxScrollPosition().x() / pageWidth()));
    _scroller->scrollTo({_page * pageWidth(), 0}, duration);
}

qreal PageSnap::pageWidth() const
{
    // At least 1, because turnTo() divides by it.
    return std::max<qreal>(_scroller->viewportSize().width(), 1);
}

void PageSnap::follow()
{
    const qreal position = _scroller->scrollPosition().x();
    if (position != _position)
        _lastStep = position - std::exchange(_position, position);
}

void PageSnap::finishSwipe()
{
    const qreal travel = _position - _page * pageWidth();
    // A swipe still heading away turns after 20, one heading back only from half a page. At width
    // 300 a travel of 100 turns, but not if the last step was negative.
    const bool turnedBack = (travel > 0) != (_lastStep > 0);
    const bool turns = std::abs(travel) >= (turnedBack ? pageWidth() / 2 : LEAST_SWIPE);
    turnTo(turns ? _page + (travel > 0 ? 1 : -1) : _page, PAGE_THROW_DURATION);
}

} // namespace ui
