/*
 * Swaps the texture of an image each time the control it was given to reports a new state.
 */
#include "ui/style/StateSkin.h"

#include "ui/controls/Control.h"

namespace ui {

StateSkin::StateSkin(ByState<Texture> textures, QRectF scale9Grid)
    : Image(textures.defaultValue.value_or(Texture()), scale9Grid)
    , _textures(std::move(textures))
{
}

void StateSkin::setStateContext(Control* control)
{
    const auto show = [this](State state) { setTexture(_textures.choose(state).value_or(Texture())); };
    connect(control, &Control::stateChanged, this, show);
    // The signal tells of later changes only, so the present state is shown by hand.
    show(control->currentState());
}

} // namespace ui
