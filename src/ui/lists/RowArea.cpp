/*
 * Keeps row objects only for the rows in or near the viewport and reuses them by kind. Changes of
 * size, offset or rows mostly just ask for a layout; layout() then measures through the grid,
 * releases the objects whose rows have left the window, and binds and places those for rows that
 * entered. _shown covers consecutive rows starting at _first, while released objects wait in
 * _spare. Sizes of rows that are not shown come from gauges, one unseen object per kind.
 */
#include "ui/lists/RowArea.h"

#include "ui/style/StateObserver.h"

#include <algorithm>

namespace ui {

namespace {

/// Rows this near the viewport are made ready, so that their pictures are on their way.
constexpr qreal MARGIN = 40;

qreal widthIn(const Control& row, qreal cellWidth)
{
    return row.explicitWidth().value_or(cellWidth);
}

qreal heightIn(Control& row, qreal cellWidth)
{
    return row.preferredSize(widthIn(row, cellWidth)).height();
}

/// A row that scrolls in must not be seen fading from the state of the item that it showed before.
void forgetLastState(Control& row)
{
    if (auto* skin = dynamic_cast<StateObserver*>(row.backgroundSkin()))
        skin->skipTransition();
}

} // namespace

RowArea::RowArea(Source source)
    : _source(std::move(source))
{
    place({});
}

void RowArea::setGridOptions(const RowGrid::Options& options)
{
    _grid.setOptions(options);
    setRows(_count, 0);
}

void RowArea::setRows(int count, int firstChanged)
{
    _count = count;
    _grid.setRowCount(count);
    // Rows from firstChanged on lose both their measured heights and their objects, so the next
    // layout binds them anew. Appending leaves the earlier rows, and the typical size, as they
    // are.
    _grid.forgetHeightsFrom(firstChanged);
    releaseFrom(firstChanged);
    if (firstChanged == 0)
        _typicalSize.reset();
    invalidate();
}

void RowArea::rebind(int row)
{
    if (ListRow* object = rowObject(row)) {
        _source.bind(*object, row);
    } else if (row >= 0 && row < _grid.firstUnmeasured() && _grid.options().sizing == RowGrid::Sizing::Own) {
        // A row out of view that was measured before is measured again, since its old height is
        // part of the offset of every row below it.
        _grid.setOwnHeight(row, heightIn(gauge(row), _grid.cellWidth()));
        invalidate();
    }
}

void RowArea::discardRowObjects()
{
    // Moves all shown objects to _spare, so that the loop below disposes of them as well.
    setRows(_count, 0);
    for (const Held& spare : std::exchange(_spare, {}))
        spare.row->control().dispose();
    _gauges.clear();
}

ListRow* RowArea::rowObject(int row) const
{
    return row >= _first && row < end() ? _shown[row - _first].row : nullptr;
}

void RowArea::setViewportSize(QSizeF size)
{
    setWidthOfGrid(size.width());
    _grid.setPageHeight(size.height());
    // A new width has already asked for a layout; this also catches a change of height alone.
    if (std::exchange(_viewport, size) != size)
        invalidateLayout();
}

void RowArea::setScrollOffset(qreal offset)
{
    _offset = offset;
    if (!showsTheWindow())
        invalidateLayout();
}

QSizeF RowArea::measure(Length width)
{
    if (_count == 0)
        return {_grid.widthFor(0), _grid.contentSize().height()};
    measureTypicalRow();
    const qreal naturalWidth = _grid.widthFor(_typicalSize->width());
    // Asked without a width, rows that are already laid out answer for the width that they have.
    setWidthOfGrid(width.value_or(_viewport.width() > 0 ? _viewport.width() : naturalWidth));
    // If the width was new, the typical size has just been dropped and is measured again here;
    // otherwise this returns at once.
    measureTypicalRow();
    measureDownTo(_exactHeight);
    const bool paged = _grid.options().sizing == RowGrid::Sizing::Page;
    return {naturalWidth, paged ? _typicalSize->height() : _grid.contentSize().height()};
}

QRectF RowArea::exactCell(int row)
{
    measureTypicalRow();
    // Measuring every row down to this one leaves no estimate in its offset. The minimum ends the
    // loop at the last row, and with no rows it never starts.
    while (_grid.firstUnmeasured() <= std::min(row, _count - 1))
        measureNextRow();
    return _grid.cell(row);
}

void RowArea::layout()
{
    setWidthOfGrid(_viewport.width());
    measureTypicalRow();
    // Must come before the search for the first row, whose offset would otherwise rest on average
    // heights.
    measureDownTo(windowStart());
    const int first = _grid.firstRowAfter(windowStart());
    releaseBefore(first);
    // Released before anything is obtained, so that rows entering at one end can take the objects
    // that left at the other. The line found at the window's end may still begin inside it, hence
    // one more line of columns is kept.
    releaseFrom(_grid.firstRowAfter(windowEnd()) + _grid.options().columns);
    // After a long jump releaseBefore() stops once it runs out of objects: with rows 0 to 9 shown
    // and 500 wanted, _first is left at 10.
    if (_shown.empty())
        _first = first;
    while (_first > first)
        _shown.push_front(obtain(--_first));

    int row = first;
    // The end is checked anew for each row, because placing a row of its own height can push the
    // following ones down. Those pushed out of the window are released after the loop.
    for (; row < _count && _grid.startOf(row) < windowEnd(); ++row) {
        if (row == end())
            _shown.push_back(obtain(row));
        placeRow(rowObject(row)->control(), row);
    }
    releaseFrom(row);
    for (const Held& spare : _spare)
        spare.row->control().setVisible(false);
    // Measuring replaces estimates, so the content size can change during a layout without any
    // change of rows.
    if (std::exchange(_announcedSize, _grid.contentSize()) != _grid.contentSize())
        emit contentSizeChanged();
}

qreal RowArea::windowStart() const
{
    return _offset - MARGIN;
}

qreal RowArea::windowEnd() const
{
    // Pages scroll sideways, so along() picks the viewport's width for them and its height
    // otherwise.
    return _offset + _grid.along({_viewport.width(), _viewport.height()}) + MARGIN;
}

bool RowArea::showsTheWindow() const
{
    // Either the last row is held, or the first row not held starts past the window.
    const bool reachesEnd = end() == _count || _grid.startOf(end()) >= windowEnd();
    return reachesEnd && _first <= _grid.firstRowAfter(windowStart());
}

void RowArea::setWidthOfGrid(qreal width)
{
    if (_grid.setWidth(width))
        return;
    _typicalSize.reset();
    invalidateLayout();
}

Control& RowArea::gauge(int row)
{
    // The row may be TYPICAL_ROW, so the source's kindOf and bind must accept -1. The next call
    // for the same kind binds the same object again, so the size has to be read before that.
    const int kind = _source.kindOf(row);
    std::unique_ptr<ListRow>& object = _gauges[kind];
    if (!object)
        object = _source.create(kind);
    _source.bind(*object, row);
    return object->control();
}

void RowArea::measureTypicalRow()
{
    if (_typicalSize || _count == 0)
        return;
    Control& typical = gauge(TYPICAL_ROW);
    _typicalSize = QSizeF(typical.preferredSize().width(), heightIn(typical, _grid.cellWidth()));
    _grid.setTypicalHeight(_typicalSize->height());
}

void RowArea::measureNextRow()
{
    const int row = _grid.firstUnmeasured();
    ListRow* object = rowObject(row);
    _grid.setOwnHeight(row, heightIn(object ? object->control() : gauge(row), _grid.cellWidth()));
}

void RowArea::measureDownTo(qreal offset)
{
    // Only rows of their own height are ever unmeasured; for other sizings firstUnmeasured() is
    // the row count and nothing happens.
    while (_grid.firstUnmeasured() < _count && _grid.startOf(_grid.firstUnmeasured()) <= offset)
        measureNextRow();
}

RowArea::Held RowArea::obtain(int row)
{
    Held held{.kind = _source.kindOf(row)};
    if (const auto spare = std::ranges::find(_spare, held.kind, &Held::kind); spare != _spare.end()) {
        held = *spare;
        _spare.erase(spare);
    } else {
        // Ownership passes to attach() through the control, and Held keeps a plain pointer. That
        // is why discardRowObjects() disposes of the controls explicitly.
        held.row = _source.create(held.kind).release();
        attach(std::unique_ptr<Control>(&held.row->control()));
    }
    _source.bind(*held.row, row);
    forgetLastState(held.row->control());
    held.row->control().setVisible(true);
    return held;
}

void RowArea::releaseBefore(int row)
{
    for (; !_shown.empty() && _first < row; ++_first) {
        _spare.push_back(_shown.front());
        _shown.pop_front();
    }
}

void RowArea::releaseFrom(int row)
{
    // Clamped, so a row before _first releases everything and one past the end nothing. With
    // _first at 10 and five rows shown, row 12 releases 12 to 14.
    const auto released = _shown.begin() + std::clamp(row - _first, 0, int(_shown.size()));
    // Put in front and in order, because obtain() takes the first match: when all rows are bound
    // anew from the same first row, and their kinds are unchanged, each gets its former object
    // back.
    _spare.insert(_spare.begin(), released, _shown.end());
    _shown.erase(released, _shown.end());
}

void RowArea::placeRow(Control& control, int row)
{
    // Measured at every placing, so a shown row whose height changed corrects the offsets below
    // it.
    if (_grid.options().sizing == RowGrid::Sizing::Own)
        _grid.setOwnHeight(row, heightIn(control, _grid.cellWidth()));
    const QRectF cell = _grid.cell(row);
    const qreal width = widthIn(control, cell.width());
    const qreal left = cell.left() + alignedOffset(_grid.options().align, cell.width() - width);
    control.place({left, cell.top(), width, cell.height()});
}

} // namespace ui
