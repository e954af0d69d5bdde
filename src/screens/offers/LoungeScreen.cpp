/*
 * Loads one lounge by the id in `Constants` and lays it out as sections: pictures, title,
 * facilities, then location and terms. `initialize` starts the request, and the sections are added
 * only when `onLoaderComplete` has parsed the reply. Facilities are drawn as a grid of tiles,
 * whose icons are looked up by code.
 */
#include "screens/offers/LoungeScreen.h"

#include "controls/Gallery.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "display/Stage.h"
#include "screens/offers/DetailParts.h"
#include "screens/offers/DetailTexts.h"
#include "theme/AppTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

using Icons = TavolinMobileThemeIcons;

/// Empty for a code that is not known.
ui::Texture facilityIcon(const QString& code)
{
    // Built once, on the first call. It holds the addresses of the textures and not copies, so a
    // texture that is assigned later is still found by the next lookup.
    static const QHash<QString, const ui::Texture*> icons{
        {u"Fltinfo"_s, &Icons::loungeFltinfoTexture}, {u"Conf"_s, &Icons::loungeConfTexture},
        {u"Tv"_s, &Icons::loungeTvTexture},           {u"Fax"_s, &Icons::loungeFaxTexture},
        {u"Disable"_s, &Icons::loungeDisableTexture}, {u"Shower"_s, &Icons::loungeShowerTexture},
        {u"Aircon"_s, &Icons::loungeAirconTexture},   {u"Alcohol"_s, &Icons::loungeAlcoholTexture},
        {u"Tel"_s, &Icons::loungeTelTexture},         {u"Wifi"_s, &Icons::loungeWifiTexture},
        {u"Refresh"_s, &Icons::loungeRefreshTexture}, {u"Cnn"_s, &Icons::loungeCnnTexture},
        {u"Newsmag"_s, &Icons::loungeNewsmagTexture}, {u"Internt"_s, &Icons::loungeInterntTexture},
    };
    // `value` gives a null pointer for a code that is not in the table, which becomes an empty
    // texture below, and the tile shows its name alone.
    const ui::Texture* icon = icons.value(code);
    return icon ? *icon : ui::Texture();
}

std::unique_ptr<ui::ItemRenderer> facilityTile()
{
    auto tile = std::make_unique<ui::ItemRenderer>();
    // Tiles only inform, so they take no taps.
    tile->setTouchable(false);
    tile->setBackgroundSkin(nullptr);
    tile->setIconPosition(ui::Side::Top);
    tile->setGap(2);
    tile->setHorizontalAlign(ui::HorizontalAlign::Center);
    tile->setVerticalAlign(ui::VerticalAlign::Top);
    tile->setTextFormat(whiteText({.size = 10, .horizontalAlign = ui::HorizontalAlign::Center}));
    tile->setWordWrap(true);
    return tile;
}

// Sets both the label and the icon every time, even to an empty texture, so a tile that is given
// another facility keeps nothing of the one before.
void showFacility(ui::ItemRenderer& tile, const LoungeFacility& facility)
{
    tile.setLabel(facility.name);
    tile.setIconSource(facilityIcon(facility.code));
}

} // namespace

void LoungeScreen::initialize()
{
    DetailScreen::initialize();
    // Keeps 35 characters in place of the default 25: a title of 40 becomes its first 35 and three
    // dots. The header's smaller text leaves room for that.
    setTitle(shortenedTitle(Constants::screenTitle, 35));
    Analytics::sendHit(u"Lounge ID %1"_s.arg(Constants::loungeId));
    load(u"/lounge/%1/"_s.arg(Constants::loungeId));
}

std::unique_ptr<ui::Header> LoungeScreen::customHeaderFactory()
{
    return makeDetailHeader(backButton(), whiteText({.size = 12}));
}

void LoungeScreen::onLoaderComplete(const QByteArray& body)
{
    // Comes before the parsing, so the animation ends even when the body cannot be read and no
    // section follows.
    beginSections();
    const auto lounge = LoungeDetail::fromJson(body);
    if (!lounge)
        return;
    add<Gallery>(lounge->imageSet);
    addLoungeTitle(*lounge);
    addLoungeFacilities(*lounge);
    addLoungeFeatures(*lounge);
}

void LoungeScreen::addLoungeTitle(const LoungeDetail& lounge)
{
    addText(*addSection(*this), lounge.heading(), AppTheme::DEFAULT_TEXT_GREEN);
    addHorizontalRule(*this);
}

void LoungeScreen::addLoungeFacilities(const LoungeDetail& lounge)
{
    // Three tiles of `stageWidth(0.3)` fill a row, so seven facilities take three rows, the last
    // with a single tile.
    constexpr int COLUMNS = 3;
    auto* list = addSection(*this)->add<ui::ListOf<LoungeFacility>>(lounge.facilitySet);
    list->setExplicitWidth(COLUMNS * display::stageWidth(0.3));
    list->setLayout(ui::TiledRowsLayout{.columnCount = COLUMNS});
    // The list does not scroll by itself, so a drag that starts on it is not caught by a second
    // scroller.
    list->setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    list->setSelectable(false);
    list->setBackgroundSkin(nullptr);
    list->setItemRenderer(facilityTile, showFacility);
}

void LoungeScreen::addLoungeFeatures(const LoungeDetail& lounge)
{
    auto* section = addSection(*this);
    addText(*section, u"Location:"_s, AppTheme::DEFAULT_TEXT_GREEN);
    addText(*section, lounge.location, AppTheme::DEFAULT_TEXT);
    // The heading needs at least one of the two texts. If only one is filled, `addSmallPrint` adds
    // nothing for the other.
    if (lounge.additional.isEmpty() && lounge.conditions.isEmpty())
        return;
    addHorizontalRule(*section);
    addText(*section, u"Terms & Conditions:"_s, AppTheme::SMALL_TEXT_GREEN);
    addSmallPrint(*section, lounge.additional);
    addSmallPrint(*section, lounge.conditions);
}

} // namespace tavolin
