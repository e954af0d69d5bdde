/*
 * Declares a button used as a slider's thumb, whose look comes from static textures that are read
 * once, when a thumb is constructed.
 */
#pragma once

#include "display/Image.h"
#include "display/TweenEngine.h"
#include "ui/controls/Button.h"

namespace tavolin {

/// A slider's thumb: a disc on a halo, which swells while it is held.
class AnimatedSliderThumb : public ui::Button {
    Q_OBJECT
public:
    // These must be set before a thumb is made, as a later change does not go through the
    // constructor again.
    static inline ui::Texture mUpTexture;
    static inline ui::Texture mDownTexture;
    static inline ui::Texture mDisabledTexture;
    // Shared with derived thumbs: the constructor reads this grid whichever textures it is given.
    static inline QRectF mThumbScale9Grid;

    AnimatedSliderThumb()
        : AnimatedSliderThumb(mUpTexture, mDownTexture, mDisabledTexture)
    {
    }

protected:
    AnimatedSliderThumb(const ui::Texture& upTexture, const ui::Texture& downTexture,
                        const ui::Texture& disabledTexture);

    void layoutContent(const QRectF& area) override;
    void onTouch(const ui::Touch& touch) override;

private:
    // Not owned: the constructor gave the image away to attach().
    display::Image* mUpSkin;
    display::TweenHandle mThumbTweenID;
};

} // namespace tavolin
