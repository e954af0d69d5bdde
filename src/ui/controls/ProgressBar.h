#pragma once

#include "ui/controls/RangeControl.h"

namespace ui {

/// Shows its value by filling its background, from the left or from the bottom.
class ProgressBar : public RangeControl {
    Q_OBJECT
public:
    explicit ProgressBar(Direction direction = Direction::Horizontal)
        : _direction(direction)
    {
    }

    Direction direction() const { return _direction; }

    DisplayObject* fillSkin() const { return *_fillSkin; }
    void setFillSkin(std::unique_ptr<DisplayObject> skin) { replaceSkin(_fillSkin, std::move(skin)); }

protected:
    void layoutContent(const QRectF& area) override;

private:
    Direction _direction;
    Styled<DisplayObject*> _fillSkin;
};

} // namespace ui
