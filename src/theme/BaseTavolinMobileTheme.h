/*
 * Declares the base of the themes, with the shared palette and sizes and a virtual function for
 * each kind of control. A derived theme calls initialize() from its constructor, and the virtual
 * steps fill the static fields in the protected section. registerStyle() then ties a style
 * function to a class name and a style name, and the UI library calls it with the control to
 * dress. Because most fields are static, they belong to whichever theme is installed and are reset
 * or refilled with it. Derived themes change the look by overriding single functions.
 */
#pragma once

#include "theme/ThemeStyleNames.h"
#include "theme/ThemeTextures.h"
#include "ui/Types.h"
#include "ui/style/StyleProvider.h"
#include "ui/style/Variants.h"

#include <functional>
#include <memory>

namespace ui {
// Names are enough for the references in the signatures below. A source that calls registerStyle()
// needs the full class, for its meta object and for the cast.
class Alert;
class Button;
class ButtonGroup;
class Callout;
class Check;
class DateTimeSpinner;
class Drawers;
class GroupedList;
class GroupedListHeaderRenderer;
class Header;
class ImageLoader;
class ItemRenderer;
class Label;
class LayoutGroup;
class List;
class NumericStepper;
class PageIndicator;
class Panel;
class PickerList;
class ProgressBar;
class Radio;
class ScrollContainer;
class ScrollText;
class Scroller;
class SimpleScrollBar;
class Slider;
class SpinnerList;
class TabBar;
class TabNavigator;
class TextArea;
class TextCallout;
class TextInput;
class ToggleButton;
class ToggleSwitch;
class Tree;
class TreeItemRenderer;
} // namespace ui

namespace tavolin {

class FadeImageSkin;

/// The look of every control: palette, sizes, text formats and the style functions, whose families are
/// defined in styles/. One theme is installed at a time, from its construction until it is disposed of or
/// destroyed.
class BaseTavolinMobileTheme : public ThemeStyleNames, protected ThemeTextures {
public:
    // A name of the theme's own, which initializeFonts() maps to the families found in the font
    // file. Text formats refer to the font by it.
    static constexpr QLatin1StringView FONT_NAME{"Quan"};
    static constexpr QLatin1StringView FONT_NAME_CC{"Kredit Back"};

    // Colours are written without an alpha byte. Where one becomes a QColor, as the stage colour
    // does, Qt's constructor ignores the alpha and makes it opaque.
    static constexpr QRgb COLOR_UI_LIGHT = 0xEEEEEE;
    static constexpr QRgb COLOR_UI_EXTRA_LIGHT = 0xFFFFFF;
    static constexpr QRgb COLOR_UI_LIGHT_DISABLED = 0x666666;
    static constexpr QRgb COLOR_UI_DARK = 0x333333;
    static constexpr QRgb COLOR_ACCENT = 0xE54252;
    static constexpr QRgb COLOR_ACCENT_DARK_50 = 0x7F5500;
    static constexpr QRgb COLOR_BACKGROUND_DARK = 0x20222A;
    static constexpr QRgb COLOR_TAB_UP = 0x949599;
    // The opacity of the layer behind a pop-up, where 1 would hide what is below.
    static constexpr qreal ALPHA_MODAL_OVERLAY = 0.8;

    // Sets nothing up, since the steps are virtual and would not reach a derived class from here.
    // The most derived constructor has to call initialize().
    BaseTavolinMobileTheme() = default;
    // Ends the kept factories and then disposes of the theme, whether or not dispose() was called
    // before.
    virtual ~BaseTavolinMobileTheme();
    Q_DISABLE_COPY_MOVE(BaseTavolinMobileTheme)

    /// Controls that exist keep their look, but give no more touch feedback.
    void dispose();

protected:
    // Book is the normal weight; only Bold sets the flag in a text format.
    enum class Weight { Book, Bold };
    // Says what a header's styling does about the background. A caller that passes Untouched, as
    // AppTheme does, brings its own skin.
    enum class HeaderSkin { Invisible, Untouched };
    enum class HeaderTitle { Light, Dark };

