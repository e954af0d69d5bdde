#pragma once

#include "ui/controls/ListOf.h"

namespace ui {

/// A wheel of texts. It comes to rest with one of them in its middle, and that one is selected.
class SpinnerList : public ListOf<QString> {
    Q_OBJECT
public:
    explicit SpinnerList(QStringList texts = {});

    /// Lies over the middle row.
    void setSelectionOverlaySkin(std::unique_ptr<DisplayObject> skin);

    /// Selects the row that is in the middle now, without waiting for the wheel to rest.
    void stop();

protected:
    void bindRow(ListRow& row, int index) override;
    void onRowTapped(int index) override { turnTo(index); }

    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;
    QSizeF layoutViewport(QSizeF viewport) override;

private:
    qreal rowHeight() const;
    qreal middle() const;
    void turnTo(int index);
    void followSelection();
    void fadeRow(ListRow& row) const;
    void fadeRows();

    Styled<DisplayObject*> _overlay;
    int _turningTo = NO_ITEM;
};

} // namespace ui
