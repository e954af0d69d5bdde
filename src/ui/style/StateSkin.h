#pragma once

#include "display/Image.h"
#include "ui/Types.h"
#include "ui/style/ByState.h"
#include "ui/style/StateObserver.h"

namespace ui {

/// An image that shows one texture for each state of its control, and changes without fading.
class StateSkin : public display::Image, public StateObserver {
    Q_OBJECT
public:
    explicit StateSkin(ByState<Texture> textures, QRectF scale9Grid = {});

    void setStateContext(Control* control) override;

private:
    ByState<Texture> _textures;
};

} // namespace ui
