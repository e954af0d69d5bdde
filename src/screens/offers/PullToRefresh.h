#pragma once

#include "display/MovieClip.h"
#include "ui/controls/List.h"

namespace tavolin {

/// The wheel above a list, which turns with the finger that pulls the list down and, once let go, by itself.
class PullToRefresh : public QObject {
    Q_OBJECT
public:
    /// The list owns it.
    explicit PullToRefresh(ui::List* list);

    /// Stops the wheel and puts it away. A refresh that is not yet due never will be.
    void finish();

signals:
    /// At every step of the finger.
    void pulled();
    void activated();

    /// A second after the latest activation.
    void refreshDue();

private:
    void follow(qreal ratio);
    void activate();

    display::MovieClip* _wheel = nullptr;
    ui::PullView* _pullView = nullptr;
    display::TweenHandle _timer;
};

} // namespace tavolin
