#pragma once

// The toggles of a media player. Each is a kind of its own so that the theme can give it its two icons.

#include "ui/controls/ToggleButton.h"

namespace ui {

/// Selected while playing.
class PlayPauseToggleButton : public ToggleButton {
    Q_OBJECT
};

/// Selected while muted.
class MuteToggleButton : public ToggleButton {
    Q_OBJECT
};

/// Selected while the picture fills the screen.
class FullScreenToggleButton : public ToggleButton {
    Q_OBJECT
};

} // namespace ui
