#pragma once

#include "screens/wallet/OptionalRow.h"
#include "ui/controls/List.h"
#include "utils/ColorPicker.h"

namespace tavolin {

/// The colour of a card form: a swatch over seven preset tiles and one that opens the palette.
class ColorBlock : public OptionalRow {
    Q_OBJECT
public:
    explicit ColorBlock(QRgb initialValue);

    QRgb value() const { return _colorPicker->value(); }

private:
    void color_changeHandler();

    ColorPicker* _colorPicker;
    ui::List* _colorList;
};

} // namespace tavolin
