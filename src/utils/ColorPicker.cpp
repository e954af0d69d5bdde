/*
 * Shows a colour swatch and, on a tap, a pop-up with a palette picture and a bar of the selected
 * colour. A touch on the picture is turned into a pixel of the image kept in memory, and that
 * pixel's colour goes through setValue() to both the swatch and the bar. The pop-up is open
 * exactly while _sprite is set, which is what togglePalette() and closePicker() go by.
 */
#include "utils/ColorPicker.h"

#include "display/Image.h"
#include "ui/controls/LayoutGroup.h"
#include "ui/layouts/VerticalLayout.h"
#include "ui/popups/PopUpManager.h"

#include <array>

using namespace Qt::StringLiterals;
using display::Touch;

namespace tavolin {

constexpr qreal SWATCH_SIDE = 25;

ColorPicker::ColorPicker()
    : _pixels(u":/palette.png"_s)
    , _texture(_pixels)
    , _square(attach(std::make_unique<display::Quad>(SWATCH_SIDE, SWATCH_SIDE, _value)))
{
    _square->setTouchable(true);
    connect(_square, &DisplayObject::touched, this, &ColorPicker::onSquare);
}

void ColorPicker::setValue(QRgb value)
{
    _value = value;
    _square->setColor(value);
    if (_selectedColor)
        _selectedColor->setColor(value);
}

void ColorPicker::togglePalette()
{
    if (_sprite)
        return closePicker();
    // The swatch's place is taken once, on opening; the size of the stage comes in with each call.
    const auto placement = [swatch = mapToScene({})](DisplayObject& palette, QSizeF stage) {
        return autoPositionPalette(palette.preferredSize(), swatch, stage);
    };
    _sprite = ui::PopUpManager::addPopUp(this, makePalette(),
                                         {.backdrop = ui::PopUpManager::Backdrop::Clear,
                                          .placement = placement,
                                          .onDismiss = [this] { closePicker(); }});
}

// On a stage of 400 x 300, a palette of 100 x 260 placed at y 50 would end at 310. With the swatch
// at (300, 30) the next try is (190, 30), which ends at 290 and is taken.
QRectF ColorPicker::autoPositionPalette(QSizeF palette, QPointF swatch, QSizeF stage)
{
    const qreal left = swatch.x() - 10 - palette.width();
    const qreal right = swatch.x() + 30;
    const qreal hanging = swatch.y();
    const qreal standing = swatch.y() + 20 - palette.height();
    const auto corners = std::to_array<QPointF>({
        {(stage.width() - palette.width()) / 2, 50},
        {left, hanging},
        {left, standing},
        {right, hanging},
        {right, standing},
    });
    const auto fits = [&](QPointF corner) { return QRectF({}, stage).contains(QRectF(corner, palette)); };
    // The search leaves out the last corner, so its "not found" result is that corner. It is used
    // unchecked when no other fits, and the iterator can be dereferenced in either case.
    return {*std::find_if(corners.begin(), corners.end() - 1, fits), palette};
}

std::unique_ptr<display::DisplayObject> ColorPicker::makePalette()
{
    auto group = std::make_unique<ui::LayoutGroup>(std::make_shared<ui::VerticalLayout>());
    auto* picture = group->add<display::Image>(_texture);
    picture->setTouchable(true);
    connect(picture, &DisplayObject::touched, this, &ColorPicker::onPalette);
    _selectedColor = group->add<display::Quad>(_pixels.width(), 0.1 * _pixels.height(), _value);
    return group;
}

void ColorPicker::closePicker()
{
    // The pointer is cleared before the disposal, so a call that comes in meanwhile finds nothing
    // left to close.
    if (_sprite)
        std::exchange(_sprite, nullptr)->dispose();
}

void ColorPicker::onSquare(const Touch& touch)
{
    if (touch.phase != Touch::Phase::Ended || !_square->contains(touch.position))
        return;
    togglePalette();
    emit triggered();
}

void ColorPicker::onPalette(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Cancelled)
        return;
    // Every phase but a cancelled one takes a sample, so changed() can come many times before the
    // lifted finger closes the palette.
    setValue(getColor(touch.position));
    emit changed();
    if (touch.phase == Touch::Phase::Ended)
        closePicker();
}

QRgb ColorPicker::getColor(QPointF position) const
{
    const QPoint pixel(static_cast<int>(position.x()), static_cast<int>(position.y()));
    // The mask drops the alpha byte, which keeps the value in the form 0xRRGGBB. A point outside
    // the picture gives black.
    return _pixels.valid(pixel) ? _pixels.pixel(pixel) & RGB_MASK : 0x000000;
}

} // namespace tavolin
