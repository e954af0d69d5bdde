#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/RangeControl.h"
#include "ui/style/Variants.h"

namespace ui {

/// A thumb between two tracks, dragged to choose a value; a touch on a track brings the thumb there. The
/// minimum is at the left or at the bottom.
class Slider : public RangeControl {
    Q_OBJECT
public:
    using ThumbFactory = std::function<std::unique_ptr<Button>()>;

    Slider()
        : Slider({.thumb = SLIDER_THUMB_VARIANT})
    {
    }

    Direction direction() const { return *_direction; }
    void setDirection(Direction direction) { change(_direction, direction); }

    /// How far the thumb stays from each end; a negative padding lets it overhang.
    void setMinimumPadding(qreal padding) { change(_minimumPadding, padding); }
    void setMaximumPadding(qreal padding) { change(_maximumPadding, padding); }
    void setShowThumb(bool show) { change(_showThumb, show); }

    // The parts are made when the slider is first measured, and keep what was set by then.
    void setThumbFactory(ThumbFactory factory) { _thumbFactory.set(std::move(factory)); }
    void setCustomMinimumTrackStyleName(const QString& name) { _minimumTrackStyleName.set(name); }
    void setCustomMaximumTrackStyleName(const QString& name) { _maximumTrackStyleName.set(name); }

protected:
    struct PartStyleNames {
        QString thumb;
        QString minimumTrack;
        QString maximumTrack;
    };

    explicit Slider(const PartStyleNames& names);

    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;
    void onTouch(const Touch& touch) override;

private:
    Button* addPart(std::unique_ptr<Button> part, const QString& styleName);
    void drag(DisplayObject& grabber, const Touch& touch);

    // These think of the slider as horizontal: x runs from the minimum to the maximum.
    QSizeF lengthwise(QSizeF size) const;
    QSizeF thumbSize() const;
    qreal travel() const;
    qreal thumbCenter() const;
    void placePart(Button& part, qreal start, qreal length);

    Button* _minimumTrack = nullptr;
    Button* _maximumTrack = nullptr;
    Button* _thumb = nullptr;
    QString _thumbStyleName;
    Styled<QString> _minimumTrackStyleName;
    Styled<QString> _maximumTrackStyleName;
    Styled<ThumbFactory> _thumbFactory{[] { return std::make_unique<Button>(); }};
    Styled<Direction> _direction{Direction::Horizontal};
    Styled<qreal> _minimumPadding;
    Styled<qreal> _maximumPadding;
    Styled<bool> _showThumb{true};
    QRectF _area;
    qreal _grip = 0; ///< How far from its centre the thumb is held.
};

} // namespace ui
