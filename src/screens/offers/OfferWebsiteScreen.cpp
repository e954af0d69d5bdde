/*
 * Shows the web site of the offer that OfferScreen left in Constants, with a footer that follows
 * the browser. The buttons act on the browser alone; its locationChanged signal then leads to
 * showLocation(), which brings the address and both buttons up to date. This holds for links
 * followed inside the page as well.
 */
#include "screens/offers/OfferWebsiteScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "display/Stage.h"
#include "screens/offers/DetailTexts.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"
#include "utils/HorizontalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

ui::Button* addHistoryButton(ui::Container& bar, const QString& name, const ui::Texture& icon)
{
    auto* button = bar.add<ui::Button>(name, icon);
    button->setHasLabel(false);
    // The name is given but not shown, so the button is just its icon, without padding around it.
    button->setPadding(0);
    button->setExplicitWidth(display::stageWidth(0.15));
    return button;
}

ui::TextInput* addLocationField(ui::Container& bar)
{
    auto* field = bar.add<ui::TextInput>();
    field->setLayoutData({.percentWidth = 100});
    field->setTextFormat(lightText({.size = 11}));
    // The field only displays the address; nothing typed can steer the browser.
    field->setEditable(false);
    return field;
}

} // namespace

void OfferWebsiteScreen::initialize()
{
    WebPageScreen::initialize();
    setWholeTitle(Constants::merchantName);
    Analytics::sendHit(u"Offer ID %1 Web"_s.arg(Constants::offerId));
    // The order matters from here on: the footer connects its buttons to _browser, and
    // showLocation() uses the browser and the footer's parts. The first call is made by hand so
    // that the bar is right before any signal comes.
    _browser = showPage(websiteAddress(Constants::offerWebsiteUrl));
    addFooter();
    showLocation();
    connect(_browser, &ui::WebView::locationChanged, this, &OfferWebsiteScreen::showLocation);
}

void OfferWebsiteScreen::addFooter()
{
    auto* bar =
        setFooter(std::make_unique<ui::LayoutGroup>(HorizontalLayoutBuilder()
                                                        .setHorizontalAlign(ui::HorizontalAlign::Center)
                                                        .setVerticalAlign(ui::VerticalAlign::Middle)
                                                        .build()));
    bar->addStyleName(ui::TOOLBAR_GROUP_VARIANT);
    bar->setExplicitHeight(display::stageHeight(0.07));
    _backButton = addHistoryButton(*bar, u"Previous Page"_s, TavolinMobileThemeIcons::chevronLeftTexture);
    _forwardButton = addHistoryButton(*bar, u"Next Page"_s, TavolinMobileThemeIcons::chevronRightTexture);
    _locationField = addLocationField(*bar);
    connect(_backButton, &ui::Button::triggered, _browser, &ui::WebView::goBack);
    connect(_forwardButton, &ui::Button::triggered, _browser, &ui::WebView::goForward);
}

void OfferWebsiteScreen::showLocation()
{
    // The fully encoded form shows a space as %20 and a host with non-ASCII letters in its xn--
    // form.
    _locationField->setText(_browser->location().toString(QUrl::FullyEncoded));
    _backButton->setEnabled(_browser->canGoBack());
    _forwardButton->setEnabled(_browser->canGoForward());
}

} // namespace tavolin
