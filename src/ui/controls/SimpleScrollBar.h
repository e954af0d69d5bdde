#pragma once

#include "ui/controls/Button.h"

namespace ui {

/// A thumb without a track that shows which part of its scroller's content is in view. It takes no touches.
class SimpleScrollBar : public Control {
    Q_OBJECT
public:
    explicit SimpleScrollBar(Direction direction);

    Direction direction() const { return _direction; }
    void setCustomThumbStyleName(const QString& name) { _thumb->addStyleName(name); }

    /// `page` is the length in view; the position runs from 0 to `maximum`.
    void setRange(qreal position, qreal maximum, qreal page);

protected:
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    Direction _direction;
    Button* _thumb;
    qreal _progress = 0;
    qreal _visibleShare = 1;
};

} // namespace ui
