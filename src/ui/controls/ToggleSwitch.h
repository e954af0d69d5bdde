#pragma once

#include "display/TweenEngine.h"
#include "ui/controls/ToggleButton.h"

namespace ui {

/// A thumb that a tap or a drag slides between off and on. The on track lies before it, the off track after
/// it.
class ToggleSwitch : public Control {
    Q_OBJECT
public:
    ToggleSwitch();

    /// Setting it moves the thumb at once.
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    /// How long the thumb slides after a touch.
    void setToggleDuration(display::Seconds duration) { _toggleDuration.set(duration); }

    ToggleButton* thumb() const { return _thumb; }

signals:
    void changed();

protected:
    QSizeF measure(Length width) override;
    void layoutContent(const QRectF& area) override;
    State deriveState() const override;
    void onTouch(const Touch& touch) override;

private:
    struct Grip {
        qreal x;
        qreal progress;
        bool dragged = false;
    };

    qreal trackLength() const;
    qreal travel() const;
    void drag(qreal x);
    void slideTo(bool selected);
    void select(bool selected);
    void setProgress(qreal progress);

    Button* _offTrack;
    Button* _onTrack;
    ToggleButton* _thumb;
    Styled<display::Seconds> _toggleDuration{display::Seconds(0.15)};
    display::TweenHandle _slide;
    Grip _grip{};
    qreal _progress = 0; ///< Of the thumb, from off (0) to on (1).
    bool _selected = false;
};

} // namespace ui
