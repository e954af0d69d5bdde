#pragma once

#include "display/Quad.h"

namespace tavolin {

/// A swatch of one colour. A tap opens a palette over everything else, on which the finger picks another.
class ColorPicker : public display::DisplayObject {
    Q_OBJECT
public:
    ColorPicker();

    /// 0xRRGGBB. Setting it emits nothing.
    QRgb value() const { return _value; }
    void setValue(QRgb value);

    void togglePalette();

    /// The first place that lies wholly on the stage: near its top, else at a corner of the swatch.
    static QRectF autoPositionPalette(QSizeF palette, QPointF swatch, QSizeF stage);

signals:
    /// The swatch was tapped.
    void triggered();

    /// A sample of the palette has become the value.
    void changed();

private:
    std::unique_ptr<DisplayObject> makePalette();
    void closePicker();
    void onSquare(const display::Touch& touch);
    void onPalette(const display::Touch& touch);
    QRgb getColor(QPointF position) const;

    QRgb _value = 0xFFFFFF;
    QImage _pixels;
    display::Texture _texture;
    display::Quad* _square;
    QPointer<DisplayObject> _sprite; ///< The picture and its bar, while the palette is open.
    QPointer<display::Quad> _selectedColor;
};

} // namespace tavolin
