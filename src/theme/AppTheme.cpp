/*
 * Adds the application's own textures, screen styles and label styles on top of the inherited
 * theme. The constructor calls initialize(), which runs the inherited steps and reaches the
 * overrides here: initializeTextures() fills the static texture fields from the atlas, and
 * initializeStyleProviders() registers a style function for each screen class and style name.
 * Those functions run later, when a control is dressed, and read the text formats and textures as
 * they are then. The screen styles build on one another, from setScreenStyles() through
 * setBaseScreenStyles() to setChildBaseScreenStyles().
 */
#include "theme/AppTheme.h"

#include "data/EmbeddedAssets.h"
#include "display/Quad.h"
#include "theme/Skins.h"
#include "theme/TextureField.h"
#include "ui/controls/Header.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/layouts/AnchorLayout.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

// Pairs each static field with its name in the atlas. The same table serves for filling the fields
// and for the call in the destructor, so a new texture needs a field in the class and a row here.
constexpr auto TEXTURES = std::to_array<TextureField>({
    {&AppTheme::menuListItemRendererTexture, "menu-list-item"},
    {&AppTheme::pickerListButtonTexture, "pickerlist-button"},
    {&AppTheme::pickerListTextInputTexture, "pickerlist-text-input.png"},
    {&AppTheme::notificationItemUnreadTexture, "list-item-up"},
    {&AppTheme::notificationItemReadTexture, "list-drop-down-item-up"},
    {&AppTheme::notificationBadgeTexture, "notification-badge"},
});

std::unique_ptr<display::Image> picture(const QString& key)
{
    return std::make_unique<display::Image>(EmbeddedAssets::getAtlas().getTexture(key));
}

std::unique_ptr<ui::DisplayObject> shrunk(std::unique_ptr<ui::DisplayObject> pageSymbol)
{
    pageSymbol->setExplicitSize(6, 6);
    return pageSymbol;
}

} // namespace

AppTheme::AppTheme()
    : TavolinMobileThemeWithIcons(InitializeLater())
{
    // Called here and not by the parent, which is asked to wait: while a base constructor runs,
    // virtual calls do not reach this class, and the overrides of the texture, style and header
    // functions would be passed over. The text formats, being members with initializers, are ready
    // by now.
    initialize();
}

AppTheme::~AppTheme()
{
    // The fields are static and outlive the theme, so they are filled again with no atlas. This
    // runs before the base destructor, which resets the atlas itself.
    fillFrom(nullptr, TEXTURES);
}

void AppTheme::initializeTextures()
{
    // The parent goes first because the next line dereferences mAtlas, which must hold an atlas by
    // then; doing so with an empty optional is undefined.
    TavolinMobileThemeWithIcons::initializeTextures();
    fillFrom(&*mAtlas, TEXTURES);
}

void AppTheme::initializeStyleProviders()
{
    TavolinMobileThemeWithIcons::initializeStyleProviders();

    // Screens go by name, so that the theme includes none of them.
    using Screen = ui::ScrollContainer;
    // The string replaces the class name that registerStyle() would take from ui::ScrollContainer.
    // It has to match the screen's full class name, namespace included, and the screen must derive
    // from ui::ScrollContainer, since the control is cast to that type without a check.
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setHomeScreenStyles, "tavolin::HomeScreen");
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setMainMenuScreenStyles, "tavolin::MainMenuScreen");
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setBaseScreenStyles, "tavolin::BaseScreen");
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setChildBaseScreenStyles, "tavolin::ChildBaseScreen");
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setOfferScreenStyles, "tavolin::OfferScreen");
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setLoungeScreenStyles, "tavolin::LoungeScreen");
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setAccountDetailsStyles, "tavolin::AccountDetailsScreen");
    registerStyle<Screen>(DEFAULT_STYLE, &AppTheme::setMyCardsStyles, "tavolin::MyCardsScreen");

    // A label gets one of these looks by carrying the style name. The functions are named after
    // one use each, but serve every label with that name: TINY_TEXT leads to
    // setOfferMerchantTermsStyle() and so to the format of size 12.
    registerStyle<ui::Label>(DEFAULT_TEXT_GREY, &AppTheme::setDefaultGreyTextStyle);
    registerStyle<ui::Label>(DEFAULT_TEXT_GREEN, &AppTheme::setOfferShortDescriptionStyle);
    registerStyle<ui::Label>(DEFAULT_TEXT, &AppTheme::setOfferDescriptionStyle);
    registerStyle<ui::Label>(TINY_TEXT, &AppTheme::setOfferMerchantTermsStyle);
    registerStyle<ui::Label>(SMALL_TEXT, &AppTheme::setOfferCardListStyle);
    registerStyle<ui::Label>(SMALL_TEXT_GREEN, &AppTheme::setOfferCardListGreenStyle);
    registerStyle<ui::LayoutGroup>(EXPLORE_CATEGORY_FOOTER_TOOLBAR,
                                   &AppTheme::setExploreCategoryFooterToolbarStyles);
}

