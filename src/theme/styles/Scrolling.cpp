/*
 * Gives scrolling controls their scroll bars and styles the bars and their thumbs.
 * setScrollerStyles is the common base, used here by containers and scroll texts and elsewhere by
 * panels and lists. It installs the factory that makes a bar for a direction, and that direction
 * later decides which thumb style the bar names.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "ui/controls/ScrollText.h"
#include "ui/layouts/HorizontalLayout.h"

namespace tavolin {

namespace {

// Used for the thumbs of both directions; their width is passed empty and so is not fixed here.
constexpr qreal THUMB_SKIN_HEIGHT = 26;

} // namespace

void BaseTavolinMobileTheme::setScrollerStyles(ui::Scroller& scroller)
{
    // Passed without an object, so scrollBarFactory has to stay static.
    scroller.setScrollBarFactory(scrollBarFactory);
    scroller.setElasticEdges(false);
}

std::unique_ptr<ui::SimpleScrollBar> BaseTavolinMobileTheme::scrollBarFactory(ui::Direction direction)
{
    return std::make_unique<ui::SimpleScrollBar>(direction);
}

void BaseTavolinMobileTheme::setSimpleScrollBarStyles(ui::SimpleScrollBar& scrollBar)
{
    scrollBar.setCustomThumbStyleName(scrollBar.direction() == ui::Direction::Horizontal
                                          ? THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB
                                          : THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB);
    // A whole number, so a fraction is dropped: 10 / 4 gives 2.
    const int padding = mSmallPaddingSize / 4;
    scrollBar.setPaddingTop(padding);
    scrollBar.setPaddingRight(padding);
    scrollBar.setPaddingBottom(padding);
}

void BaseTavolinMobileTheme::setHorizontalSimpleScrollBarThumbStyles(ui::Button& thumb)
{
    thumb.setBackgroundSkin(
        nineSlice(mHorizontalScrollBarTexture, HORIZONTAL_SCROLL_BAR_SCALE9_GRID, {}, THUMB_SKIN_HEIGHT));
    thumb.setHasLabel(false);
}

void BaseTavolinMobileTheme::setVerticalSimpleScrollBarThumbStyles(ui::Button& thumb)
{
    thumb.setBackgroundSkin(
        nineSlice(mVerticalScrollBarTexture, VERTICAL_SCROLL_BAR_SCALE9_GRID, {}, THUMB_SKIN_HEIGHT));
    thumb.setHasLabel(false);
}

void BaseTavolinMobileTheme::setScrollContainerStyles(ui::ScrollContainer& container)
{
    setScrollerStyles(container);
}

void BaseTavolinMobileTheme::setToolbarScrollContainerStyles(ui::ScrollContainer& container)
{
    setScrollerStyles(container);
    const qreal space = mRegularPaddingSize;
    // Adding a number to empty margins puts it on all four sides, so the edges are as wide as the
    // gap.
    container.setLayout(std::make_shared<ui::HorizontalLayout>(
        ui::LinearLayout::Options{.gap = space, .padding = QMarginsF() + space}));
    container.setBackgroundSkin(
        nineSlice(mBackgroundPlainTexture, BACKGROUND_SCALE9_GRID, mControlSize, mControlSize));
}

void BaseTavolinMobileTheme::setScrollTextStyles(ui::ScrollText& text)
{
    setScrollerStyles(text);
    text.setTextFormat(mLightRegularTF);
    text.setDisabledTextFormat(mLightRegularDisabledTF);
    text.setPadding(mRegularPaddingSize);
    // Has to follow setPadding, which would otherwise overwrite the wider right side.
    text.setPaddingRight(mRegularPaddingSize + mSmallPaddingSize);
}

} // namespace tavolin
