#pragma once

#include "ui/controls/Label.h"

#include <chrono>

namespace ui {

/// The place in a recording and its length, as in "1:05 / 1:02:30".
class TimeLabel : public Label {
    Q_OBJECT
public:
    TimeLabel() { setTime({}, {}); }

    /// A place outside the recording is clamped.
    void setTime(std::chrono::seconds current, std::chrono::seconds total);
};

} // namespace ui
