/*
 * Loads one offer by the id in Constants and builds the page from the JSON that comes back.
 * onLoaderComplete() is the hub: it keeps the parsed offer in _data, then shows either the PDF
 * view or the sections from top to bottom. The section builders and the button handlers read
 * _data, so it has to be filled before any of them runs. Taps leave the page in two ways: mail and
 * phone links go to the device, while the web site and the map open through events, with their
 * input left in Constants.
 */
#include "screens/offers/OfferScreen.h"

#include "controls/Gallery.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "display/Stage.h"
#include "screens/offers/DetailParts.h"
#include "screens/offers/DetailTexts.h"
#include "screens/offers/OfferFeedback.h"
#include "theme/AppTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"
#include "utils/ContentArt.h"

using namespace Qt::StringLiterals;
using display::stageHeight;
using display::stageWidth;
using ui::HorizontalAlign;

namespace tavolin {

namespace {

using Icons = TavolinMobileThemeIcons;

constexpr QRgb CODE_BOX_COLOR = 0x739F7E;

/// `share` is that of the stage's width.
std::unique_ptr<ui::ImageLoader> picture(const ui::ImageSource& source, qreal share)
{
    auto loader = std::make_unique<ui::ImageLoader>(source);
    loader->setExplicitWidth(stageWidth(share));
    loader->setLoadingTexture(Icons::noOfferTexture);
    return loader;
}

std::unique_ptr<ui::ImageLoader> cardPicture(const EligibleCard& card)
{
    if (!card.bankImage.isEmpty())
        return picture(card.bankImage, 0.15);
    if (const auto logo = networkLogo(card.provider))
        return picture(*logo, 0.15);
    return picture(mapPinTexture(), 0.1);
}

void addRedemptionCode(ui::Container& section, const QString& code)
{
    addText(section, u"Redemption Code:"_s, AppTheme::SMALL_TEXT, stageWidth(0.4))
        ->setTextFormat(lightText({.size = 14, .horizontalAlign = HorizontalAlign::Center}));
    auto* box = addText(section, code, {}, stageWidth(0.4));
    box->setTextFormat(whiteText({.size = 14, .horizontalAlign = HorizontalAlign::Center}));
    box->setPadding(10);
    box->setBackgroundSkin(std::make_unique<display::Quad>(1, 1, CODE_BOX_COLOR));
}

void addValidity(ui::Container& section, const QString& caption, QDate day)
{
    // An invalid date adds no line at all. Each end of the period is checked by itself, so an
    // offer may show only "Valid Till".
    if (day.isValid())
        addText(section, caption + validityDate(day), AppTheme::TINY_TEXT, stageWidth(0.6))
            ->setTextFormat(lightText({.size = 12, .horizontalAlign = HorizontalAlign::Center}));
}

std::unique_ptr<ui::Button> contactButton(const QString& label, const ui::Texture& icon)
{
    auto button = std::make_unique<ui::Button>(label, icon);
    button->setExplicitWidth(stageWidth(0.2));
    button->setPadding(10);
    button->setIconPosition(ui::Side::Top);
    button->setTextFormat(whiteText({.size = 14, .horizontalAlign = HorizontalAlign::Center}));
    return button;
}

/// The server's text is only ever the recipient: it cannot add a subject, a body or a copy.
void handToSystem(const QString& scheme, const QString& recipient)
{
    // The link is put together from parts instead of being parsed from one string. setPath() takes
    // the recipient as plain text and encodes a question mark in it, so 555?body=x with the scheme
    // tel becomes tel:555%3Fbody=x, and no query comes into being.
    QUrl link;
    link.setScheme(scheme);
    link.setPath(recipient);
    Runtime::device().openLink(link);
}

// The list calls this to make its row and fills in the text through setLabel(). The height is only
// a minimum, as a wrapped address may need more.
std::unique_ptr<ui::ItemRenderer> locationRow()
{
    auto row = std::make_unique<ui::ItemRenderer>();
    row->setMinHeight(stageHeight(0.1));
    row->setTextFormat(whiteText({.size = 14}));
    row->setWordWrap(true);
    row->setPaddingLeft(SECTION_SPACING);
    row->setAccessory(picture(mapPinTexture(), 0.07));
    return row;
}

} // namespace

// Whoever opens this screen must have set Constants::screenTitle and Constants::offerId before,
// since both are read here once. An id of 42 loads /offer/42/.
void OfferScreen::initialize()
{
    DetailScreen::initialize();
    setTitle(shortenedTitle(Constants::screenTitle));
    Analytics::sendHit(u"Offer ID %1"_s.arg(Constants::offerId));
    load(u"/offer/%1/"_s.arg(Constants::offerId));
}

std::unique_ptr<ui::Header> OfferScreen::customHeaderFactory()
{
    return makeDetailHeader(backButton(), whiteText({.size = 16, .bold = true}));
}

void OfferScreen::onBackButton()
{
    // The PDF view goes first, before the base class begins to leave the screen. For an offer
    // without a PDF this does nothing.
    destroyPDF();
    DetailScreen::onBackButton();
}

void OfferScreen::onLoaderComplete(const QByteArray& body)
{
    const auto offer = OfferDetail::fromJson(body);
    // A body that cannot be parsed is handled just like a failed load, and _data stays as it was.
    if (!offer)
        return onLoaderIOError();
    _data = *offer;
    // A PDF offer gets none of the sections below, even if the server sent data for them.
    if (_data.pdfOnly)
        return showPDF();

    beginSections();
    add<Gallery>(_data.imageSet);
    addTitleRow();
    addDescriptions();
    addOfferDetails();
    addLocation();
    addEligibleCards();
    addOfferFeedback();
}

void OfferScreen::showPDF()
{
    setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    _view = add<ui::PdfView>(_data.pdfFile);
    _view->setLayoutData(ui::LayoutData::fill());
    // The loading sign stays until the view reports its document as loaded, not merely until the
    // offer's JSON has arrived.
    connect(_view, &ui::PdfView::loaded, this, &OfferScreen::hideLoading);
}

void OfferScreen::destroyPDF()
{
    // The member is null before dispose() runs, so a second call, or one made during the disposal,
    // finds nothing to do. This matters because the method is public and onBackButton() calls it
    // too.
    if (_view)
        std::exchange(_view, nullptr)->dispose();
}

void OfferScreen::addTitleRow()
{
    auto* row = addRow(*this, HorizontalAlign::Center);
    addText(*row, _data.shortDescription, AppTheme::DEFAULT_TEXT_GREEN, stageWidth(0.65));
    addVerticalRule(*row);
    row->add(picture(pictureOr(_data.merchantLogo, Icons::noOfferTexture), 0.2));
    addHorizontalRule(*this);
}

void OfferScreen::addDescriptions()
{
    auto* section = addSection(*this);
    // A description that only repeats the short one is left out, as the title row already shows
    // it. The rule belongs between the description and the small print, so it needs both: with a
    // repeated description and some merchant terms, the terms stand alone without a rule.
    if (!_data.description.isEmpty() && _data.description != _data.shortDescription) {
        addText(*section, _data.description, AppTheme::DEFAULT_TEXT);
        if (!_data.countryExclusions.isEmpty() || !_data.merchantTerms.isEmpty())
            addHorizontalRule(*section);
    }
    addSmallPrint(*section, _data.countryExclusions);
    addSmallPrint(*section, _data.merchantTerms);
}

void OfferScreen::addOfferDetails()
{
    auto* section = addSection(*this);
    addSectionHeading(*section, u"Offer Details"_s);
    if (!_data.redemptionCode.isEmpty())
        addRedemptionCode(*section, _data.redemptionCode);
    addContactButtons(*section);
    addValidity(*section, u"Valid From: "_s, _data.validFrom);
    addValidity(*section, u"Valid Till: "_s, _data.validTo);
}

void OfferScreen::addContactButtons(ui::Container& section)
{
    auto* row = addRow(section, HorizontalAlign::Center);
    // The action is generic because connect() is given a member function for the web site but
    // lambdas for mail and phone. Each button is 0.2 of the stage wide, so all three together take
    // 0.6. The handlers read _data when tapped, not now.
    const auto addButton = [&](const QString& label, const ui::Texture& icon, auto action) {
        connect(row->add(contactButton(label, icon)), &ui::Button::triggered, this, action);
    };
    if (!_data.redemptionUrl.isEmpty())
        addButton(u"Website"_s, Icons::publicTexture, &OfferScreen::showWebsite);
    if (!_data.redemptionEmail.isEmpty())
        addButton(u"Email"_s, Icons::mailWhiteTexture,
                  [this] { handToSystem(u"mailto"_s, _data.redemptionEmail); });
    if (!_data.redemptionTelephone.isEmpty())
        addButton(u"Phone"_s, Icons::phoneTexture,
                  [this] { handToSystem(u"tel"_s, _data.redemptionTelephone); });
}

void OfferScreen::addLocation()
{
    auto* section = addSection(*this, 0);
    addSectionHeading(*section, u"Location"_s);
    // The lines are joined into one string, so the list has exactly one row, however many lines
    // the address has. An offer without address lines still gets that row, with an empty text. A
    // tap anywhere on the list's row opens the map.
    auto* merchantList = section->add<ui::ListOf<QString>>(QStringList{_data.addressLines.join(u'\n')});
    merchantList->setExplicitWidth(sectionWidth());
    merchantList->setElasticEdges(false);
    merchantList->setItemRenderer(locationRow, &ui::ItemRenderer::setLabel);
    connect(merchantList, &ui::List::triggered, this, &OfferScreen::showLocationMap);
}

void OfferScreen::addEligibleCards()
{
    auto* section = addSection(*this, 0);
    // The check also guards first() below, which needs a card. Only the first card lends its
    // picture, even if the offer has several. The terms further down do not depend on it and
    // appear without any card too.
    if (!_data.cardSet.isEmpty()) {
        addSectionHeading(*section, _data.cardSet.size() == 1 ? u"Eligible Card"_s : u"Eligible Cards"_s);
        auto* row = addRow(*section, HorizontalAlign::Left);
        row->setExplicitWidth(sectionWidth());
        row->add(cardPicture(_data.cardSet.first()));
        addVerticalRule(*row);
        addText(*row, _data.cardNames(), AppTheme::SMALL_TEXT, stageWidth(0.6));
    }
    if (!_data.cardTerms.isEmpty()) {
        addHorizontalRule(*section);
        addText(*section, _data.cardTerms, AppTheme::TINY_TEXT)->setPaddingTop(SECTION_SPACING);
    }
}

void OfferScreen::addOfferFeedback()
{
    add<OfferFeedback>();
}

void OfferScreen::showWebsite()
{
    // OfferWebsiteScreen reads these values while it initializes, so they must be in place before
    // the event is dispatched.
    Constants::offerWebsiteUrl = _data.redemptionUrl;
    Constants::merchantName = _data.merchantName;
    dispatchEvent(SHOW_WEBSITE);
}

void OfferScreen::showLocationMap()
{
    Constants::merchantLocationLatitude = _data.position.latitude();
    Constants::merchantLocationLongitude = _data.position.longitude();
    Constants::merchantName = _data.merchantName;
    // The title for the map is the address, not the offer's name. Here the lines are joined by
    // commas into a single line, unlike the row on this page.
    Constants::merchantOfferTitle = _data.addressLines.join(u", ");
    dispatchEvent(SHOW_LOCATION_MAP);
}

} // namespace tavolin
