#include "ui/controls/Slider.h"

namespace ui {

Slider::Slider(const PartStyleNames& names)
    : _thumbStyleName(names.thumb)
    , _minimumTrackStyleName(names.minimumTrack)
    , _maximumTrackStyleName(names.maximumTrack)
{
    setTouchable(true);
}

void Slider::commit()
{
    if (!_thumb) {
        _minimumTrack = addPart(std::make_unique<Button>(), *_minimumTrackStyleName);
        _maximumTrack = addPart(std::make_unique<Button>(), *_maximumTrackStyleName);
        _thumb = addPart((*_thumbFactory)(), _thumbStyleName);
    }
    _thumb->setVisible(*_showThumb);
}

Button* Slider::addPart(std::unique_ptr<Button> part, const QString& styleName)
{
    Button* added = attach(std::move(part));
    added->addStyleName(styleName);
    added->setKeepDownOutside(true);
    connect(added, &Button::touched, this, [this, added](const Touch& touch) { drag(*added, touch); });
    return added;
}

QSizeF Slider::lengthwise(QSizeF size) const
{
    return direction() == Direction::Horizontal ? size : size.transposed();
}

QSizeF Slider::thumbSize() const
{
    return *_showThumb ? _thumb->preferredSize() : QSizeF(0, 0);
}

qreal Slider::travel() const
{
    return std::max<qreal>(
        0, lengthwise(_area.size() - thumbSize()).width() - *_minimumPadding - *_maximumPadding);
}

qreal Slider::thumbCenter() const
{
    return *_minimumPadding + lengthwise(thumbSize()).width() / 2 + travel() * ratio();
}

QSizeF Slider::measureContent(Length)
{
    return thumbSize().expandedTo(_minimumTrack->preferredSize()).expandedTo(_maximumTrack->preferredSize());
}

void Slider::layoutContent(const QRectF& area)
{
    _area = area;
    const qreal split = thumbCenter();
    const qreal thumbLength = lengthwise(thumbSize()).width();
    placePart(*_minimumTrack, 0, split);
    placePart(*_maximumTrack, split, lengthwise(area.size()).width() - split);
    placePart(*_thumb, split - thumbLength / 2, thumbLength);
}

void Slider::placePart(Button& part, qreal start, qreal length)
{
    const qreal thickness = lengthwise(part.preferredSize()).height();
    const QPointF middle = _area.center();
    if (direction() == Direction::Horizontal)
        part.place({_area.left() + start, middle.y() - thickness / 2, length, thickness});
    else
        part.place({middle.x() - thickness / 2, _area.bottom() - start - length, thickness, length});
}

void Slider::onTouch(const Touch& touch)
{
    drag(*this, touch);
}

void Slider::drag(DisplayObject& grabber, const Touch& touch)
{
    const QPointF point = mapFromScene(touch.stagePosition);
    const qreal finger =
        direction() == Direction::Horizontal ? point.x() - _area.left() : _area.bottom() - point.y();
    if (touch.phase == Touch::Phase::Began) {
        grabber.setKeepMouseGrab(true); // A scroller around the slider must not take the drag over.
        _grip = &grabber == _thumb ? finger - thumbCenter() : 0;
    }
    if (touch.phase == Touch::Phase::Cancelled || travel() == 0)
        return;
    const qreal target = ratio() + (finger - _grip - thumbCenter()) / travel();
    setValue(std::lerp(range().minimum, range().maximum, target));
}

} // namespace ui
