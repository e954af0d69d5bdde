/*
 * Holds one program-wide set of control textures for derived classes, with the constants that say
 * how to stretch them. The fields are static, so every derived class sees the same textures, and
 * calling takeTextures again changes them for all. Until its first call each field is a
 * default-constructed texture. A grid gives the x, y, width and height of the centre cell: the
 * corners around it keep their size, the edges stretch one way and the centre stretches both ways.
 */
#pragma once

#include "display/TextureAtlas.h"

namespace tavolin {

/// The textures of the theme's controls, and the nine-slice grids that cut them, in points.
class ThemeTextures {
protected:
    // The centre runs from 3.5 to 3.5 + 10 = 13.5 in both directions, so the left and top margins
    // of 3.5 points are kept. Fractions are fine, as QRectF holds reals.
    static constexpr QRectF BUTTON_SCALE9_GRID{3.5, 3.5, 10, 10};
    // Across, only the one-point column from 2 to 3 stretches; down, it is the rows from 2 to 34.
    static constexpr QRectF BUTTON_QUIET_SCALE9_GRID{2, 2, 1, 32};
    // The left 19.5 points keep their width, and only the column from 19.5 to 21.5 widens. The
    // mask in BackButtonRadialAnimationManager has its shoulder at 19, within that fixed part, so
    // a change here has to be matched there.
    static constexpr QRectF BUTTON_BACK_SCALE9_GRID{19.5, 5, 2, 29};
    // The other way round from the back button: the stretching column is at 4 to 5, and all to the
    // right of it keeps its width. That is why the mask in ForwardButtonRadialAnimationManager
    // measures its shoulder from the right edge.
    static constexpr QRectF BUTTON_FORWARD_SCALE9_GRID{4, 5, 1, 29};
    // A centre of one point by one leaves nearly the whole image to the fixed corners, which keeps
    // a curved outline from being distorted.
    static constexpr QRectF BUTTON_CALL_TO_ACTION_SCALE9_GRID{24.5, 23, 1, 1};
    static constexpr QRectF TOGGLE_SWITCH_THUMB_SCALE9_GRID{11.5, 11.5, 1, 1};
    static constexpr QRectF SLIDER_THUMB_SCALE9_GRID{12, 12, 1, 1};
    static constexpr QRectF PROGRESS_BAR_SCALE9_GRID{1, 1, 2, 2};
    // The horizontal and vertical slider grids are each other's transpose, with x and y swapped
    // and width and height swapped. Change them as a pair.
    static constexpr QRectF SLIDER_HORIZONTAL_SCALE9_GRID{0.5, 1, 2, 0.5};
    static constexpr QRectF SLIDER_VERTICAL_SCALE9_GRID{1, 0.5, 0.5, 2};
    static constexpr QRectF SEEK_SLIDER_SCALE9_GRID{0.5, 0.5, 1, 1};
    static constexpr QRectF BACKGROUND_SCALE9_GRID{1, 1, 1, 1};
    // The top 10 points are fixed and the rows from 10 to 68.5 stretch, so a taller header does
    // not scale what is drawn in that top strip.
    static constexpr QRectF HEADER_SHADOW_SCALE9_GRID{2, 10, 1, 58.5};
    static constexpr QRectF INPUT_SCALE9_GRID{1.5, 1.5, 6.5, 45};
    // The centre is 22 points long but one high, from 6.5 to 28.5 across and 6.5 to 7.5 down.
    static constexpr QRectF TOGGLE_SWITCH_TRACK_SCALE9_GRID{6.5, 6.5, 22, 1};
    static constexpr QRectF TAB_SCALE9_GRID{4, 4, 2, 4};
    static constexpr QRectF BACKGROUND_POPUP_SCALE9_GRID{10, 10, 4, 11};
    static constexpr QRectF LIST_ITEM_SCALE9_GRID{1, 1, 8, 48};
    // The centre ends at 1 + 17.5 = 18.5 across and 1 + 23 = 24 down; what the image holds beyond
    // that is not stretched in that direction.
    static constexpr QRectF DROP_DOWN_LIST_BACKGROUND_SCALE9_GRID{1, 1, 17.5, 23};
    static constexpr QRectF SPINNER_LIST_OVERLAY_SCALE9_GRID{4, 4, 2, 42};
    static constexpr QRectF DATE_TIME_SPINNER_BACKGROUND_SCALE9_GRID{2, 2, 6, 6};
    // With x at 0 there is no fixed column on the left; the bar keeps its top 5 points and
    // stretches from 5 to 18. The horizontal grid below is the transpose.
    static constexpr QRectF VERTICAL_SCROLL_BAR_SCALE9_GRID{0, 5, 3, 13};
    static constexpr QRectF HORIZONTAL_SCROLL_BAR_SCALE9_GRID{5, 0, 13, 3};

