/*
 * Finds cells by arithmetic on lines instead of walking the rows. Measured rows take their offsets
 * from the running totals in _ends, and lines past them are extrapolated by linePitch(). New
 * options or a new width clear _ends, after which heights must be set again in order from row 0.
 * Pages bypass the lines in cell() and contentSize() and lie side by side, each as wide as the
 * grid.
 */
#include "ui/lists/RowGrid.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

/// Rows without height would all be in view at once, however many there are.
constexpr qreal LEAST_PITCH = 1;

} // namespace

void RowGrid::setOptions(const Options& options)
{
    _options = options;
    _options.columns = std::max(options.columns, 1);
    _ends.clear();
}

bool RowGrid::setWidth(qreal width)
{
    if (std::exchange(_width, width) == width)
        return true;
    _ends.clear();
    return false;
}

qreal RowGrid::cellWidth() const
{
    // widthFor(0) is the padding and gaps alone. At width 320 with two columns, a gap of 20 and 10
    // of padding on either side, that is 40, leaving 140 for each cell.
    return std::max<qreal>((_width - widthFor(0)) / _options.columns, 0);
}

qreal RowGrid::widthFor(qreal cellWidth) const
{
    const qreal cells = _options.columns * (cellWidth + _options.gap) - _options.gap;
    return _options.padding.left() + cells + _options.padding.right();
}

QRectF RowGrid::cell(int row) const
{
    if (_options.sizing == Sizing::Page)
        return {row * _width, 0, _width, _pageHeight};
    const int line = row / _options.columns;
    const qreal left = (row % _options.columns) * (cellWidth() + _options.gap);
    const qreal top = lineOffset(line);
    // The next line's offset includes the gap below this one, so it is taken off.
    return {_options.padding.left() + left, _options.padding.top() + top, cellWidth(),
            lineOffset(line + 1) - top - _options.gap};
}

QSizeF RowGrid::contentSize() const
{
    if (_options.sizing == Sizing::Page)
        return {_count * _width, _pageHeight};
    const qreal lines = _count > 0 ? lineOffset(lineCount()) - _options.gap : 0;
    return {_width, _options.padding.top() + lines + _options.padding.bottom()};
}

qreal RowGrid::along(QPointF point) const
{
    return _options.sizing == Sizing::Page ? point.x() : point.y();
}

int RowGrid::firstRowAfter(qreal offset) const
{
    offset -= _options.padding.top();
    // With ends at 50 and 120, an offset of 50 gives row 1, as row 0 no longer reaches beyond it.
    // The position in _ends is the row itself, since rows of their own height use one column.
    if (!_ends.empty() && offset < _ends.back())
        return int(std::ranges::upper_bound(_ends, offset) - _ends.begin());
    const int measured = int(_ends.size());
    const qreal line = measured + std::floor((offset - lineOffset(measured)) / linePitch());
    return int(std::clamp<qreal>(line * _options.columns, 0, _count));
}

int RowGrid::firstUnmeasured() const
{
    return _options.sizing == Sizing::Own ? int(_ends.size()) : _count;
}

void RowGrid::setOwnHeight(int row, qreal height)
{
    const qreal end = lineOffset(row) + std::max(height + _options.gap, LEAST_PITCH);
    if (row == int(_ends.size()))
        return _ends.push_back(end);
    const qreal growth = end - _ends[row];
    // All later ends move along: raising row 0 from 50 to 60 turns 50 and 120 into 60 and 130.
    if (!qFuzzyIsNull(float(growth)))
        std::for_each(_ends.begin() + row, _ends.end(), [growth](qreal& later) { later += growth; });
}

void RowGrid::forgetHeightsFrom(int row)
{
    if (row < int(_ends.size()))
        _ends.resize(row);
}

int RowGrid::lineCount() const
{
    // Rounds up: seven rows in three columns take three lines.
    return (_count + _options.columns - 1) / _options.columns;
}

qreal RowGrid::linePitch() const
{
    if (!_ends.empty())
        return _ends.back() / qreal(_ends.size());
    const bool followsWidth = _options.sizing == Sizing::Square || _options.sizing == Sizing::Page;
    return std::max((followsWidth ? cellWidth() : _typicalHeight) + _options.gap, LEAST_PITCH);
}

qreal RowGrid::lineOffset(int line) const
{
    const int measured = std::min(line, int(_ends.size()));
    return (measured > 0 ? _ends[measured - 1] : 0) + (line - measured) * linePitch();
}

} // namespace ui
