#pragma once

#include <QPointF>

namespace display {

/// One step of a finger on the object where it landed. A touch that a scroller takes over is cancelled.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase;
    QPointF position; ///< In the object's own coordinates.
    QPointF stagePosition;
};

} // namespace display
