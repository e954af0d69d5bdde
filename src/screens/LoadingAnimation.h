#pragma once

#include "display/MovieClip.h"
#include "display/Stage.h"

namespace tavolin {

/// The square animation that a screen shows while its request runs. An anchor layout centres it.
class LoadingAnimation : public display::MovieClip {
    Q_OBJECT
public:
    explicit LoadingAnimation(qreal side = display::stageWidth(0.25));

    /// Puts a new one on the screen itself, beside the body and out of any layout, centred across the stage
    /// with its lower edge half the stage's height down.
    static LoadingAnimation* standOnMiddleLine(display::DisplayObject& screen);

    void showLoading();

    /// Stops it and takes it out of its layout.
    void hideLoading();
};

} // namespace tavolin
