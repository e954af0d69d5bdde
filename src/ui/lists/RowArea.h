#pragma once

#include "ui/lists/ListRow.h"
#include "ui/lists/RowGrid.h"

#include <deque>
#include <map>

namespace ui {

/// The rows of a list that are in view. One that scrolls out is given to the item that scrolls in; the
/// others are neither moved nor measured, and between two such exchanges scrolling costs nothing here.
class RowArea : public DisplayObject {
    Q_OBJECT
public:
    /// Stands for the row by which the others are sized.
    static constexpr int TYPICAL_ROW = -1;

    /// A row object is only ever used for rows of its own kind.
    struct Source {
        std::function<int(int row)> kindOf;
        std::function<std::unique_ptr<ListRow>(int kind)> create;
        std::function<void(ListRow&, int row)> bind;
    };

    explicit RowArea(Source source);

    int rowCount() const { return _count; }
    const RowGrid& grid() const { return _grid; }
    void setGridOptions(const RowGrid::Options& options);

    /// There are now `count` rows, of which those before `firstChanged` are as they were.
    void setRows(int count, int firstChanged);
    void rebind(int row);
    void discardRowObjects();

    /// The object that shows the row, if it is in view.
    ListRow* rowObject(int row) const;
    int firstShown() const { return _first; }

    void setViewportSize(QSizeF size);
    void setScrollOffset(qreal offset);

    /// The preferred size is that of all rows together: exact as far down as this, and estimated beyond.
    void setExactHeight(qreal height) { change(_exactHeight, height); }
    QRectF exactCell(int row);

signals:
    void contentSizeChanged();

protected:
    QSizeF measure(Length width) override;
    void layout() override;

private:
    struct Held {
        ListRow* row;
        int kind;
    };

    int end() const { return _first + int(_shown.size()); }
    qreal windowStart() const;
    qreal windowEnd() const;
    bool showsTheWindow() const;

    void setWidthOfGrid(qreal width);
    Control& gauge(int row);
    void measureTypicalRow();
    void measureNextRow();
    void measureDownTo(qreal offset);

    Held obtain(int row);
    void releaseBefore(int row);
    void releaseFrom(int row);
    void placeRow(Control& control, int row);

    Source _source;
    RowGrid _grid;
    int _count = 0;
    QSizeF _viewport{0, 0};
    qreal _offset = 0;
    qreal _exactHeight = 0;
    std::optional<QSizeF> _typicalSize; ///< Its natural width, and its height in a cell.
    QSizeF _announcedSize;
    int _first = 0;
    std::deque<Held> _shown;
    std::vector<Held> _spare;
    std::map<int, std::unique_ptr<ListRow>> _gauges; ///< By kind; never on the stage.
};

} // namespace ui