    static constexpr QLatin1StringView DEFAULT_STYLE{};
    // Added to the header's height to give mHeaderShadowSize, a whole number, so the half is lost
    // there.
    static constexpr qreal HEADER_SHADOW_DEPTH = 8.5;

    // Runs the six steps below in the order dimensions, fonts, textures, globals, stage, styles.
    // An override of a step should call its parent's version, or the shared fields of that step
    // stay unset.
    virtual void initialize();
    virtual void initializeStage();
    virtual void initializeDimensions();
    virtual void initializeTextures();
    virtual void initializeFonts();
    virtual void initializeGlobals();
    virtual void initializeStyleProviders();

    // Static and free of shared state, so that derived themes can use it in member initializers,
    // before initialize() has run.
    static ui::TextFormat getTextFormat(int size, QRgb color, Weight weight = Weight::Book,
                                        ui::HorizontalAlign horizontalAlign = ui::HorizontalAlign::Left,
                                        ui::VerticalAlign verticalAlign = ui::VerticalAlign::Top);

    /// Has `function`, or its override, dress the controls of a class that carry the style name.
    template <typename Kind, typename Theme, typename Dressed>
    void registerStyle(QLatin1StringView styleName, void (Theme::*function)(Dressed&),
                       const char* className = Kind::staticMetaObject.className())
    {
        // Holds a bare pointer to the theme, valid until dispose() removes all style functions.
        // Neither cast is checked: the class named by `className` must be Kind or derive from it,
        // and this object must be a Theme. `Dressed` may be a base of Kind, so that one function
        // can serve several classes.
        const auto style = [this, function](ui::Control& control) {
            (static_cast<Theme*>(this)->*function)(static_cast<Kind&>(control));
        };
        ui::StyleProvider& provider = ui::StyleProvider::forClass(className);
        // An empty name sets the look of controls of the class in general; any other name sets it
        // for those that carry the name.
        if (styleName.isEmpty())
            provider.setDefaultStyleFunction(style);
        else
            provider.setFunctionForStyleName(styleName, style);
    }

    // Buttons
    virtual void setButtonStyles(ui::Button& button);
    // The functions with a single control as parameter have the shape that registerStyle()
    // accepts. The same holds for the later groups.
    virtual void setPrimaryQuietButtonStyles(ui::Button& button);
    virtual void setAccentQuietButtonStyles(ui::Button& button);
    virtual void setHeaderQuietButtonStyles(ui::Button& button);
    virtual void setHeaderQuietButtonIconOnlyStyles(ui::Button& button);
    virtual void setAccentButtonStyles(ui::Button& button);
    virtual void setCallToActionPrimaryButtonStyles(ui::Button& button);
    virtual void setCallToActionAccentButtonStyles(ui::Button& button);
    virtual void setBackButtonStyles(ui::Button& button);
    virtual void setForwardButtonStyles(ui::Button& button);
    virtual void setAlertButtonGroupButtonStyles(ui::Button& button);
    // The base functions and icon helpers are building blocks for the styles above. This one
    // cannot be registered itself, because a default argument does not change the type of a member
    // pointer, which still has two parameters.
    virtual void setBaseButtonStyles(ui::Button& button, qreal iconScale = 0.75);
    virtual void setBaseCallToActionButtonStyles(ui::Button& button);
    virtual void scaleButtonIcon(ui::Button& button, qreal scalar = 1);
    virtual void tintButtonIcon(ui::Button& button, QRgb color);

    // Labels and groups
    virtual void setLabelStyles(ui::Label& label);
    virtual void setHeadingLabelStyles(ui::Label& label);
    virtual void setDetailLabelStyles(ui::Label& label);
    virtual void setLayoutGroupToolbarStyles(ui::LayoutGroup& group);

