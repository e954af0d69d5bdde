/*
 * Fills a list row and lays it out by hand. commitData() puts an item's values into parts that the
 * constructor made once, then invalidates the layout, since new texts can have new sizes.
 * measureContent() derives the row's natural size from the stage's width, and layoutContent()
 * centres that width in its area and splits it into a picture column and a text column. Both
 * columns find their top through columnTop().
 */
#include "renderers/CategoryOfferRenderer.h"

#include "data/Constants.h"
#include "display/Stage.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"
#include "utils/Decimal.h"

using display::stageWidth;

namespace tavolin {

namespace {

constexpr qreal COLUMN_GAP = 10;
constexpr qreal LINE_GAP = 2;

// Fractions of the stage's width.
constexpr qreal ICON_SIDE = 0.17;
constexpr qreal TEXT_WIDTH = 0.7;
constexpr qreal SEPARATOR_WIDTH = 0.735;
constexpr qreal STAR_SIDE = 0.08;

qreal iconSide()
{
    return std::round(stageWidth(ICON_SIDE));
}

qreal heightOf(display::TextField* text, qreal width)
{
    return text->preferredSize(width).height();
}

QString distanceText(std::optional<double> distance)
{
    // NaN is not less than zero, so it takes isfinite() to catch it.
    if (!distance || *distance < 0 || !std::isfinite(*distance))
        return {};
    return shortestDecimal(*distance) + u' ' + Constants::settingsDistanceUnit;
}

} // namespace

CategoryOfferRenderer::CategoryOfferRenderer()
    : _columnAlign(Constants::isLounge ? ui::VerticalAlign::Middle : ui::VerticalAlign::Top)
    , _icon(attach(std::make_unique<ui::ImageLoader>()))
    , _distance(addText({.size = 14, .horizontalAlign = ui::HorizontalAlign::Center}))
    , _name(addText({.size = 18, .bold = true}))
    , _title(addText({.size = 16}))
    , _separator(attach(std::make_unique<display::Quad>(1, 1, 0x666666)))
    , _bank(addText({.size = 16, .bold = true}))
    , _star(attach(std::make_unique<display::Image>(TavolinMobileThemeIcons::starRateTexture)))
{
    setBackgroundSkin(nullptr);
    _icon->setTextureCache(&Constants::cache);
    _icon->setLoadingTexture(TavolinMobileThemeIcons::loadingTexture);
    _bank->setWordWrap(true);
}

display::TextField* CategoryOfferRenderer::addText(const ui::TextFormat& format)
{
    auto* text = attach(std::make_unique<display::TextField>());
    text->setFormat(whiteText(format));
    return text;
}

void CategoryOfferRenderer::commitData(const CategoryListItem& item)
{
    _icon->setSource(item.icon);
    _distance->setText(distanceText(item.distance));
    _name->setText(item.text);
    _title->setText(item.offertitle);
    _separator->setVisible(!item.bank.isEmpty());
    _bank->setText(item.bank);
    _star->setVisible(item.featured);
    invalidateLayout();
}

// The picture over a distance is taller than the texts beside it.
QSizeF CategoryOfferRenderer::measureContent(ui::Length /*width*/)
{
    return {iconSide() + COLUMN_GAP + stageWidth(SEPARATOR_WIDTH),
            iconSide() + LINE_GAP + _distance->preferredSize().height()};
}

void CategoryOfferRenderer::layoutContent(const QRectF& area)
{
    // On a stage 400 wide the content is 68 + 10 + 294 = 372, so an area of 380 gets an inset of 4
    // on either side.
    const qreal inset = std::round((area.width() - measureContent({}).width()) / 2);
    const QRectF content = area.adjusted(inset, 0, -inset, 0);
    // A distance with many decimals first spreads into the gaps, and then takes room from the texts.
    const qreal pictureWidth = std::max(iconSide(), _distance->preferredSize().width() - COLUMN_GAP);
    // With a picture of 68, a distance 74 wide leaves the column at 68, while one 90 wide widens
    // it to 80 and takes 12 from the texts.
    layoutPicture({content.topLeft(), QSizeF(pictureWidth, content.height())});

    const qreal starSide = stageWidth(STAR_SIDE);
    // The star comes before the texts because layoutTexts() reads its x to end the name short of
    // it. It is placed even when hidden, so the name has the same room either way.
    _star->place({width() - starSide, 0, starSide, starSide});
    layoutTexts(content.adjusted(pictureWidth + COLUMN_GAP, 0, 0, 0));
}

void CategoryOfferRenderer::layoutPicture(const QRectF& column)
{
    const qreal side = iconSide();
    const qreal top = columnTop(column, side);
    _icon->place({std::round(column.center().x() - side / 2), top, side, side});
    // The text box reaches half a gap past the column on either side, which makes up the
    // COLUMN_GAP that layoutContent() subtracted from the distance's width.
    _distance->place({column.left() - COLUMN_GAP / 2, top + side + LINE_GAP, column.width() + COLUMN_GAP,
                      _distance->preferredSize().height()});
}

void CategoryOfferRenderer::layoutTexts(const QRectF& column)
{
    const qreal left = column.left();
    // The separator is 0.035 of the stage longer than the texts: on a stage 400 wide, a column of
    // 294 leaves them 280.
    const qreal textWidth = column.width() - stageWidth(SEPARATOR_WIDTH - TEXT_WIDTH);
    const qreal nameHeight = heightOf(_name, textWidth);
    const qreal titleHeight = heightOf(_title, textWidth);

    // Only the name and the title count as the block to align. With middle alignment, the
    // separator and the bank hang below that centred pair.
    qreal top = columnTop(column, nameHeight + LINE_GAP + titleHeight);
    _name->place({left, top, std::min(textWidth, _star->x() - left), nameHeight});
    top += nameHeight + LINE_GAP;
    _title->place({left, top, textWidth, titleHeight});
    top += titleHeight + LINE_GAP;
    _separator->place({left, top, column.width(), 1});
    top += 1 + LINE_GAP;
    _bank->place({left, top, textWidth, height() - top}); // A second line reaches into the padding.
}

qreal CategoryOfferRenderer::columnTop(const QRectF& column, qreal height) const
{
    return column.top() + std::round(alignedOffset(_columnAlign, column.height() - height));
}

} // namespace tavolin
