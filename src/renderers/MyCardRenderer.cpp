/*
 * Turns a saved card into a row in one of two ways. commitData() calls showArt() when the card has
 * a picture file and showFace() when it has none, and then sets the label. As one renderer can
 * show different cards in turn, both paths set or clear the background, the icon and the accessory
 * that the other may have left.
 */
#include "renderers/MyCardRenderer.h"

#include "display/Quad.h"
#include "display/Stage.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "utils/ContentArt.h"

#include <QHash>

using namespace Qt::StringLiterals;
using display::stageWidth;

namespace tavolin {

namespace {

/// The bottom edge of each preset colour. Every other colour is painted flat.
const QHash<QRgb, QRgb> GRADIENTS{
    {0x1C1C1C, 0x303030}, {0x000000, 0x262626}, {0x0D0083, 0x070042}, {0xDD1000, 0x6E0700},
    {0xA67C00, 0xFFBF00}, {0x919191, 0xC7C7C7}, {0xFFFFFF, 0xCFCFCF},
};

ui::ItemRenderer::LoaderFactory loaderOfWidth(qreal width)
{
    // The width is captured by value, as the factory outlives this call.
    return [width] {
        auto loader = std::make_unique<ui::ImageLoader>();
        loader->setExplicitWidth(width);
        return loader;
    };
}

QString labelOf(const MyCardListItem& item)
{
    if (item.card.bankName.isEmpty())
        return item.card.cardName;
    // The three-argument arg() fills all places in one pass, so a "%2" within a bank's name stays
    // as it is.
    return u"%1\n%2\nExp: %3   "_s.arg(item.card.bankName, item.card.cardName, item.expiry);
}

} // namespace

MyCardRenderer::MyCardRenderer()
{
    setExplicitSize(stageWidth(0.9), stageWidth() / 3.68);
    setBackgroundSkin(nullptr);
    setGap(12);
    setMinAccessoryGap(4);
    setIconLoaderFactory(loaderOfWidth(stageWidth(0.13)));
    setAccessoryLoaderFactory(loaderOfWidth(stageWidth(0.15)));
}

template <typename Skin, typename... Arguments>
Skin& MyCardRenderer::skin(Arguments... arguments)
{
    // The arguments count only when a new skin is built. A reused one keeps its state, so the
    // callers set its colours or source each time.
    if (!qobject_cast<Skin*>(backgroundSkin()))
        setBackgroundSkin(std::make_unique<Skin>(arguments...));
    return static_cast<Skin&>(*backgroundSkin());
}

void MyCardRenderer::commitData(const MyCardListItem& item)
{
    if (item.card.cardThumbFile.isEmpty())
        showFace(item);
    else
        showArt(item.card.cardThumbFile);
    // Over card art the name is not drawn, but still says which card the row is.
    setHasLabel(item.card.cardThumbFile.isEmpty());
    setLabel(item.card.cardThumbFile.isEmpty() ? labelOf(item) : item.card.cardName);
}

void MyCardRenderer::showArt(const QString& address)
{
    auto& art = skin<ui::ImageLoader>();
    art.setScaleMode(ui::ImageLoader::ScaleMode::Fill);
    art.setLoadingTexture(contentTexture(u"cards/loading-card"_s));
    art.setSource(address);
    setIconSource({});
    setAccessorySource({});
}

void MyCardRenderer::showFace(const MyCardListItem& item)
{
    // A card with no colour becomes flat black, while one whose colour is 0x000000 runs down to
    // 0x262626.
    const QRgb top = item.card.color.value_or(0) & RGB_MASK;
    const QRgb bottom = item.card.color ? GRADIENTS.value(top, top) : top;
    skin<display::Quad>(1, 1).setColors({top, top, bottom, bottom});
    setTextFormat(
        {.font = BaseTavolinMobileTheme::FONT_NAME_CC, .size = 14, .color = getFontColor(top), .leading = 4});
    setIconSource(item.isSpecial() ? ui::Texture() : contentTexture(u"cards/credit-card-security-icon"_s));
    setAccessorySource(item.isSpecial() ? mapPinTexture()
                                        : networkLogo(item.card.cardProvider).value_or(ui::Texture()));
}

QRgb MyCardRenderer::getFontColor(QRgb cardColor)
{
    // The weights add up to 1, so darkness runs from 0 for white to 1 for black. 0x919191 gives
    // about 0.43 and dark text, 0xA67C00 about 0.52 and white text.
    const double darkness =
        1 - (0.299 * qRed(cardColor) + 0.587 * qGreen(cardColor) + 0.114 * qBlue(cardColor)) / 255;
    return darkness < 0.5 ? 0x333333 : 0xFFFFFF;
}

} // namespace tavolin
