#pragma once

#include "display/Image.h"
#include "display/TweenEngine.h"
#include "ui/controls/Control.h"
#include "ui/style/ByState.h"
#include "ui/style/StateObserver.h"

namespace tavolin {

/// A skin or icon that cross-fades to a texture, and takes a tint, for each state of its control. Unless it
/// is given a size it asks for that of its default texture, so that a press never moves the layout.
class FadeImageSkin : public display::DisplayObject, public ui::StateObserver {
    Q_OBJECT
public:
    using Color = std::optional<QRgb>;

    explicit FadeImageSkin(const ui::Texture& defaultTexture = {}, const QRectF& scale9Grid = {});

    void setStateContext(ui::Control* control) override;
    void skipTransition() override;

    // A new texture shows from the next change of state. An empty one removes the entry.
    ui::Texture getTextureForState(ui::State state) const;
    void setTextureForState(ui::State state, const ui::Texture& texture);
    void setDefaultTexture(const ui::Texture& texture);
    void setDisabledTexture(const ui::Texture& texture);
    void setSelectedTexture(const ui::Texture& texture);

    // A state without a colour leaves the tint as it is; a change of texture resets it to white.
    Color getColorForState(ui::State state) const;
    void setColorForState(ui::State state, Color color);
    void setDefaultColor(Color color);
    void setDisabledColor(Color color);
    void setSelectedColor(Color color);

    void setScale9Grid(const QRectF& grid);

    /// What is shown, or fading in.
    ui::Texture texture() const { return _active ? _active->texture() : ui::Texture(); }

    // Read when the next fade or tint begins.
    display::Seconds fadeInDuration{0.5};
    display::Ease fadeInTransition = display::Ease::Out;
    display::Seconds fadeOutDuration{0.5};
    display::Ease fadeOutTransition = display::Ease::In;
    bool tweenColorChange = false;
    display::Seconds colorTweenDuration{0.5};
    display::Ease colorTweenTransition = display::Ease::Out;

protected:
    QSizeF measure(ui::Length width) override;
    void layout() override;

private:
    void refresh();
    void updateTexture();
    void updateColor();
    bool isToggleRelease(ui::State state) const;
    void crossFadeTo(const ui::Texture& next);
    void show(display::Image*& image, const ui::Texture& texture, QRgb color);

    QPointer<ui::Control> _stateContext;
    ui::ByState<ui::Texture> _textures;
    ui::ByState<QRgb> _colors;
    QRectF _scale9Grid;
    std::optional<ui::State> _previousState;
    display::Image* _active = nullptr;
    display::Image* _previous = nullptr;
    display::TweenHandle _fadeIn;
    display::TweenHandle _fadeOut;
    display::TweenHandle _tint;
    display::TweenHandle _deferredRefresh;
};

} // namespace tavolin
