/*
 * Cross-fades between two stacked images as the observed control changes state. A state change
 * runs refresh(), which picks the texture first and the tint second, because a cross-fade resets
 * the tint to white. _active holds what is shown or coming in, and _previous a copy of what is
 * going out. Without a control, the default texture and colour are used, with no fade.
 */
#include "theme/FadeImageSkin.h"

#include "ui/controls/ToggleButton.h"

namespace tavolin {

using ui::State;
using ui::Texture;

namespace {

constexpr QRgb UNTINTED = 0xFFFFFF;

/// A released toggle is "up" for an instant before its selection changes, which is not worth a fade.
constexpr display::Seconds TOGGLE_RELEASE_DELAY{0.05};

// Turns an empty texture into "no entry", so that it is not stored as a texture to be chosen.
std::optional<Texture> unlessEmpty(const Texture& texture)
{
    return texture ? std::optional(texture) : std::nullopt;
}

template <typename T>
std::optional<T> exactValue(const ui::ByState<T>& values, State state)
{
    const auto entry = values.exact.find(state);
    return entry != values.exact.end() ? std::optional(entry->second) : std::nullopt;
}

template <typename T>
void setExactValue(ui::ByState<T>& values, State state, const std::optional<T>& value)
{
    if (value)
        values.exact[state] = *value;
    else
        values.exact.erase(state);
}

} // namespace

FadeImageSkin::FadeImageSkin(const Texture& defaultTexture, const QRectF& scale9Grid)
    : _textures{.defaultValue = unlessEmpty(defaultTexture)}
    , _scale9Grid(scale9Grid)
{
}

void FadeImageSkin::setStateContext(ui::Control* control)
{
    if (_stateContext == control)
        return;
    if (_stateContext)
        _stateContext->disconnect(this);
    _stateContext = control;
    if (control)
        connect(control, &ui::Control::stateChanged, this, &FadeImageSkin::refresh);
    refresh();
}

void FadeImageSkin::skipTransition()
{
    // A held-back release is carried out first, so that the jump below ends on the control's
    // current state and not on the pressed look.
    if (_deferredRefresh.isActive())
        refresh();
    _fadeIn.cancel();
    _fadeOut.cancel();
    if (_active)
        _active->setOpacity(1);
    if (_previous)
        _previous->setOpacity(0);
}

Texture FadeImageSkin::getTextureForState(State state) const
{
    return exactValue(_textures, state).value_or(Texture());
}

void FadeImageSkin::setTextureForState(State state, const Texture& texture)
{
    setExactValue(_textures, state, unlessEmpty(texture));
    updateTexture();
}

void FadeImageSkin::setDefaultTexture(const Texture& texture)
{
    change(_textures.defaultValue, unlessEmpty(texture));
    updateTexture();
}

void FadeImageSkin::setDisabledTexture(const Texture& texture)
{
    _textures.disabledValue = unlessEmpty(texture);
}

void FadeImageSkin::setSelectedTexture(const Texture& texture)
{
    _textures.selectedValue = unlessEmpty(texture);
}

FadeImageSkin::Color FadeImageSkin::getColorForState(State state) const
{
    return exactValue(_colors, state);
}

void FadeImageSkin::setColorForState(State state, Color color)
{
    setExactValue(_colors, state, color);
    updateColor();
}

void FadeImageSkin::setDefaultColor(Color color)
{
    _colors.defaultValue = color;
    updateColor();
}

void FadeImageSkin::setDisabledColor(Color color)
{
    _colors.disabledValue = color;
    updateColor();
}

void FadeImageSkin::setSelectedColor(Color color)
{
    _colors.selectedValue = color;
    updateColor();
}

void FadeImageSkin::setScale9Grid(const QRectF& grid)
{
    _scale9Grid = grid;
    if (_active)
        _active->setScale9Grid(grid);
}

QSizeF FadeImageSkin::measure(ui::Length)
{
    return _textures.defaultValue ? _textures.defaultValue->size() : QSizeF(0, 0);
}

void FadeImageSkin::layout()
{
    for (display::Image* image : {_previous, _active}) {
        if (image)
            image->place({{}, size()});
    }
}

void FadeImageSkin::refresh()
{
    updateTexture();
    updateColor();
}

void FadeImageSkin::updateTexture()
{
    if (!_stateContext) {
        // Without a control there is no state to follow: the default is shown once, and a later
        // call leaves the existing image alone.
        if (_textures.defaultValue && !_active)
            show(_active, *_textures.defaultValue, UNTINTED);
        return;
    }
    const State state = _stateContext->currentState();
    if (state == _previousState)
        return;

    _deferredRefresh.cancel();
    // A toggle going from Down to Up waits 0.05 seconds. If it becomes UpAndSelected in that time,
    // the new refresh cancels the wait and fades straight there. Otherwise the delayed refresh
    // finds Up again, and since _previousState was cleared, neither the equality test above nor
    // this one stops it.
    if (isToggleRelease(state)) {
        _previousState.reset();
        _deferredRefresh = display::delayCall(this, TOGGLE_RELEASE_DELAY, [this] { refresh(); });
        return;
    }
    _previousState = state;
    crossFadeTo(_textures.choose(state).value_or(Texture()));
}

bool FadeImageSkin::isToggleRelease(State state) const
{
    const bool released = (_previousState == State::Down && state == State::Up)
        || (_previousState == State::DownAndSelected && state == State::UpAndSelected);
    return released && qobject_cast<ui::ToggleButton*>(_stateContext);
}

void FadeImageSkin::crossFadeTo(const Texture& next)
{
    // States that share a texture do not fade into each other, and the tint is kept.
    if (next == texture())
        return;
    if (texture()) {
        // The outgoing look, tint included, is copied to the image behind, which frees _active for
        // the new texture. A non-empty texture() also means that _active exists.
        show(_previous, texture(), _active->color());
        _previous->setZ(-1);
        _previous->setOpacity(1);
        _fadeOut.cancel();
        _fadeOut = display::fadeTo(_previous, 0, {.duration = fadeOutDuration, .ease = fadeOutTransition});
    }
    show(_active, next, UNTINTED);
    _active->setOpacity(0);
    // A tint still running would go on writing its colour over the white just set.
    _tint.cancel();
    _fadeIn.cancel();
    // An empty texture has nothing to fade in, so _active stays at opacity 0 while the old look
    // fades out.
    if (next)
        _fadeIn = display::fadeTo(_active, 1, {.duration = fadeInDuration, .ease = fadeInTransition});
}

void FadeImageSkin::show(display::Image*& image, const Texture& texture, QRgb color)
{
    // The image is made on first need and placed at the skin's present size; later size changes
    // reach it through layout().
    if (!image) {
        auto made = std::make_unique<display::Image>();
        made->setIncludeInLayout(false);
        made->place({{}, size()});
        image = attach(std::move(made));
    }
    image->setTexture(texture);
    image->setScale9Grid(_scale9Grid);
    image->setColor(color);
}

void FadeImageSkin::updateColor()
{
    const Color color = _stateContext ? _colors.choose(_stateContext->currentState()) : _colors.defaultValue;
    // The texture test also guards the uses of _active below, which is null until something has
    // been shown.
    if (!color || !texture())
        return;
    _tint.cancel();
    if (!tweenColorChange || !_stateContext)
        return _active->setColor(*color);

    // The start colour is read once, here, so a tint that interrupts another sets out from the
    // colour reached so far.
    const auto mix = [this, from = _active->color(), to = *color](qreal progress) {
        _active->setColor(display::mixColors(from, to, progress));
    };
    _tint = display::animate(this,
                             {.duration = colorTweenDuration, .ease = colorTweenTransition, .onUpdate = mix});
}

} // namespace tavolin
