/*
 * Connects an item collection to a row area that asks for row objects through callbacks. Two
 * numberings meet here: an index counts all items, a row counts those the filter lets through, and
 * `rowOfIndex` and `indexOfRow` translate. Changes in the collection reach the rows through
 * `setRows` or `rebind`; scrolling reaches them through `followScrolling`. Selection is kept as an
 * index, pushed to the two affected rows when it changes and applied again whenever a row is
 * bound.
 */
#include "ui/controls/List.h"

#include "display/Stage.h"
#include "ui/lists/RowArea.h"

namespace ui {

// The callbacks reach `createRow` and `bindRow`, which are pure virtual here, so the row area must
// not call them until the derived class is constructed.
List::List(std::unique_ptr<ItemCollection> items)
    : _items(std::move(items))
    , _rows(canvas()->attach(std::make_unique<RowArea>(RowArea::Source{
          .kindOf = [this](int row) { return rowKind(indexShownBy(row)); },
          .create = [this](int kind) { return makeRow(kind); },
          .bind = [this](ListRow& object, int row) { fillRow(object, row); },
      })))
{
    connect(_items.get(), &ItemCollection::replaced, this, &List::onReplaced);
    connect(_items.get(), &ItemCollection::filtered, this, &List::restart);
    connect(_items.get(), &ItemCollection::appended, this, &List::onAppended);
    connect(_items.get(), &ItemCollection::removed, this, &List::onRemoved);
    connect(_items.get(), &ItemCollection::updated, this,
            [this](int index) { _rows->rebind(_items->rowOfIndex(index)); });
    connect(_rows, &RowArea::contentSizeChanged, this,
            [this] { setContentSize(_rows->grid().contentSize()); });
    connect(this, &Scroller::scrolled, _rows, [this] { followScrolling(); });
}

void List::setLayout(const std::shared_ptr<VerticalLayout>& column)
{
    const VerticalLayout::Options& options = column->options();
    const auto sizing = options.variableItemDimensions ? RowGrid::Sizing::Own : RowGrid::Sizing::Typical;
    _rows->setGridOptions(
        {.sizing = sizing, .gap = options.gap, .padding = options.padding, .align = options.horizontalAlign});
}

void List::setLayout(const TiledRowsLayout& tiles)
{
    const auto sizing = tiles.useSquareTiles ? RowGrid::Sizing::Square : RowGrid::Sizing::Typical;
    _rows->setGridOptions({.sizing = sizing, .columns = tiles.columnCount, .align = HorizontalAlign::Center});
}

void List::setLayout(PagedLayout)
{
    _rows->setGridOptions({.sizing = RowGrid::Sizing::Page, .align = HorizontalAlign::Center});
    setHorizontalScrollPolicy(ScrollPolicy::On);
    setVerticalScrollPolicy(ScrollPolicy::Off);
    if (!_pages)
        _pages = new PageSnap(this);
}

void List::setCustomItemRendererStyleName(const QString& name)
{
    if (_rowStyleName.set(name))
        discardRows();
}

void List::setSelectedIndex(int index)
{
    // An index out of range becomes NO_ITEM. The new value is stored before `showSelected` runs,
    // because that compares its index with `_selectedIndex`.
    const int previous = std::exchange(_selectedIndex, _items->hasIndex(index) ? index : NO_ITEM);
    if (previous == _selectedIndex)
        return;
    showSelected(previous);
    showSelected(_selectedIndex);
    emit changed();
}

void List::scrollToIndex(int index)
{
    _indexToCenter = index;
    invalidateLayout();
}

void List::scrollToPage(int page)
{
    if (_pages && page != _pages->page())
        _pages->turnTo(page, PAGE_THROW_DURATION);
}

PullView* List::setTopPullView(std::unique_ptr<DisplayObject> view)
{
    // A list that is too short to scroll can be pulled all the same.
    setVerticalScrollPolicy(ScrollPolicy::On);
    setElasticEdges(true);
    _pullView = new PullView(this, flickable(), canvas()->attach(std::move(view)));
    invalidateLayout();
    return _pullView;
}

void List::discardRows()
{
    _rows->discardRowObjects();
}

void List::onRowTapped(int index)
{
    if (_selectable)
        setSelectedIndex(index);
    emit triggered(index);
}

QSizeF List::measureContent(Length width)
{
    // A list that scrolls shows a stageful at most, so the heights of the rows beyond need not be exact.
    _rows->setExactHeight(scrollsVertically() ? display::stageHeight() : UNBOUNDED);
    return _rows->preferredSize(width);
}

QSizeF List::layoutViewport(QSizeF viewport)
{
    _rows->setViewportSize(viewport);
    // The request is cleared as it is read, so it is served once, and dropped if the item has no
    // row. Centring moves the scroll position, so it comes before `followScrolling`, which passes
    // that position to the rows before they are validated.
    if (const int row = _items->rowOfIndex(std::exchange(_indexToCenter, NO_ITEM)); row != NO_ITEM)
        centerOn(row, viewport);
    followScrolling();
    _rows->validate();
    if (_pullView)
        _pullView->place(viewport.width());
    return _rows->grid().contentSize();
}

int List::indexShownBy(int row) const
{
    // The typical row has no place of its own in the collection, so it stands for the item in row
    // 0.
    return _items->indexOfRow(row == RowArea::TYPICAL_ROW ? 0 : row);
}

std::unique_ptr<ListRow> List::makeRow(int kind)
{
    std::unique_ptr<ListRow> row = createRow(kind);
    row->_owner = this;
    if (!_rowStyleName->isEmpty())
        row->control().addStyleName(*_rowStyleName);
    row->control().ensureInitialized();
    return row;
}

void List::fillRow(ListRow& object, int row)
{
    object._index = indexShownBy(row);
    object.setSelected(object._index == _selectedIndex);
    if (row != RowArea::TYPICAL_ROW || !bindTypicalRow(object))
        bindRow(object, object._index);
}

void List::showSelected(int index)
{
    // A row out of view may have no object; `fillRow` sets its selection when it is next bound.
    if (ListRow* row = _rows->rowObject(_items->rowOfIndex(index)))
        row->setSelected(index == _selectedIndex);
}

void List::followScrolling()
{
    _rows->setScrollOffset(_rows->grid().along(scrollPosition()));
}

void List::restart()
{
    _rows->setRows(_items->rowCount(), 0);
    if (_pages)
        _pages->turnTo(0, {});
    else if (scrollPosition().y() > 0)
        setScrollPosition({});
}

void List::onReplaced()
{
    restart();
    setSelectedIndex(NO_ITEM);
}

void List::onAppended()
{
    _rows->setRows(_items->rowCount(), _rows->rowCount());
}

void List::onRemoved(int index, int row)
{
    // Rows behind an item that was filtered out stay where they are, but their indices move up.
    _rows->setRows(_items->rowCount(), std::max(row, 0));
    // With item 5 selected, removing item 2 makes the selection 4 without `changed`, as it is
    // still the same item.
    if (_selectedIndex == index)
        setSelectedIndex(NO_ITEM);
    else if (_selectedIndex > index)
        --_selectedIndex;
}

void List::centerOn(int row, QSizeF viewport)
{
    // A cell from 1000 to 1100 in a viewport 600 high gives 1050 - 300 = 750; near the top the
    // result is held at 0. Sideways the cell's left edge is used, not its middle, or 0 if the list
    // does not scroll that way.
    const QRectF cell = _rows->exactCell(row);
    setScrollPosition({cell.left() * int(scrollsHorizontally()),
                       std::max<qreal>(cell.center().y() - viewport.height() / 2, 0)});
}

} // namespace ui
