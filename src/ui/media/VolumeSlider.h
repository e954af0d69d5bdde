#pragma once

#include "ui/controls/Slider.h"

namespace ui {

/// Shows and chooses a volume, from 0 to 1.
class VolumeSlider : public Slider {
    Q_OBJECT
public:
    VolumeSlider()
        : Slider({VOLUME_SLIDER_THUMB_VARIANT, VOLUME_SLIDER_MINIMUM_TRACK_VARIANT,
                  VOLUME_SLIDER_MAXIMUM_TRACK_VARIANT})
    {
    }
};

} // namespace ui
