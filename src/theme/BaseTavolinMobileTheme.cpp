/*
 * Sets up and takes down the state that all controls share under a theme. initialize() runs the
 * virtual steps in a fixed order, filling the static sizes, fonts, text formats and textures and
 * then handing defaults to the UI library. dispose() undoes this by emptying the feedback pools,
 * textures and atlas and withdrawing the callbacks that point at the theme. keptFactory() covers
 * the controls that outlive it.
 */
#include "theme/BaseTavolinMobileTheme.h"

#include "display/Stage.h"
#include "theme/Skins.h"
#include "theme/feedback/MaskPool.h"
#include "theme/feedback/ShadowFilterPool.h"
#include "theme/feedback/Singleton.h"
#include "theme/feedback/ToggleRadialEffectPool.h"
#include "ui/controls/ImageLoader.h"
#include "ui/controls/TextControl.h"
#include "ui/popups/PopUpManager.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

constexpr QLatin1StringView QUAN_BOOK{":/fonts/quan-book.ttf"};
constexpr QLatin1StringView QUAN_BOLD{":/fonts/quan-bold.ttf"};
constexpr QLatin1StringView KREDIT_BACK{":/fonts/kredit-back.ttf"};

/// Makes the face known under `family`, whatever its file calls it. It stays for the process.
void registerFont(const QString& family, const QString& file)
{
    // The check keeps a second theme in the same process from loading the file again. If a file
    // fails to load, Qt reports no families, the list stays empty, and the next theme tries again.
    if (QFont::substitutes(family).isEmpty())
        QFont::insertSubstitutions(
            family, QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)));
}

} // namespace

BaseTavolinMobileTheme::~BaseTavolinMobileTheme()
{
    // Released before dispose(), so that a kept factory called from here on no longer reaches a
    // theme that is being destroyed.
    mAlive.reset();
    dispose();
}

template <typename Made>
std::function<std::unique_ptr<Made>()>
BaseTavolinMobileTheme::keptFactory(std::unique_ptr<Made> (BaseTavolinMobileTheme::*factory)())
{
    // Only a weak reference is captured, so a control that keeps the factory does not keep
    // `mAlive` going. Calling through the member pointer still respects overrides, so a derived
    // theme's version is the one used.
    return [theme = std::weak_ptr(mAlive), factory]() -> std::unique_ptr<Made> {
        if (const auto alive = theme.lock())
            return (alive.get()->*factory)();
        return std::make_unique<ui::ImageLoader>();
    };
}

// The template's body is in this source, so other sources can link only to the types instantiated
// here. A factory that returns another type needs its own line.
template std::function<std::unique_ptr<ui::ImageLoader>()>
    BaseTavolinMobileTheme::keptFactory(std::unique_ptr<ui::ImageLoader> (BaseTavolinMobileTheme::*)());
template std::function<std::unique_ptr<ui::DisplayObject>()>
    BaseTavolinMobileTheme::keptFactory(std::unique_ptr<ui::DisplayObject> (BaseTavolinMobileTheme::*)());

