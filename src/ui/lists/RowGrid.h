#pragma once

#include "ui/Types.h"

#include <QMarginsF>

#include <vector>

namespace ui {

/// Where the rows of a list lie. It answers for any number of rows without walking them.
///
/// Rows of their own height are measured in order, from the first, as the list gets to them; the rest are
/// taken to be of average height. So nothing above the viewport is a guess, and scrolling back never jumps.
class RowGrid {
public:
    enum class Sizing {
        Typical, ///< Each as tall as the typical row.
        Own, ///< Each as tall as it asks; one column only.
        Square,
        Page ///< Each fills the viewport, side by side.
    };

    struct Options {
        Sizing sizing = Sizing::Typical;
        int columns = 1;
        qreal gap = 0;
        QMarginsF padding;
        HorizontalAlign align = HorizontalAlign::Left; ///< For a row with an explicit width.
    };

    const Options& options() const { return _options; }
    void setOptions(const Options& options);
    void setRowCount(int count) { _count = count; }
    void setTypicalHeight(qreal height) { _typicalHeight = height; }

    /// False when the width is new, which voids what was measured.
    bool setWidth(qreal width);
    void setPageHeight(qreal height) { _pageHeight = height; }

    qreal cellWidth() const;
    QRectF cell(int row) const;
    QSizeF contentSize() const;

    /// The width in which cells are as wide as given.
    qreal widthFor(qreal cellWidth) const;

    /// The distance of a point, or of a row's start, along the direction of scrolling.
    qreal along(QPointF point) const;
    qreal startOf(int row) const { return along(cell(row).topLeft()); }

    /// The first row that reaches beyond the offset; the row count if none does.
    int firstRowAfter(qreal offset) const;

    /// The first row whose own height is wanted and not yet known; the row count if there is none.
    int firstUnmeasured() const;

    /// For a row up to the first unmeasured one.
    void setOwnHeight(int row, qreal height);
    void forgetHeightsFrom(int row);

private:
    int lineCount() const;
    qreal linePitch() const;
    qreal lineOffset(int line) const;

    Options _options;
    int _count = 0;
    qreal _width = 0;
    qreal _pageHeight = 0;
    qreal _typicalHeight = 0;
    std::vector<qreal> _ends; ///< Of the measured rows, each with the gap below it; from the first row's top.
};

} // namespace ui
