#include "ui/controls/SpinnerList.h"

#include "ui/lists/RowArea.h"

using namespace std::chrono_literals;

namespace ui {

namespace {

constexpr int VISIBLE_ROWS = 5;
constexpr qreal FADE_PER_ROW = 0.62;

} // namespace

SpinnerList::SpinnerList(QStringList texts)
    : ListOf(std::move(texts))
{
    setScrollBarMode(ScrollBarMode::None);
    connect(this, &List::changed, this, &SpinnerList::followSelection);
    connect(this, &Scroller::scrollComplete, this, [this] { turnTo(qRound(middle())); });
    connect(this, &Scroller::scrolled, &rows(), [this] { fadeRows(); });
    connect(&items(), &ItemCollection::replaced, this, [this] { setSelectedIndex(0); });
    setSelectedIndex(0);
}

void SpinnerList::setSelectionOverlaySkin(std::unique_ptr<DisplayObject> skin)
{
    if (replaceSkin(_overlay, std::move(skin)) && *_overlay)
        (*_overlay)->setZ(1);
}

void SpinnerList::stop()
{
    if (flickable()->property("moving").toBool())
        turnTo(qRound(middle()));
}

void SpinnerList::bindRow(ListRow& row, int index)
{
    ListOf::bindRow(row, index);
    fadeRow(row);
}

QSizeF SpinnerList::measureContent(Length width)
{
    const qreal rowWidth = List::measureContent(width).width();
    return {rowWidth, VISIBLE_ROWS * rowHeight()};
}

void SpinnerList::layoutContent(const QRectF& area)
{
    List::layoutContent(area);
    if (!*_overlay)
        return;
    (*_overlay)->setVisible(!items().isEmpty());
    (*_overlay)->place({area.left(), area.center().y() - rowHeight() / 2, area.width(), rowHeight()});
}

QSizeF SpinnerList::layoutViewport(QSizeF viewport)
{
    // With this much room around the rows, the first and the last reach the middle.
    const qreal room = (viewport.height() - rows().exactCell(0).height()) / 2;
    if (room != rows().grid().options().padding.top())
        rows().setGridOptions({.padding = {0, room, 0, room}});
    return List::layoutViewport(viewport);
}

qreal SpinnerList::rowHeight() const
{
    return rows().grid().cell(0).height();
}

qreal SpinnerList::middle() const
{
    return scrollPosition().y() / rowHeight();
}

void SpinnerList::turnTo(int index)
{
    if (items().isEmpty())
        return;
    _turningTo = std::clamp(index, 0, items().size() - 1);
    if (std::abs(middle() - _turningTo) * rowHeight() >= 1)
        scrollTo({0, _turningTo * rowHeight()}, 180ms);
    setSelectedIndex(_turningTo);
    _turningTo = NO_ITEM;
}

void SpinnerList::followSelection()
{
    if (selectedIndex() != _turningTo)
        scrollToIndex(selectedIndex());
}

void SpinnerList::fadeRow(ListRow& row) const
{
    row.control().setOpacity(std::pow(FADE_PER_ROW, std::abs(row.index() - middle())));
}

void SpinnerList::fadeRows()
{
    for (int row = rows().firstShown(); ListRow* object = rows().rowObject(row); ++row)
        fadeRow(*object);
}

} // namespace ui