void BaseTavolinMobileTheme::initialize()
{
    // The order matters: initializeGlobals() hands out a text format that initializeFonts() makes.
    // Styles are registered last, when the sizes, formats and textures that they read are in
    // place.
    initializeDimensions();
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void BaseTavolinMobileTheme::initializeStage()
{
    // Without a current stage the colour is simply not set.
    if (display::Stage* stage = display::Stage::current())
        stage->setColor(QColor(COLOR_BACKGROUND_DARK));
}

void BaseTavolinMobileTheme::initializeDimensions()
{
    mSmallPaddingSize = 10;
    mRegularPaddingSize = 20;
    mTrackSize = 4;
    mSmallerControlSize = 35;
    mControlSize = 40;
    mLargeControlSize = 50;
    mWideControlSize = 60;
    mHeaderSize = 50;
    // The cast drops the fraction: 50 + 8.5 gives 58.5, stored as 58.
    mHeaderShadowSize = static_cast<int>(mHeaderSize + HEADER_SHADOW_DEPTH);
}

void BaseTavolinMobileTheme::initializeTextures()
{
    // The atlas is not loaded here. A derived theme that has one must fill mAtlas before this
    // call, or the textures are taken from none.
    takeTextures(mAtlas ? &*mAtlas : nullptr);
}

void BaseTavolinMobileTheme::initializeFonts()
{
    registerFont(FONT_NAME, QUAN_BOOK);
    registerFont(FONT_NAME + u" Bold"_s, QUAN_BOLD);
    registerFont(FONT_NAME_CC, KREDIT_BACK);

    // The sizes must be assigned before the formats below, which copy them. Changing a size later
    // leaves the formats as they are.
    mSmallFontSize = 14;
    mRegularFontSize = 18;
    mLargeFontSize = 22;
    mExtraLargeFontSize = 28;

    mLightRegularTF = getTextFormat(mRegularFontSize, COLOR_UI_LIGHT);
    mLightRegularDisabledTF = getTextFormat(mRegularFontSize, COLOR_UI_LIGHT_DISABLED);
    mLightRegularSmallTF = getTextFormat(mSmallFontSize, COLOR_UI_LIGHT);
    mLightRegularSmallDisabledTF = getTextFormat(mSmallFontSize, COLOR_UI_LIGHT_DISABLED);
    mLightBoldTF = getTextFormat(mRegularFontSize, COLOR_UI_EXTRA_LIGHT, Weight::Bold);
    mLightBoldLargeTF = getTextFormat(mLargeFontSize, COLOR_UI_EXTRA_LIGHT, Weight::Bold);
    mLightBoldLargeDisabledTF = getTextFormat(mLargeFontSize, COLOR_UI_LIGHT_DISABLED, Weight::Bold);
    mDarkRegularTF = getTextFormat(mRegularFontSize, COLOR_UI_DARK);
    mDarkBoldLargeTF = getTextFormat(mLargeFontSize, COLOR_UI_DARK, Weight::Bold);
    mAccentBoldTF = getTextFormat(mRegularFontSize, COLOR_ACCENT, Weight::Bold);
    mAccentBoldExtraLargeTF = getTextFormat(mExtraLargeFontSize, COLOR_ACCENT, Weight::Bold);
    // The disabled text looks the same as the enabled text, unlike in the other pairs.
    mAccentBoldExtraLargeDisabledTF = mAccentBoldExtraLargeTF;
    mAccentRegularTF = getTextFormat(mRegularFontSize, COLOR_ACCENT);
    mAccentRegularDisabledTF = getTextFormat(mRegularFontSize, COLOR_ACCENT_DARK_50);
    mTabUpTF = getTextFormat(mRegularFontSize, COLOR_TAB_UP);
}

void BaseTavolinMobileTheme::initializeGlobals()
{
    ui::TextControl::setDefaultTextFormat(mLightRegularTF);
    // Captures the bare theme, which is why dispose() has to replace this factory. The call is
    // virtual, so a derived overlay is picked up.
    ui::PopUpManager::setOverlayFactory([this] { return popUpOverlayFactory(); });
}

ui::TextFormat BaseTavolinMobileTheme::getTextFormat(int size, QRgb color, Weight weight,
                                                     ui::HorizontalAlign horizontalAlign,
                                                     ui::VerticalAlign verticalAlign)
{
    // The family is the same for both weights; bold is only a flag on the format.
    return {.font = FONT_NAME,
            .size = size,
            .color = color,
            .bold = weight == Weight::Bold,
            .horizontalAlign = horizontalAlign,
            .verticalAlign = verticalAlign};
}

std::unique_ptr<ui::DisplayObject> BaseTavolinMobileTheme::popUpOverlayFactory()
{
    auto overlay = nineSlice(mBackgroundPlainTexture, BACKGROUND_SCALE9_GRID);
    overlay->setOpacity(ALPHA_MODAL_OVERLAY);
    return overlay;
}

void BaseTavolinMobileTheme::dispose()
{
    // The destructor calls this again after an explicit dispose(), so each step has to bear being
    // repeated.
    Singletons::disposeAll();
    ToggleRadialEffectPool::dispose();
    ShadowFilterPool::dispose();
    MaskPool::dispose();

    takeTextures(nullptr);
    mAtlas.reset();

    // The registered functions hold a bare pointer to the theme, so none may stay behind once it
    // goes.
    ui::StyleProvider::removeAll();
    ui::PopUpManager::setOverlayFactory({});
    ui::TextControl::setDefaultTextFormat({});
}

} // namespace tavolin