    // Text inputs
    virtual void setTextInputStyles(ui::TextInput& input);
    virtual void setSearchTextInputStyles(ui::TextInput& input);
    virtual void setBaseTextInputStyles(ui::TextInput& input);
    virtual void setTextAreaStyles(ui::TextArea& area);
    // Static, so it uses nothing from the theme object, and a derived theme cannot override it.
    static std::unique_ptr<ui::DisplayObject> textInputSkin(qreal width, qreal height);

    // Toggles and page indicators
    virtual void setCheckStyles(ui::Check& check);
    virtual void setRadioStyles(ui::Radio& radio);
    virtual void setToggleSwitchStyles(ui::ToggleSwitch& toggle);
    virtual void setToggleSwitchOnTrackStyles(ui::Button& track);
    virtual void setToggleSwitchOffTrackStyles(ui::Button& track);
    virtual void setToggleSwitchThumbStyles(ui::Button& thumb);
    virtual void setPageIndicatorStyles(ui::PageIndicator& indicator);
    // An override changes the symbols even where the base function was passed to keptFactory(), as
    // the call stays virtual.
    virtual std::unique_ptr<ui::DisplayObject> pageIndicatorNormalSymbolFactory();
    virtual std::unique_ptr<ui::DisplayObject> pageIndicatorSelectedSymbolFactory();
    // Takes the general button type, so toggles of different classes can share it.
    static void setLabelledToggleStyles(ui::Button& toggle);
    static void setToggleSwitchTrackStyles(ui::Button& track, const ui::Texture& texture);

    // Scrolling
    virtual void setScrollerStyles(ui::Scroller& scroller);
    virtual void setSimpleScrollBarStyles(ui::SimpleScrollBar& scrollBar);
    virtual void setHorizontalSimpleScrollBarThumbStyles(ui::Button& thumb);
    virtual void setVerticalSimpleScrollBarThumbStyles(ui::Button& thumb);
    virtual void setScrollContainerStyles(ui::ScrollContainer& container);
    virtual void setToolbarScrollContainerStyles(ui::ScrollContainer& container);
    virtual void setScrollTextStyles(ui::ScrollText& text);
    // Belongs to no theme object, so a control may hold on to it without keptFactory().
    static std::unique_ptr<ui::SimpleScrollBar> scrollBarFactory(ui::Direction direction);

    // Lists
    virtual void setListStyles(ui::List& list);
    virtual void setItemRendererStyles(ui::ItemRenderer& row);
    virtual void setGroupedListStyles(ui::GroupedList& list);
    virtual void setGroupedListHeaderRendererStyles(ui::GroupedListHeaderRenderer& header);
    virtual void setGroupedListFooterRendererStyles(ui::GroupedListHeaderRenderer& footer);
    virtual void setTreeStyles(ui::Tree& tree);
    virtual void setTreeItemRendererStyles(ui::TreeItemRenderer& row);
    // A factory that returns an image loader, one of the two result types for which keptFactory()
    // is instantiated.
    virtual std::unique_ptr<ui::ImageLoader> imageLoaderFactory();
    // Not virtual: a derived theme changes rows through the virtual styles and not through this
    // shared part.
    void setBaseItemRendererStyles(ui::ItemRenderer& row);

    /// One of the factories above, for a control to keep. It asks the theme only while the theme lives, and
    /// after that makes a plain image loader, as the control may outlive the theme.
    template <typename Made>
    std::function<std::unique_ptr<Made>()>
        keptFactory(std::unique_ptr<Made> (BaseTavolinMobileTheme::*factory)());

