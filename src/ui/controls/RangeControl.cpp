/*
 * Keeps the value within its range and on its steps, and emits changed only when it really
 * differs.
 */
#include "ui/controls/RangeControl.h"

namespace ui {

void RangeControl::setRange(Range range)
{
    range.maximum = std::max(range.minimum, range.maximum);
    change(_range, range);
    // The stored value may not fit the new range or step.
    setValue(_value);
}

void RangeControl::setValue(qreal value)
{
    if (std::isnan(value))
        return;
    const auto [minimum, maximum, step] = _range;
    // The maximum is exempt from snapping: from 0 to 10 in steps of 4, 9 becomes 8 but 10 stays.
    if (step > 0 && value < maximum)
        value = minimum + step * std::round((value - minimum) / step);
    // Rounding can overshoot: from 0 to 11 in steps of 4, 10.5 gives 12, cut to 11.
    value = std::clamp(value, minimum, maximum);
    if (value == _value)
        return;
    change(_value, value);
    emit changed();
}

qreal RangeControl::ratio() const
{
    const qreal span = _range.maximum - _range.minimum;
    return span > 0 ? (_value - _range.minimum) / span : 0;
}

} // namespace ui
