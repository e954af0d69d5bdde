#pragma once

#include "ui/controls/Control.h"

namespace ui {

/// The base of controls that show a number within a range. A value outside the range is clamped.
class RangeControl : public Control {
    Q_OBJECT
public:
    struct Range {
        qreal minimum = 0;
        qreal maximum = 1;
        qreal step = 0; ///< Values lie whole steps from the minimum, or at the maximum; 0 allows any.

        bool operator==(const Range&) const = default;
    };

    const Range& range() const { return _range; }
    void setRange(Range range);

    qreal value() const { return _value; }
    void setValue(qreal value);

signals:
    void changed();

protected:
    /// How far along the range the value lies, from 0 to 1.
    qreal ratio() const;

private:
    Range _range;
    qreal _value = 0;
};

} // namespace ui
