/*
 * Styles single-line inputs, search inputs and text areas. Their backgrounds come from one helper,
 * which makes a skin that changes texture on focus and gives it the size asked for. The two
 * single-line kinds share their paddings and text formats, and the search input adds an icon that
 * follows the focus as well.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/FadeImageSkin.h"
#include "ui/controls/TextArea.h"

namespace tavolin {

namespace {

constexpr qreal INPUT_SKIN_WIDTH = 15;

// The search icon passes no grid, while the input backgrounds pass theirs.
std::unique_ptr<FadeImageSkin> focusSkin(const ui::Texture& up, const ui::Texture& focused,
                                         const QRectF& grid = {})
{
    auto skin = std::make_unique<FadeImageSkin>(up, grid);
    skin->setTextureForState(ui::State::Focused, focused);
    return skin;
}

} // namespace

void BaseTavolinMobileTheme::setTextInputStyles(ui::TextInput& input)
{
    input.setBackgroundSkin(textInputSkin(INPUT_SKIN_WIDTH, mControlSize));
    setBaseTextInputStyles(input);
}

void BaseTavolinMobileTheme::setSearchTextInputStyles(ui::TextInput& input)
{
    input.setBackgroundSkin(textInputSkin(2 * mControlSize, mControlSize));
    input.setGap(mSmallPaddingSize);
    input.setIcon(focusSkin(mSearchIconUpTexture, mSearchIconFocusedTexture));
    setBaseTextInputStyles(input);
}

void BaseTavolinMobileTheme::setBaseTextInputStyles(ui::TextInput& input)
{
    // Dividing by 2.0 keeps the fraction, so 5 gives 2.5, unlike the whole number used for the
    // text area's sides.
    input.setPaddingTop(mSmallPaddingSize / 2.0);
    input.setPaddingLeft(mSmallPaddingSize);
    input.setPaddingRight(mSmallPaddingSize);
    input.setTextFormat(mLightRegularTF);
    input.setDisabledTextFormat(mLightRegularDisabledTF);
    // The prompt gets the same formats as typed text, so the two look alike.
    input.setPromptFormat(mLightRegularTF);
    input.setDisabledPromptFormat(mLightRegularDisabledTF);
}

// The scroll rules come with the scroll container that holds the area's lines.
void BaseTavolinMobileTheme::setTextAreaStyles(ui::TextArea& area)
{
    area.setBackgroundSkin(textInputSkin(2 * mLargeControlSize, 2 * mLargeControlSize));
    // Any fraction is dropped: 10 / 4 gives 2.
    const int sidePadding = mSmallPaddingSize / 4;
    area.setPaddingLeft(sidePadding);
    area.setPaddingRight(sidePadding);
    area.setTextFormat(mLightRegularTF);
    area.setDisabledTextFormat(mLightRegularDisabledTF);
}

std::unique_ptr<ui::DisplayObject> BaseTavolinMobileTheme::textInputSkin(qreal width, qreal height)
{
    auto skin = focusSkin(mTextInputUpTexture, mTextInputFocusedTexture, INPUT_SCALE9_GRID);
    skin->setExplicitSize(width, height);
    return skin;
}

} // namespace tavolin
