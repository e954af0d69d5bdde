#pragma once

#include "ui/controls/Scroller.h"
#include "ui/layouts/VerticalLayout.h"
#include "ui/lists/ListRow.h"
#include "ui/lists/PageSnap.h"
#include "ui/lists/PullView.h"

namespace ui {

class RowArea;

/// Tiles in rows from the top, which share the list's width evenly.
struct TiledRowsLayout {
    int columnCount = 1;
    bool useSquareTiles = true; ///< Otherwise as tall as the typical tile.
};

/// One item to a page, side by side; the list rests on whole pages only.
struct PagedLayout { };

/// Items as scrolling rows, of which only those in view exist. This is the part that is the same for every
/// type of item; make a `ListOf`. Every index here counts among all items, filtered out or not.
///
/// Without a layout the rows are one column without gaps, each as tall as the typical row.
class List : public Scroller {
    Q_OBJECT
public:
    /// Takes the gap, the padding and `variableItemDimensions`. Rows fill the width unless they have an
    /// explicit one, which is then aligned.
    void setLayout(const std::shared_ptr<VerticalLayout>& column);
    void setLayout(const TiledRowsLayout& tiles);
    void setLayout(PagedLayout);

    void setCustomItemRendererStyleName(const QString& name);

    bool isSelectable() const { return _selectable; }
    void setSelectable(bool selectable) { _selectable = selectable; }

    /// NO_ITEM for none, which is also what an index out of range sets.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    /// Brings the item as near the middle as it can go, in the next layout.
    void scrollToIndex(int index);

    /// For a paged layout. The index is that of the page in view, or of the one being turned to.
    int pageCount() const { return _items->rowCount(); }
    int pageIndex() const { return _pages ? _pages->page() : 0; }
    void scrollToPage(int page);

    /// Once only. The result, which the list owns, reports the pulls.
    PullView* setTopPullView(std::unique_ptr<DisplayObject> view);

signals:
    /// Another item, or none, is selected: by a tap or by the program.
    void changed();

    /// A row was tapped, selectable or not. Comes after the change of selection that the tap made.
    void triggered(int index);

protected:
    explicit List(std::unique_ptr<ItemCollection> items);

    ItemCollection& collection() const { return *_items; }

    /// Rows of different kinds are different objects.
    virtual int rowKind(int /*index*/) const { return 0; }
    virtual std::unique_ptr<ListRow> createRow(int kind) = 0;
    virtual void bindRow(ListRow& row, int index) = 0;

    /// Gives the row the typical item, by which rows are sized. False leaves that to the first item.
    virtual bool bindTypicalRow(ListRow& /*row*/) { return false; }

    /// For when the four above would answer differently.
    void discardRows();

    virtual void onRowTapped(int index);

    RowArea& rows() const { return *_rows; }

    QSizeF measureContent(Length width) override;
    QSizeF layoutViewport(QSizeF viewport) override;

private:
    friend class ListRow;

    int indexShownBy(int row) const;
    std::unique_ptr<ListRow> makeRow(int kind);
    void fillRow(ListRow& object, int row);
    void showSelected(int index);
    void followScrolling();
    void restart();
    void onReplaced();
    void onAppended();
    void onRemoved(int index, int row);
    void centerOn(int row, QSizeF viewport);

    std::unique_ptr<ItemCollection> _items;
    RowArea* _rows;
    PageSnap* _pages = nullptr;
    PullView* _pullView = nullptr;
    Styled<QString> _rowStyleName;
    bool _selectable = true;
    int _selectedIndex = NO_ITEM;
    int _indexToCenter = NO_ITEM;
};

} // namespace ui
