/*
 * Draws the small pictures that stand for a merchant, a bank or a card. Each function hands
 * paint() a callback that fills a background first and then puts the icon and any text on top.
 * Sizes are fixed pixels, except that cardArt fits its layout to the size it is given.
 */
#include "standin/art/Canvas.h"
#include "standin/art/Pictures.h"

using namespace Qt::StringLiterals;

namespace standin {

using namespace palette;

QImage merchantLogo(const Offer& offer)
{
    return paint({192, 192}, [&](Canvas& canvas) {
        const QColor color = brand(offer.id);
        // The remainder picks one of three looks: 0 is a coloured disc on cream, 1 a cream icon on
        // colour, 2 a coloured icon on cream. Id 4 leaves 1, so its cream icon lies on brand
        // colour 4.
        const bool light = offer.id % 3 == 2;
        const bool round = offer.id % 3 == 0;
        canvas.box({0, 0, 192, 192}, light || round ? CREAM : color, 36);
        if (round)
            canvas.disc({96, 96}, 76, color);
        canvas.icon({96, 96}, offer.icon, round ? 88 : 112, light ? color : CREAM);
    });
}

QImage bankMark(const Bank& bank)
{
    return paint({168, 120}, [&](Canvas& canvas) {
        canvas.box({0, 0, 168, 120}, CREAM, 16);
        canvas.icon({84, 42}, bank.icon, 64, bank.color);
        // Cuts off the last five characters without looking at them, so the name must have at
        // least five.
        canvas.text({0, 72, 168, 38}, bank.name.chopped(u" Bank"_s.size()), 26, INK);
    });
}

QImage cardArt(const Product& product, const Bank* bank, QSize size)
{
    return paint(size, [&](Canvas& canvas) {
        const double width = size.width();
        const double height = size.height();
        const QColor color = product.artColor;
        canvas.box(
            QRectF({}, size),
            gradient({}, mix(color, INK, 0.15F), {width, height}, mix(color, bank ? INK : PLUM, 0.7F)));
        // The faint discs share a centre near the lower right corner, so they add up and get
        // brighter towards it.
        for (const double radius : {150, 240, 330})
            canvas.disc({width - 110, height + 20}, radius, QColor(255, 255, 255, 16));

        const bool isRow = width > 3 * height; // Too low for the texts to pass above and below the chip.
        // The chip ends at x = 148, so in a row the texts start at 190, to its right. A card of
        // 600 × 180 is a row, as 600 > 540.
        const QRectF content = QRectF({}, size).adjusted(isRow ? 190 : 48, 34, -44, -34);
        canvas.text(content, bank ? bank->name : u"Member"_s, 32, CREAM, Qt::AlignTop, QFont::Medium);
        canvas.text(content, product.name, 54, Qt::white, Qt::AlignBottom);
        canvas.icon({width - 84, 70}, bank ? bank->icon : u"loyalty"_s, 72, CREAM);

        // The chip is 76 high, so 38 above the middle centres it.
        canvas.at({48, height / 2 - 38}, 1, [&] {
            const QColor groove = mix(GOLD, INK, 0.35F);
            canvas.box({0, 0, 100, 76}, GOLD, 14);
            for (const double y : {26, 50})
                canvas.line({1, y}, {99, y}, 2, groove);
            // The smaller gold box on top leaves a groove 2 wide all around.
            canvas.box({33, 13, 34, 50}, groove, 9);
            canvas.box({35, 15, 30, 46}, GOLD, 7);
        });
    });
}

} // namespace standin
