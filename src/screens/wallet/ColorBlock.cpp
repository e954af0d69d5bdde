/*
 * Lets the user choose a card colour from a swatch and a grid of tiles beneath it. The swatch
 * alone holds the value; the list's selection only marks the preset it came from. Tapping a preset
 * writes its colour to the swatch, tapping the palette tile toggles the swatch's palette, and
 * triggering the swatch itself clears the mark.
 */
#include "screens/wallet/ColorBlock.h"

#include "display/Stage.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/LayoutGroupItemRenderer.h"
#include "ui/controls/ListOf.h"
#include "ui/layouts/AnchorLayout.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

using Icons = TavolinMobileThemeIcons;

struct Tile {
    std::optional<QRgb> value; ///< None for the tile that opens the palette.
    const ui::Texture* texture;
};

// The order here is the order on screen, four to a row, so the palette tile ends the second row.
// The handler looks tiles up by list index, which must therefore match this order.
const QList<Tile> TILES{
    {0x1C1C1C, &Icons::colorOneTexture},   {0x000000, &Icons::colorTwoTexture},
    {0x0D0083, &Icons::colorThreeTexture}, {0xDD1000, &Icons::colorFourTexture},
    {0xA67C00, &Icons::colorFiveTexture},  {0x919191, &Icons::colorSixTexture},
    {0xFFFFFF, &Icons::colorSevenTexture}, {std::nullopt, &Icons::colorCustomTexture},
};

class TileRenderer : public ui::LayoutGroupItemRenderer {
public:
    TileRenderer()
        : LayoutGroupItemRenderer(std::make_shared<ui::AnchorLayout>())
        , _picture(add<display::Image>())
    {
        _picture->setLayoutData({.horizontalCenter = 0, .verticalCenter = 0});
        auto ground = std::make_unique<display::Quad>(60, 60);
        // The pointer is taken before the skin is moved away; setSelected needs it later to
        // recolour the ground.
        _ground = ground.get();
        setBackgroundSkin(std::move(ground));
    }

    void commitData(const Tile& tile) { _picture->setTexture(*tile.texture); }

    // The picture stays the same; selection shows only as grey behind it.
    void setSelected(bool selected) override
    {
        LayoutGroupItemRenderer::setSelected(selected);
        _ground->setColor(selected ? 0xA9A9A9 : 0xFFFFFF);
    }

private:
    display::Image* _picture;
    display::Quad* _ground;
};

std::unique_ptr<ui::List> makeTileList(QRgb value)
{
    auto list = std::make_unique<ui::ListOf<Tile>>(TILES);
    list->setItemRenderer([] { return std::make_unique<TileRenderer>(); }, &TileRenderer::commitData);
    list->setLayout(ui::TiledRowsLayout{.columnCount = 4});
    list->setExplicitWidth(display::stageWidth(0.6));
    list->setBackgroundSkin(nullptr);
    list->setScrollBarMode(ui::ScrollBarMode::None);
    // The whole number must match: 0x0D0083 selects index 2, while 0x0D0084 or a value with alpha
    // bits such as 0xFF0D0083 selects none. The palette tile has no value and so is never found.
    const auto preset = std::ranges::find(TILES, std::optional(value), &Tile::value);
    list->setSelectedIndex(preset == TILES.end() ? ui::NO_ITEM : static_cast<int>(preset - TILES.begin()));
    return list;
}

} // namespace

ColorBlock::ColorBlock(QRgb initialValue)
    : OptionalRow(u"Choose Color"_s, ui::VerticalAlign::Top)
{
    auto* column = add<ui::LayoutGroup>(VerticalLayoutBuilder().setGap(10).build());
    _colorPicker = column->add<ColorPicker>();
    _colorPicker->setValue(initialValue);
    _colorList = column->add(makeTileList(initialValue));
    connect(_colorPicker, &ColorPicker::triggered, this,
            [this] { _colorList->setSelectedIndex(ui::NO_ITEM); });
    // Connected after the list has its first selection, so setting up the form does not run the
    // handler.
    connect(_colorList, &ui::List::changed, this, &ColorBlock::color_changeHandler);
}

// NO_ITEM has to be caught first, because it is no valid index into TILES and because both places
// that clear the selection may lead back here.
void ColorBlock::color_changeHandler()
{
    const int index = _colorList->selectedIndex();
    if (index == ui::NO_ITEM)
        return;
    // This tests whether the tile has a value, not whether the value is zero, so black at index 1
    // still counts as a preset.
    if (const auto preset = TILES.at(index).value)
        return _colorPicker->setValue(*preset);
    _colorPicker->togglePalette();
    // The palette tile does not stay marked, since it stands for no colour of its own.
    _colorList->setSelectedIndex(ui::NO_ITEM);
}

} // namespace tavolin
