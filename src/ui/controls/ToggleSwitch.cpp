/*
 * Turns touches into a thumb position between 0 and 1 and a choice of on or off. A touch sets a
 * grip, a drag moves the thumb from there, and the end of the touch picks a side and slides to it.
 * The position drives the layout and may lag behind, while the selection drives the state and the
 * `changed` signal.
 */
#include "ui/controls/ToggleSwitch.h"

#include "ui/style/Variants.h"

#include <cmath>

namespace ui {

namespace {

/// A finger that moves less than this is tapping.
constexpr qreal DRAG_THRESHOLD = 6;

template <typename T>
std::unique_ptr<T> makePart(const QString& styleName)
{
    auto part = std::make_unique<T>();
    part->addStyleName(styleName);
    part->setTouchable(false);
    return part;
}

} // namespace

ToggleSwitch::ToggleSwitch()
    : _offTrack(attach(makePart<Button>(TOGGLE_SWITCH_OFF_TRACK_VARIANT)))
    , _onTrack(attach(makePart<Button>(TOGGLE_SWITCH_ON_TRACK_VARIANT)))
    , _thumb(attach(makePart<ToggleButton>(TOGGLE_SWITCH_THUMB_VARIANT)))
{
    setTouchable(true);
}

void ToggleSwitch::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    // A slide still under way would go on overwriting the position that is set next.
    _slide.cancel();
    setProgress(selected ? 1 : 0);
    select(selected);
}

qreal ToggleSwitch::trackLength() const
{
    // The on track plus half a thumb: a track of 60 and a thumb of 20 make 70.
    return _onTrack->preferredSize().width() + _thumb->preferredSize().width() / 2;
}

qreal ToggleSwitch::travel() const
{
    // With a length of 70, a thumb of 20 and side paddings of 2, the thumb can travel 46.
    return trackLength() - _thumb->preferredSize().width() - padding().left() - padding().right();
}

// The side paddings limit the thumb's travel and add nothing to the size.
QSizeF ToggleSwitch::measure(Length)
{
    return {trackLength(), std::max(_thumb->preferredSize().height(), _onTrack->preferredSize().height())};
}

void ToggleSwitch::layoutContent(const QRectF& area)
{
    const auto placeAt = [this](Button* part, qreal x, qreal width) {
        const qreal partHeight = part->preferredSize().height();
        part->place({x, (height() - partHeight) / 2, width, partHeight});
    };
    const qreal thumbWidth = _thumb->preferredSize().width();
    const qreal thumbX = area.left() + travel() * _progress;
    // The tracks meet under the middle of the thumb, which hides the seam. With a travel of 46 and
    // an area that starts at 2, half way puts the thumb at 25 and the seam at 35.
    const qreal split = thumbX + thumbWidth / 2;
    const qreal offWidth = std::min(trackLength() - split, _offTrack->maxWidth());
    placeAt(_onTrack, 0, std::min(split, _onTrack->maxWidth()));
    placeAt(_offTrack, trackLength() - offWidth, offWidth);
    placeAt(_thumb, thumbX, thumbWidth);
}

State ToggleSwitch::deriveState() const
{
    if (!_selected)
        return Control::deriveState();
    return isEnabled() ? State::UpAndSelected : State::DisabledAndSelected;
}

void ToggleSwitch::onTouch(const Touch& touch)
{
    switch (touch.phase) {
    case Touch::Phase::Began:
        _grip = {.x = touch.position.x(), .progress = _progress};
        return;
    case Touch::Phase::Moved:
        return drag(touch.position.x());
    case Touch::Phase::Ended:
        // After a drag the nearer side wins, and exactly half way counts as off. A tap reverses
        // the selection only if it ends inside the switch.
        if (_grip.dragged)
            return slideTo(_progress > 0.5);
        return slideTo(contains(touch.position) ? !_selected : _selected);
    case Touch::Phase::Cancelled:
        return slideTo(_selected);
    }
}

void ToggleSwitch::drag(qreal x)
{
    const qreal distance = x - _grip.x;
    // Once past the threshold the touch stays a drag, even if the finger returns to where it
    // began.
    _grip.dragged = _grip.dragged || std::abs(distance) > DRAG_THRESHOLD;
    if (!_grip.dragged || travel() <= 0)
        return;
    _slide.cancel();
    // Measured from the grip and not from the last move: from 1, a finger 23 to the left on a
    // travel of 46 gives 0.5.
    setProgress(std::clamp(_grip.progress + distance / travel(), 0.0, 1.0));
}

void ToggleSwitch::slideTo(bool selected)
{
    const auto move = [this, from = _progress, to = selected ? 1.0 : 0.0](qreal progress) {
        setProgress(std::lerp(from, to, progress));
    };
    _slide.cancel();
    _slide =
        display::animate(this, {.duration = *_toggleDuration, .ease = display::Ease::Out, .onUpdate = move});
    // The selection changes without waiting for the slide. If it is the same as before, the thumb
    // merely slides back and no signal goes out.
    select(selected);
}

void ToggleSwitch::select(bool selected)
{
    if (std::exchange(_selected, selected) == selected)
        return;
    _thumb->setSelected(selected);
    refreshState();
    emit changed();
}

void ToggleSwitch::setProgress(qreal progress)
{
    _progress = progress;
    invalidateLayout();
}

} // namespace ui