    // Pickers and wheels
    virtual void setPickerListStyles(ui::PickerList& picker);
    virtual void setPickerListButtonStyles(ui::Button& button);
    virtual void setPickerListListStyles(ui::List& list);
    virtual void setPickerListItemRendererStyles(ui::ItemRenderer& row);
    virtual void setAutoCompleteListStyles(ui::List& list);
    virtual void setSpinnerListStyles(ui::SpinnerList& wheel);
    virtual void setSpinnerListItemRendererStyles(ui::ItemRenderer& row);
    virtual void setDateTimeSpinnerStyles(ui::DateTimeSpinner& spinner);
    virtual void setDateTimeSpinnerListStyles(ui::SpinnerList& wheel);
    virtual void setDateTimeSpinnerListItemRendererStyles(ui::ItemRenderer& row);
    // This and the next function are shared parts with fixed behaviour; the virtual functions
    // around them are the ones to override.
    void setBaseDropDownListStyles(ui::List& list);
    void setBaseSpinnerListStyles(ui::SpinnerList& wheel);

    /// Returns the skin that it gave the row; null if the row has brought its own.
    virtual FadeImageSkin* setBaseDropDownListItemRendererStyles(ui::ItemRenderer& row);

    // Headers
    virtual void setHeaderStyles(ui::Header& header);
    // The overload with one parameter can be registered as a style, which the one below cannot.
    // Code that means the other must pass a HeaderSkin.
    void setHeaderWithoutBackgroundStyles(ui::Header& header);
    virtual void setHeaderWithoutBackgroundStyles(ui::Header& header, HeaderSkin skin,
                                                  HeaderTitle title = HeaderTitle::Light);
    virtual void setHeaderWithShadowStyles(ui::Header& header);
    virtual void setBasePanelScreenHeaderStyles(ui::Header& header);
    virtual void setPanelScreenHeaderStyles(ui::Header& header);
    virtual void setPanelScreenHeaderWithShadowStyles(ui::Header& header);

    // Panels and drawers
    virtual void setBasePanelStyles(ui::ScrollContainer& panel);
    virtual void setPanelWithPaddingStyles(ui::Panel& panel);
    virtual void setPanelWithShadowStyles(ui::Panel& panel);
    virtual void setDrawersStyles(ui::Drawers& drawers);

    // Pop-ups
    virtual void setAlertStyles(ui::Alert& alert);
    virtual void setAlertHeaderStyles(ui::Header& header);
    virtual void setButtonGroupStyles(ui::ButtonGroup& group);
    virtual void setAlertButtonGroupStyles(ui::ButtonGroup& group);
    virtual void setCalloutStyles(ui::Callout& callout);
    virtual void setTextCalloutStyles(ui::TextCallout& callout);
    // Called by the pop-up manager through the factory set in initializeGlobals(), once that step
    // has run. It makes a new overlay each time and gives it to the caller.
    virtual std::unique_ptr<ui::DisplayObject> popUpOverlayFactory();

    // Steppers, progress bars and sliders
    virtual void setNumericStepperStyles(ui::NumericStepper& stepper);
    virtual void setNumericStepperTextInputStyles(ui::TextInput& input);
    virtual void setNumericStepperButtonStyles(ui::Button& button);
    virtual void setProgressBarStyles(ui::ProgressBar& bar);
    virtual void setSliderStyles(ui::Slider& slider);
    virtual void setSliderThumbStyles(ui::Button& thumb);
    // The direction and the texture are parameters, so a registered track style has to be a
    // function of its own that passes them in.
    void setSliderTrackStyles(ui::Button& track, ui::Direction direction, const ui::Texture& texture);
    virtual void setHorizontalSliderMinimumTrackStyles(ui::Button& track);
    virtual void setHorizontalSliderMaximumTrackStyles(ui::Button& track);
    virtual void setVerticalSliderMinimumTrackStyles(ui::Button& track);
    virtual void setVerticalSliderMaximumTrackStyles(ui::Button& track);

