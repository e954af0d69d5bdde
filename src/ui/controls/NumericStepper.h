#pragma once

#include "display/TweenEngine.h"
#include "ui/controls/Button.h"
#include "ui/controls/RangeControl.h"
#include "ui/controls/TextInput.h"

namespace ui {

/// A number between a button that lowers it by a step and one that raises it. A held button repeats.
class NumericStepper : public RangeControl {
    Q_OBJECT
public:
    explicit NumericStepper(const Range& range = {.maximum = 100, .step = 1});

    void setDecrementButtonLabel(const QString& label) { change(_decrementLabel, label); }
    void setIncrementButtonLabel(const QString& label) { change(_incrementLabel, label); }

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    Button* addButton(const QString& styleName, int steps);
    void stepBy(int steps);
    void repeatAfter(display::Seconds delay, int steps);
    qreal buttonWidth() const;

    Button* _decrement;
    TextInput* _input;
    Button* _increment;
    Styled<QString> _decrementLabel;
    Styled<QString> _incrementLabel;
    display::TweenHandle _repeat;
    bool _repeated = false;
};

} // namespace ui
