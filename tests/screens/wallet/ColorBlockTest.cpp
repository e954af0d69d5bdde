/*
 * Checks how a card colour is chosen, from the preset tiles or from the palette that pops up. The
 * block, its tiles and its swatch are different views of one value: a tap on a tile or a sample
 * from the palette changes what block->value() returns, and the tile selection follows. The
 * placing of the palette is a plain calculation and is tested without a stage.
 */
#include "screens/wallet/ColorBlock.h"
#include "support/ThemedTest.h"
#include "ui/layouts/AnchorLayout.h"
#include "ui/popups/PopUpManager.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

class CardColor : public test::ThemedTest {
protected:
    CardColor()
    {
        auto* screen = stage.add(std::make_unique<ui::LayoutGroup>(std::make_shared<ui::AnchorLayout>()));
        block = screen->add<ColorBlock>(0x0D0083);
        block->setLayoutData({.bottom = 0});
        tiles = user.settle().top<ui::List>();
        swatch = user.top<ColorPicker>();
    }

    void tapTile(int column, int row)
    {
        // Four square tiles fill the width, and the added half aims at a tile's centre. At a width
        // of 360, column 3 in row 1 is hit at (315, 135).
        user.tap(tiles->mapToScene(QPointF(column + 0.5, row + 0.5) * tiles->width() / 4));
    }

    static bool isOpen() { return !ui::PopUpManager::popUps().empty(); }
    static QPointF onPalette(QPointF point) { return ui::PopUpManager::popUps().back()->mapToScene(point); }

    const QImage palette{u":/palette.png"_s};
    ColorBlock* block;
    ui::List* tiles;
    ColorPicker* swatch;
};

TEST_F(CardColor, TilesChoosePresetsAndTheLastOpensThePalette)
{
    EXPECT_EQ(tiles->selectedIndex(), 2);
    tapTile(0, 1);
    EXPECT_EQ(block->value(), 0xA67C00U);

    tapTile(3, 1);
    ASSERT_TRUE(isOpen());
    user.tap(onPalette({10, palette.height() + 5.0}));
    EXPECT_TRUE(isOpen()) << "The bar neither samples nor closes";
    // A second tap on the swatch closes the palette without taking a colour. The value stays, but
    // no tile is selected, since the last one tapped stands for the palette and not for a preset.
    user.tap(swatch);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(block->value(), 0xA67C00U);
    EXPECT_EQ(tiles->selectedIndex(), ui::NO_ITEM);
}

TEST_F(CardColor, FingerSamplesUntilItLifts)
{
    const QSignalSpy samples(swatch, &ColorPicker::changed);
    user.tap(swatch).press(onPalette({20, 100}));
    // QImage::pixel includes the alpha byte, which a card colour does not have, so it is masked
    // off.
    EXPECT_EQ(block->value(), palette.pixel(20, 100) & RGB_MASK);
    user.moveTo(onPalette({150, 120})).release().settle();
    EXPECT_EQ(block->value(), palette.pixel(150, 120) & RGB_MASK);
    EXPECT_GE(samples.count(), 3);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(tiles->selectedIndex(), ui::NO_ITEM);

    // A finger that slides off the image, here 5 to the left of it, yields black.
    user.tap(swatch).press(onPalette({20, 100})).moveTo(onPalette({-5, 100})).release();
    EXPECT_EQ(block->value(), 0x000000U);

    user.settle().tap(swatch);
    // The palette belongs to the pop-ups and not to the block's own children, so disposing of the
    // block has to close it as well.
    block->dispose();
    EXPECT_TRUE(user.eventually([] { return !isOpen(); }));
}

TEST(Palette, TakesTheFirstPlaceThatFits)
{
    // Each row gives stage size, swatch position and expected corner for a palette of 300 by 264.
    // In the second it goes to the left, 400 - 300 - 10 = 90; in the third it is also moved up to
    // 300 - 264 - 10 = 26. With the swatch at 100 the left is too narrow, so it goes to the right
    // at 130. The last stage is smaller than the palette, which then runs off the top.
    const std::vector<std::tuple<QSizeF, QPointF, QPointF>> cases{
        {{800, 600}, {0, 0}, {250, 50}},       {{800, 300}, {400, 10}, {90, 10}},
        {{800, 300}, {400, 270}, {90, 26}},    {{800, 300}, {100, 10}, {130, 10}},
        {{200, 200}, {100, 100}, {130, -144}},
    };
    for (const auto& [stage, swatch, corner] : cases)
        EXPECT_EQ(ColorPicker::autoPositionPalette({300, 264}, swatch, stage).topLeft(), corner);
}

} // namespace