    // Media controls
    virtual void setSeekSliderStyles(ui::Slider& slider);
    // The seek and volume sliders have thumb and track functions apart from the plain slider's, so
    // one can be restyled without the others.
    virtual void setSeekSliderThumbStyles(ui::Button& thumb);
    virtual void setSeekSliderMinimumTrackStyles(ui::Button& track);
    virtual void setSeekSliderMaximumTrackStyles(ui::Button& track);
    virtual void setVolumeSliderStyles(ui::Slider& slider);
    virtual void setVolumeSliderThumbStyles(ui::Button& thumb);
    virtual void setVolumeSliderMinimumTrackStyles(ui::Button& track);
    virtual void setVolumeSliderMaximumTrackStyles(ui::Button& track);
    virtual void setPlayPauseToggleButtonStyles(ui::ToggleButton& button);
    virtual void setMuteToggleButtonStyles(ui::ToggleButton& button);
    virtual void setFullScreenToggleButtonStyles(ui::ToggleButton& button);
    virtual void setTimeLabelStyles(ui::Label& label);

    // Tabs
    virtual void setBaseTabStyles(ui::ToggleButton& tab);
    virtual void setTabStyles(ui::ToggleButton& tab);
    virtual void setTabWithIconStyles(ui::ToggleButton& tab);
    virtual void setInvertedTabStyles(ui::ToggleButton& tab);
    virtual void setInvertedTabWithIconStyles(ui::ToggleButton& tab);
    virtual void setTabBarStyles(ui::TabBar& bar);
    virtual void setTabBarWithIconsStyles(ui::TabBar& bar);
    virtual void setInvertedTabBarStyles(ui::TabBar& bar);
    virtual void setCombinedNavigatorTabBarStyles(ui::TabBar& bar);
    virtual void setTabNavigatorWithIconsStyles(ui::TabNavigator& navigator);
    virtual void setInvertedTabNavigatorStyles(ui::TabNavigator& navigator);

    // Empty until a derived theme fills it, and emptied again by dispose(). Test it before use, as
    // initializeTextures() does in this class.
    static inline std::optional<display::TextureAtlas> mAtlas;

    // The sizes are 0 until initializeDimensions() has run. They are not cleared by dispose(), so
    // they keep the last theme's values until the next one sets its own.
    static inline int mSmallPaddingSize;
    static inline int mRegularPaddingSize;
    static inline int mTrackSize;
    static inline int mSmallerControlSize;
    static inline int mControlSize;
    static inline int mLargeControlSize;
    static inline int mWideControlSize;
    static inline int mHeaderSize;
    // Derived from mHeaderSize once. An override that changes the header's size afterwards has to
    // compute this again.
    static inline int mHeaderShadowSize;

    // Set at the start of initializeFonts(), and copied from there into the formats below.
    static inline int mSmallFontSize;
    static inline int mRegularFontSize;
    static inline int mLargeFontSize;
    static inline int mExtraLargeFontSize;

    // Made by initializeFonts(); before that they are default formats without the theme's font.
    // This one also becomes the default of text controls in initializeGlobals(), so a change made
    // after that step does not reach the default by itself.
    static inline ui::TextFormat mLightRegularTF;
    static inline ui::TextFormat mLightRegularDisabledTF;
    static inline ui::TextFormat mLightRegularSmallTF;
    static inline ui::TextFormat mLightRegularSmallDisabledTF;
    static inline ui::TextFormat mLightBoldTF;
    static inline ui::TextFormat mLightBoldLargeTF;
    static inline ui::TextFormat mLightBoldLargeDisabledTF;
    static inline ui::TextFormat mDarkRegularTF;
    static inline ui::TextFormat mDarkBoldLargeTF;
    static inline ui::TextFormat mAccentBoldTF;
    static inline ui::TextFormat mAccentBoldExtraLargeTF;
    // A plain copy of the enabled format, taken when the fonts are set up, so a new colour for the
    // enabled one has to be set before the copy.
    static inline ui::TextFormat mAccentBoldExtraLargeDisabledTF;
    static inline ui::TextFormat mAccentRegularTF;
    static inline ui::TextFormat mAccentRegularDisabledTF;
    static inline ui::TextFormat mTabUpTF;

private:
    /// Owns nothing: its weak references tell the kept factories whether the theme still lives.
    std::shared_ptr<BaseTavolinMobileTheme> mAlive{this, [](BaseTavolinMobileTheme*) {}};
};

} // namespace tavolin