    /// Fills every field below and those of the effects; without an atlas, empties them.
    static void takeTextures(const display::TextureAtlas* atlas);

    // Being static inline, these fields have one definition however many sources include the
    // header. They are not const because takeTextures assigns them at run time.
    static inline display::Texture mButtonAlertQuietDownTexture;
    static inline display::Texture mBackgroundPlainTexture;
    static inline display::Texture mBackgroundPopUpTexture;
    static inline display::Texture mBackgroundToolbarTexture;
    static inline display::Texture mBackgroundDrawersTexture;
    static inline display::Texture mDropDownListBackgroundTexture;
    static inline display::Texture mDateTimeSpinnerBackgroundTexture;
    static inline display::Texture mButtonPrimaryUpTexture;
    static inline display::Texture mButtonPrimaryDownTexture;
    static inline display::Texture mButtonPrimaryDisabledTexture;
    // Quiet buttons have a texture for the down state only; there is no up or disabled partner
    // among these fields.
    static inline display::Texture mButtonPrimaryQuietDownTexture;
    static inline display::Texture mButtonAccentUpTexture;
    static inline display::Texture mButtonAccentDownTexture;
    static inline display::Texture mButtonAccentDisabledTexture;
    static inline display::Texture mButtonAccentQuietDownTexture;
    // The selected look has an up and a disabled texture but none for down.
    static inline display::Texture mButtonSelectedUpTexture;
    static inline display::Texture mButtonSelectedDisabledTexture;
    static inline display::Texture mButtonHeaderQuietDownTexture;
    static inline display::Texture mButtonCallToActionPrimaryUpTexture;
    static inline display::Texture mButtonCallToActionPrimaryDownTexture;
    static inline display::Texture mButtonCallToActionPrimaryDisabledTexture;
    static inline display::Texture mButtonCallToActionAccentUpTexture;
    static inline display::Texture mButtonCallToActionAccentDownTexture;
    static inline display::Texture mButtonCallToActionAccentDisabledTexture;
    static inline display::Texture mButtonBackUpTexture;
    static inline display::Texture mButtonBackDownTexture;
    static inline display::Texture mButtonBackDisabledTexture;
    static inline display::Texture mButtonForwardUpTexture;
    static inline display::Texture mButtonForwardDownTexture;
    static inline display::Texture mButtonForwardDisabledTexture;
    // One arrow image for each side, so none has to be rotated.
    static inline display::Texture mCalloutUpArrowTexture;
    static inline display::Texture mCalloutRightArrowTexture;
    static inline display::Texture mCalloutDownArrowTexture;
    static inline display::Texture mCalloutLeftArrowTexture;
    // Six icons: up, down and disabled, each unselected and selected. The radio icons below follow
    // the same pattern, so a new state needs a pair in both sets.
    static inline display::Texture mCheckUpIconTexture;
    static inline display::Texture mCheckDownIconTexture;
    static inline display::Texture mCheckDisabledIconTexture;
    static inline display::Texture mCheckSelectedUpIconTexture;
    static inline display::Texture mCheckSelectedDownIconTexture;
    static inline display::Texture mCheckSelectedDisabledIconTexture;
    // Unlike the ordinary list rows below, these have no selected texture.
    static inline display::Texture mDropDownListItemRendererUpTexture;
    static inline display::Texture mDropDownListItemRendererDownTexture;
    static inline display::Texture mHeaderBackgroundTexture;
    static inline display::Texture mHeaderShadowBackgroundTexture;
    static inline display::Texture mListItemRendererUpTexture;
    static inline display::Texture mListItemRendererDownTexture;
    static inline display::Texture mListItemRendererSelectedTexture;
    static inline display::Texture mGroupedListHeaderTexture;
    static inline display::Texture mPageIndicatorNormalTexture;
    static inline display::Texture mPageIndicatorSelectedTexture;
    // This and the next field lack the Texture ending of the others, yet have the same type and
    // are covered by takeTextures too.
    static inline display::Texture mPickerListButtonIcon;
    static inline display::Texture mPickerListButtonDisabledIcon;
    // There is one fill for all states; only the background has a disabled version. The sliders
    // below are arranged alike.
    static inline display::Texture mProgressBarFillTexture;
    static inline display::Texture mProgressBarBackgroundTexture;
    static inline display::Texture mProgressBarBackgroundDisabledTexture;
    static inline display::Texture mSliderHorizontalFillTexture;
    static inline display::Texture mSliderHorizontalBackgroundTexture;
    static inline display::Texture mSliderHorizontalBackgroundDisabledTexture;
    static inline display::Texture mSliderVerticalFillTexture;
    static inline display::Texture mSliderVerticalBackgroundTexture;
    static inline display::Texture mSliderVerticalBackgroundDisabledTexture;
    static inline display::Texture mRadioUpIconTexture;
    static inline display::Texture mRadioDownIconTexture;
    static inline display::Texture mRadioDisabledIconTexture;
    static inline display::Texture mRadioSelectedUpIconTexture;
    static inline display::Texture mRadioSelectedDownIconTexture;
    static inline display::Texture mRadioSelectedDisabledIconTexture;
    static inline display::Texture mVerticalScrollBarTexture;
    static inline display::Texture mHorizontalScrollBarTexture;
    static inline display::Texture mSpinnerListSelectionOverlayTexture;
    static inline display::Texture mTabUpTexture;
    static inline display::Texture mTabDownTexture;
    static inline display::Texture mTabInvertedUpTexture;
    static inline display::Texture mTabInvertedDownTexture;
    static inline display::Texture mTextInputUpTexture;
    static inline display::Texture mTextInputFocusedTexture;
    static inline display::Texture mSearchIconUpTexture;
    static inline display::Texture mSearchIconFocusedTexture;
    static inline display::Texture mToggleSwitchTrackOnTexture;
    static inline display::Texture mToggleSwitchTrackOffTexture;
    // One texture serves the disabled track whether the switch is on or off, and the same holds
    // for the disabled thumb.
    static inline display::Texture mToggleSwitchTrackDisabledTexture;
    static inline display::Texture mToggleSwitchThumbOnTexture;
    static inline display::Texture mToggleSwitchThumbOffTexture;
    static inline display::Texture mToggleSwitchThumbDisabledTexture;
    static inline display::Texture mTreeDisclosureOpenIconTexture;
    static inline display::Texture mTreeDisclosureClosedIconTexture;
    static inline display::Texture mPlayIconTexture;
    static inline display::Texture mPauseIconTexture;
    static inline display::Texture mFullScreenEnterIconTexture;
    static inline display::Texture mFullScreenExitIconTexture;
    static inline display::Texture mVolumeUpIconTexture;
    static inline display::Texture mVolumeDownIconTexture;
    static inline display::Texture mVolumeSliderMinTrackTexture;
    static inline display::Texture mVolumeSliderMaxTrackTexture;
    static inline display::Texture mSeekSliderFillTexture;
    static inline display::Texture mSeekSliderBackgroundTexture;
};

} // namespace tavolin
