/*
 * Declares the final theme class of the application: its style names, its static textures and the
 * functions that dress its screens, labels and toolbar. Constructing it installs the theme and
 * destroying it takes the theme down, so it has to live as long as controls are to be styled. The
 * private overrides plug into the steps that the base class runs from initialize(), while the
 * remaining private functions are reached through registerStyle().
 */
#pragma once

#include "theme/TavolinMobileThemeWithIcons.h"

namespace tavolin {

/// The theme that the application installs. It adds what is Tavolin's alone: the styles of its screens and
/// labels, a few textures, a transparent header and small page symbols.
class AppTheme final : public TavolinMobileThemeWithIcons {
public:
    using ThemeTextures::LIST_ITEM_SCALE9_GRID;

    // Style names that a control carries to get the matching look. Each takes effect through its
    // registration in initializeStyleProviders(); a name added here alone does nothing.
    static constexpr QLatin1StringView EXPLORE_CATEGORY_FOOTER_TOOLBAR{"explore-category-footer-toolbar"};
    static constexpr QLatin1StringView DEFAULT_TEXT_GREEN{"default-text-green"};
    static constexpr QLatin1StringView DEFAULT_TEXT_GREY{"default-text-grey"};
    static constexpr QLatin1StringView DEFAULT_TEXT{"default-text"};
    static constexpr QLatin1StringView SMALL_TEXT{"small-text"};
    static constexpr QLatin1StringView SMALL_TEXT_GREEN{"small-text-green"};
    static constexpr QLatin1StringView TINY_TEXT{"tiny-text"};

    // Static, so that code without a theme object can read them. They hold atlas textures only
    // between the constructor and the destructor of the theme.
    static inline ui::Texture menuListItemRendererTexture;
    static inline ui::Texture pickerListButtonTexture;
    static inline ui::Texture pickerListTextInputTexture;
    static inline ui::Texture notificationItemUnreadTexture;
    static inline ui::Texture notificationItemReadTexture;
    static inline ui::Texture notificationBadgeTexture;

    AppTheme();
    ~AppTheme() override;

private:
    void initializeTextures() override;
    void initializeStyleProviders() override;
    void setHeaderStyles(ui::Header& header) override;
    std::unique_ptr<ui::DisplayObject> pageIndicatorNormalSymbolFactory() override;
    std::unique_ptr<ui::DisplayObject> pageIndicatorSelectedSymbolFactory() override;

    void setHomeScreenStyles(ui::ScrollContainer& screen);
    void setMainMenuScreenStyles(ui::ScrollContainer& screen);
    void setBaseScreenStyles(ui::ScrollContainer& screen);
    void setChildBaseScreenStyles(ui::ScrollContainer& screen);
    // These four screens look alike for now, but each has a function of its own, so one can be
    // changed without touching the others.
    void setOfferScreenStyles(ui::ScrollContainer& screen) { setChildBaseScreenStyles(screen); }
    void setLoungeScreenStyles(ui::ScrollContainer& screen) { setChildBaseScreenStyles(screen); }
    void setAccountDetailsStyles(ui::ScrollContainer& screen) { setChildBaseScreenStyles(screen); }
    void setMyCardsStyles(ui::ScrollContainer& screen) { setChildBaseScreenStyles(screen); }
    // Takes over the background; each caller must make a new one for each screen.
    void setScreenStyles(ui::ScrollContainer& screen, std::unique_ptr<ui::DisplayObject> background);

    void setDefaultGreyTextStyle(ui::Label& label);
    void setOfferShortDescriptionStyle(ui::Label& label);
    void setOfferDescriptionStyle(ui::Label& label);
    void setOfferMerchantTermsStyle(ui::Label& label);
    void setOfferCardListStyle(ui::Label& label);
    void setOfferCardListGreenStyle(ui::Label& label);
    void setExploreCategoryFooterToolbarStyles(ui::LayoutGroup& group);

    // Built by member initializers, before the constructor's body calls initialize(). The sizes
    // are therefore literals: the shared font sizes are still 0 at that point when the first theme
    // is made. getTextFormat() is static and needs nothing that initialize() sets up.
    const ui::TextFormat defaultTextGreenFormat = getTextFormat(16, COLOR_UI_EXTRA_LIGHT);
    const ui::TextFormat defaultTextGreyFormat = getTextFormat(16, 0x999999);
    const ui::TextFormat defaultTextFormat = getTextFormat(16, COLOR_UI_LIGHT);
    const ui::TextFormat smallTextFormat = getTextFormat(14, COLOR_UI_LIGHT);
    const ui::TextFormat smallTextGreenFormat = getTextFormat(14, COLOR_UI_EXTRA_LIGHT);
    const ui::TextFormat tinyTextFormat = getTextFormat(12, COLOR_UI_LIGHT);
};

} // namespace tavolin
