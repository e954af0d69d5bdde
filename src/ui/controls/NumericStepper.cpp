/*
 * Turns taps and holds on two buttons into steps of the value, and shows the value as text. A
 * press schedules a repeat, a change of the button's state cancels it, and a tap steps once unless
 * a repeat has already done so. Steps go through `setValue`, and `commit` writes the formatted
 * value to the input.
 */
#include "ui/controls/NumericStepper.h"

#include "ui/style/Variants.h"

#include <QFontMetricsF>

namespace ui {

namespace {

constexpr display::Seconds FIRST_REPEAT{0.5};
constexpr display::Seconds NEXT_REPEAT{0.1};
constexpr qreal TEXT_MARGIN = 4;

/// With too few digits for the error of adding up fractional steps to show.
QString format(qreal value)
{
    // Three steps of 0.1 add up to 0.30000000000000004, which is rounded to 9 decimals and shown
    // as 0.3. Adding 0.0 turns a negative zero into plain 0.
    return QString::number(std::round(value * 1e9) / 1e9 + 0.0, 'g', 12);
}

} // namespace

NumericStepper::NumericStepper(const Range& range)
    : _decrement(addButton(NUMERIC_STEPPER_DECREMENT_BUTTON_VARIANT, -1))
    , _input(attach(std::make_unique<TextInput>()))
    , _increment(addButton(NUMERIC_STEPPER_INCREMENT_BUTTON_VARIANT, 1))
{
    _input->addStyleName(NUMERIC_STEPPER_TEXT_INPUT_VARIANT);
    setRange(range);
}

// Runs from the member initializers, before `_repeat` and `_repeated` are constructed, so only the
// lambdas, which run later, may touch them.
Button* NumericStepper::addButton(const QString& styleName, int steps)
{
    auto* button = attach(std::make_unique<Button>());
    button->addStyleName(styleName);
    connect(button, &Button::stateChanged, this, [this, steps](State state) {
        _repeat.cancel();
        if (!isDown(state))
            return;
        _repeated = false;
        repeatAfter(FIRST_REPEAT, steps);
    });
    connect(button, &Button::triggered, this, [this, steps] {
        if (!_repeated)
            stepBy(steps);
    });
    return button;
}

void NumericStepper::stepBy(int steps)
{
    setValue(value() + steps * (range().step > 0 ? range().step : 1));
}

void NumericStepper::repeatAfter(display::Seconds delay, int steps)
{
    _repeat = display::delayCall(this, delay, [this, steps] {
        _repeated = true;
        // Scheduled before the step, so that if the step changes the button's state, the cancel
        // there stops this call too.
        repeatAfter(NEXT_REPEAT, steps);
        stepBy(steps);
    });
}

void NumericStepper::commit()
{
    _decrement->setLabel(*_decrementLabel);
    _increment->setLabel(*_incrementLabel);
    _input->setText(format(value()));
}

qreal NumericStepper::buttonWidth() const
{
    return std::max(_decrement->preferredSize().width(), _increment->preferredSize().width());
}

// Wide enough for the longest numbers, so that the buttons stand still under the finger.
QSizeF NumericStepper::measureContent(Length)
{
    QSizeF input = _input->preferredSize();
    const QFontMetricsF metrics(_input->currentTextFormat().toFont());
    const auto [minimum, maximum, step] = range();
    // The end values are not always the longest: from 0 to 10 by 0.25, 9.75 takes more characters
    // than 10.
    for (const qreal number : {minimum, minimum + step, maximum - step, maximum})
        input.setWidth(std::max(input.width(), metrics.horizontalAdvance(format(number)) + 2 * TEXT_MARGIN));
    return {input.width() + 2 * buttonWidth(),
            std::max(input.height(), _increment->preferredSize().height())};
}

void NumericStepper::layoutContent(const QRectF& area)
{
    const qreal side = buttonWidth();
    _decrement->place({area.left(), area.top(), side, area.height()});
    _input->place(area.adjusted(side, 0, -side, 0));
    _increment->place({area.right() - side, area.top(), side, area.height()});
}

} // namespace ui