void AppTheme::setHeaderStyles(ui::Header& header)
{
    // Untouched leaves the background to this function, which then sets a fully transparent quad
    // of its own.
    setHeaderWithoutBackgroundStyles(header, HeaderSkin::Untouched);
    header.setBackgroundSkin(std::make_unique<display::Quad>(1, 1, 0xFFFFFF, 0));
    header.setPaddingLeft(mSmallPaddingSize);
    header.setPaddingRight(mSmallPaddingSize);
}

std::unique_ptr<ui::DisplayObject> AppTheme::pageIndicatorNormalSymbolFactory()
{
    // The inherited symbol is kept and only its size is changed, to 6 by 6, so a new look in the
    // parent shows here too.
    return shrunk(TavolinMobileThemeWithIcons::pageIndicatorNormalSymbolFactory());
}

std::unique_ptr<ui::DisplayObject> AppTheme::pageIndicatorSelectedSymbolFactory()
{
    return shrunk(TavolinMobileThemeWithIcons::pageIndicatorSelectedSymbolFactory());
}

void AppTheme::setScreenStyles(ui::ScrollContainer& screen, std::unique_ptr<ui::DisplayObject> background)
{
    // The panel styles come first, so that the layout, background and scroll policies set below
    // have the last word.
    setBasePanelStyles(screen);
    screen.setLayout(std::make_shared<ui::AnchorLayout>());
    screen.setBackgroundSkin(std::move(background));
    screen.setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    screen.setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
}

void AppTheme::setHomeScreenStyles(ui::ScrollContainer& screen)
{
    setScreenStyles(screen, picture(u"tvl/home-background"_s));
}

void AppTheme::setMainMenuScreenStyles(ui::ScrollContainer& screen)
{
    setScreenStyles(screen, std::make_unique<display::Quad>(10, 10, 0xFFFFFF, 0.5));
}

void AppTheme::setBaseScreenStyles(ui::ScrollContainer& screen)
{
    setScreenStyles(screen, picture(u"tvl/background"_s));
}

void AppTheme::setChildBaseScreenStyles(ui::ScrollContainer& screen)
{
    setBaseScreenStyles(screen);
    // Has to follow setBaseScreenStyles(), which ends by switching scrolling off in both
    // directions.
    screen.setVerticalScrollPolicy(ui::ScrollPolicy::On);
}

void AppTheme::setDefaultGreyTextStyle(ui::Label& label)
{
    label.setTextFormat(defaultTextGreyFormat);
}

void AppTheme::setOfferShortDescriptionStyle(ui::Label& label)
{
    label.setTextFormat(defaultTextGreenFormat);
}

void AppTheme::setOfferDescriptionStyle(ui::Label& label)
{
    label.setTextFormat(defaultTextFormat);
}

void AppTheme::setOfferMerchantTermsStyle(ui::Label& label)
{
    label.setTextFormat(tinyTextFormat);
}

void AppTheme::setOfferCardListStyle(ui::Label& label)
{
    label.setTextFormat(smallTextFormat);
}

void AppTheme::setOfferCardListGreenStyle(ui::Label& label)
{
    label.setTextFormat(smallTextGreenFormat);
}

void AppTheme::setExploreCategoryFooterToolbarStyles(ui::LayoutGroup& group)
{
    // Uses the header's background texture, so the toolbar changes along with it.
    group.setBackgroundSkin(nineSlice(mHeaderBackgroundTexture, BACKGROUND_SCALE9_GRID, 48, 48));
}

} // namespace tavolin
