/*
 * Draws one symbol per page, with the selected symbol at the front of _symbols whichever page it
 * stands for. Selecting another page therefore makes no new symbols; it only moves them at the
 * next layout. commit matches the number of symbols to the pages, while layout and touch both go
 * through symbolOfPage to find the symbol at a place in the row.
 */
#include "ui/controls/PageIndicator.h"

#include <algorithm>

namespace ui {

PageIndicator::PageIndicator()
{
    setTouchable(true);
}

void PageIndicator::setPageCount(int count)
{
    change(_pageCount, std::max(count, 0));
    // Fewer pages may leave the old index past the end, so it is clamped again.
    setSelectedIndex(_selectedIndex);
}

void PageIndicator::setSelectedIndex(int index)
{
    // Without pages the upper bound is -1, and the outer max turns that into 0.
    index = std::max(0, std::min(index, _pageCount - 1));
    if (std::exchange(_selectedIndex, index) == index)
        return;
    invalidateLayout();
    emit changed();
}

void PageIndicator::setSymbolFactories(SymbolFactory normal, SymbolFactory selected)
{
    if (!_factories.set({std::move(normal), std::move(selected)}))
        return;
    // Symbols from the former factories must go, as commit only makes up the missing number.
    keepSymbols(0);
    invalidate();
}

DisplayObject* PageIndicator::selectedSymbol() const
{
    return _symbols.empty() ? nullptr : _symbols.front();
}

void PageIndicator::commit()
{
    keepSymbols(_factories->normal && _factories->selected ? _pageCount : 0);
}

void PageIndicator::keepSymbols(int count)
{
    for (; symbolCount() > count; _symbols.pop_back())
        _symbols.back()->dispose();
    while (symbolCount() < count)
        _symbols.push_back(attach(_symbols.empty() ? _factories->selected() : _factories->normal()));
}

DisplayObject* PageIndicator::symbolOfPage(int page) const
{
    // With page 2 selected, pages 0, 1, 2 and 3 use symbols 1, 2, 0 and 3.
    return _symbols[page == _selectedIndex ? 0 : page < _selectedIndex ? page + 1 : page];
}

QSizeF PageIndicator::measureContent(Length)
{
    QSizeF row(*_gap * std::max(0, symbolCount() - 1), 0);
    for (DisplayObject* symbol : _symbols) {
        const QSizeF size = symbol->preferredSize();
        row = {row.width() + size.width(), std::max(row.height(), size.height())};
    }
    return row;
}

void PageIndicator::layoutContent(const QRectF& area)
{
    qreal x = area.center().x() - measureContent({}).width() / 2;
    for (int page = 0; page < symbolCount(); ++page) {
        DisplayObject* symbol = symbolOfPage(page);
        const QSizeF size = symbol->preferredSize();
        symbol->place({{x, area.center().y() - size.height() / 2}, size});
        x += size.width() + *_gap;
    }
}

void PageIndicator::onTouch(const Touch& touch)
{
    if (touch.phase != Touch::Phase::Ended || !contains(touch.position))
        return;
    // The symbols' positions are compared below, so any pending layout has to be done first.
    validate();
    int page = 0;
    // The border between two symbols lies half a gap before the later one; a touch beyond either
    // end takes the end page.
    while (page + 1 < symbolCount() && symbolOfPage(page + 1)->x() - *_gap / 2 < touch.position.x())
        ++page;
    setSelectedIndex(page);
}

} // namespace ui
