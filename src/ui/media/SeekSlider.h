#pragma once

#include "ui/controls/Slider.h"

namespace ui {

/// Shows and chooses a place in a recording. Its range is the recording's length.
class SeekSlider : public Slider {
    Q_OBJECT
public:
    SeekSlider()
        : Slider(
            {SEEK_SLIDER_THUMB_VARIANT, SEEK_SLIDER_MINIMUM_TRACK_VARIANT, SEEK_SLIDER_MAXIMUM_TRACK_VARIANT})
    {
    }
};

} // namespace ui
