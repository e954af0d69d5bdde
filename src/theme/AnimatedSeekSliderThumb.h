#pragma once

#include "theme/AnimatedSliderThumb.h"

namespace tavolin {

/// The same thumb, in the seek slider's textures.
class AnimatedSeekSliderThumb : public AnimatedSliderThumb {
    Q_OBJECT
public:
    static inline ui::Texture mUpTexture;
    static inline ui::Texture mDownTexture;
    static inline ui::Texture mDisabledTexture;

    AnimatedSeekSliderThumb()
        : AnimatedSliderThumb(mUpTexture, mDownTexture, mDisabledTexture)
    {
    }
};

} // namespace tavolin
