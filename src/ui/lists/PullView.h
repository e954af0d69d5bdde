#pragma once

#include "ui/controls/Scroller.h"

namespace ui {

/// A view that lies above a scroller's content and is uncovered by pulling the content down. Let go when
/// all of it shows, it becomes active, and stays in view until it is told otherwise.
class PullView : public QObject {
    Q_OBJECT
public:
    PullView(Scroller* scroller, QQuickItem* flickable, DisplayObject* view);

    bool isActive() const { return _active; }
    void deactivate();

    /// For the scroller, from its layout.
    void place(qreal width);

signals:
    /// At every step of the finger: 0 at rest, 1 when the whole view shows.
    void pulled(qreal ratio);
    void activated();

private:
    qreal depth() const;
    qreal pullRatio() const;
    void follow();
    void letGo();

    Scroller* _scroller;
    QQuickItem* _flickable;
    DisplayObject* _view;
    bool _active = false;
    display::TweenHandle _closing;
};

} // namespace ui
