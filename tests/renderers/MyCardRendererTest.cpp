/*
 * Checks the face of a card in a list row: its background colours, text colour, label, icon and
 * accessory. Both tests commit one card after another to the same row, as a recycling list does,
 * so anything left from the card before would show up.
 */
#include "display/Quad.h"
#include "renderers/MyCardRenderer.h"
#include "support/ThemedTest.h"

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

using CardFace = test::ThemedTest;

TEST_F(CardFace, PresetsFadeAndTheTextStandsOut)
{
    // The first two are the same colour, as 14487552 is 0xDD1000, once as a number and once as
    // text. 0x123456 is no preset, so top and bottom are equal. The number 0 is a preset and
    // fades, whereas the unreadable "red" gives plain black.
    const std::vector<std::tuple<QJsonValue, QRgb, QRgb, QRgb>> cases{
        {14487552, 0xDD1000, 0x6E0700, 0xFFFFFF}, {u"14487552"_s, 0xDD1000, 0x6E0700, 0xFFFFFF},
        {0xA67C00, 0xA67C00, 0xFFBF00, 0xFFFFFF}, {0x919191, 0x919191, 0xC7C7C7, 0x333333},
        {0x123456, 0x123456, 0x123456, 0xFFFFFF}, {0, 0x000000, 0x262626, 0xFFFFFF},
        {u"red"_s, 0x000000, 0x000000, 0xFFFFFF},
    };
    MyCardRenderer row;
    for (const auto& [color, top, bottom, text] : cases) {
        row.commitData(MyCardListItem::of(MyCardRecord::read(QJsonObject{{u"color"_s, color}})));
        const display::Quad::Corners expected{top, top, bottom, bottom};
        EXPECT_EQ(qobject_cast<display::Quad*>(row.backgroundSkin())->colors(), expected) << top;
        EXPECT_EQ(row.currentTextFormat().color, text) << top;
    }
}

TEST_F(CardFace, RecycledRowKeepsNothingOfTheCardBefore)
{
    MyCardRecord card{.bankName = u"Dune Bank"_s, .cardName = u"Gold"_s, .cardProvider = u"VI"_s};
    MyCardRenderer row;
    row.commitData(MyCardListItem::of(card));
    EXPECT_EQ(row.label(), u"Dune Bank\nGold\nExp: - / -   "_s);
    EXPECT_TRUE(row.icon() && row.accessory());

    card.cardThumbFile = u"http://127.0.0.1:1/art.png"_s;
    row.commitData(MyCardListItem::of(card));
    // Only the kind of background matters here, so no picture has to load.
    EXPECT_TRUE(qobject_cast<ui::ImageLoader*>(row.backgroundSkin()));
    EXPECT_FALSE(row.icon() || row.accessory());

    // The artwork, bank and expiry line must all disappear again.
    row.commitData(MyCardListItem::of({.cardName = u"Club"_s}));
    EXPECT_EQ(row.label(), u"Club"_s);
    EXPECT_TRUE(qobject_cast<display::Quad*>(row.backgroundSkin()) && !row.icon() && row.accessory());

    row.commitData(MyCardListItem::of({.cardProvider = u"XX"_s}));
    EXPECT_TRUE(row.icon() && !row.accessory());
}

} // namespace
