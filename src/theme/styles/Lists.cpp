/*
 * Styles lists, grouped lists and trees, with the rows, headers and footers in them. Specific
 * styles call the general ones first and then overwrite what differs: a tree row starts as an
 * ordinary row, and a footer as a group header. Rows and group headers get their image loaders
 * from imageLoaderFactory(), which tints them light. Whether a row gets a ripple depends on the
 * list that owns it.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "theme/feedback/ListItemRadialAnimationManager.h"
#include "ui/controls/GroupedList.h"
#include "ui/controls/Tree.h"
#include "ui/controls/TreeItemRenderer.h"
#include "ui/style/StateSkin.h"

namespace tavolin {

namespace {

bool isSelectable(const ui::ItemRenderer& row)
{
    // A row without an owner counts as selectable. The rows of a tree count even when selection is
    // off; other lists decide by isSelectable().
    const ui::List* list = row.owner();
    return !list || list->isSelectable() || qobject_cast<const ui::Tree*>(list);
}

std::unique_ptr<ui::DisplayObject> disclosureIcon(const ui::Texture& texture, int touchSize)
{
    auto icon = std::make_unique<ui::StateSkin>(ui::ByState<ui::Texture>{.defaultValue = texture});
    icon->setScale(0.75);
    icon->setColor(BaseTavolinMobileTheme::COLOR_UI_LIGHT);
    // The touch size is set apart from the picture, which is drawn at only three quarters of its
    // size.
    icon->setMinTouchSize(QSize(touchSize, touchSize));
    return icon;
}

} // namespace

void BaseTavolinMobileTheme::setListStyles(ui::List& list)
{
    setScrollerStyles(list);
    list.setBackgroundSkin(nineSlice(mBackgroundPlainTexture, BACKGROUND_SCALE9_GRID));
}

void BaseTavolinMobileTheme::setItemRendererStyles(ui::ItemRenderer& row)
{
    auto skin = std::make_unique<FadeImageSkin>(mListItemRendererUpTexture, LIST_ITEM_SCALE9_GRID);
    skin->setTextureForState(ui::State::Down, mListItemRendererDownTexture);
    skin->setSelectedTexture(mListItemRendererSelectedTexture);
    skin->setExplicitSize(mLargeControlSize, mLargeControlSize);
    row.setBackgroundSkin(std::move(skin));

    setBaseItemRendererStyles(row);
    row.setHorizontalAlign(ui::HorizontalAlign::Left);
    row.setPaddingLeft(mSmallPaddingSize);
    row.setPaddingRight(mSmallPaddingSize);
    row.setMinGap(mRegularPaddingSize);
    row.setIconLoaderFactory(keptFactory(&BaseTavolinMobileTheme::imageLoaderFactory));
    row.setAccessoryLoaderFactory(keptFactory(&BaseTavolinMobileTheme::imageLoaderFactory));
    // Decided when the row is styled: the owner must be set by then, and a later change of
    // isSelectable() does not by itself add or remove the ripple.
    if (isSelectable(row))
        ListItemRadialAnimationManager::getInstance().add(row);
}

void BaseTavolinMobileTheme::setBaseItemRendererStyles(ui::ItemRenderer& row)
{
    row.setGap(mRegularPaddingSize);
    row.setIconPosition(ui::Side::Left);
    row.setAccessoryPosition(ui::Side::Right);
    // No upper limit, only the minimum below, so the accessory can stand well apart from the rest
    // of the row.
    row.setAccessoryGap(ui::UNBOUNDED);
    row.setMinAccessoryGap(mRegularPaddingSize);
    row.setTextFormat(mLightRegularTF);
    row.setDisabledTextFormat(mLightRegularDisabledTF);
    row.setAccessoryLabelFormat(mLightRegularTF);
    row.setIconLabelFormat(mLightRegularTF);
}

std::unique_ptr<ui::ImageLoader> BaseTavolinMobileTheme::imageLoaderFactory()
{
    auto loader = std::make_unique<ui::ImageLoader>();
    loader->setColor(COLOR_UI_LIGHT);
    return loader;
}

void BaseTavolinMobileTheme::setGroupedListStyles(ui::GroupedList& list)
{
    setListStyles(list);
    list.setCustomLastItemRendererStyleName(THEME_STYLE_NAME_GROUPED_LIST_LAST_ITEM_RENDERER);
}

void BaseTavolinMobileTheme::setGroupedListHeaderRendererStyles(ui::GroupedListHeaderRenderer& header)
{
    header.setBackgroundSkin(nineSlice(mGroupedListHeaderTexture, LIST_ITEM_SCALE9_GRID));
    header.setHorizontalAlign(ui::HorizontalAlign::Left);
    header.setPadding(mSmallPaddingSize);
    header.setContentLoaderFactory(keptFactory(&BaseTavolinMobileTheme::imageLoaderFactory));
    header.setTextFormat(mAccentBoldTF);
    header.setDisabledTextFormat(mLightRegularDisabledTF);
}

void BaseTavolinMobileTheme::setGroupedListFooterRendererStyles(ui::GroupedListHeaderRenderer& footer)
{
    setGroupedListHeaderRendererStyles(footer);
    footer.setCustomContentLabelStyleName(THEME_STYLE_NAME_GROUPED_LIST_FOOTER_CONTENT_LABEL);
    // Both formats replace those of the header and must follow that call. They are the same, so
    // disabling a footer does not change its text format.
    footer.setTextFormat(mLightBoldTF);
    footer.setDisabledTextFormat(mLightBoldTF);
}

void BaseTavolinMobileTheme::setTreeStyles(ui::Tree& tree)
{
    setListStyles(tree);
}

void BaseTavolinMobileTheme::setTreeItemRendererStyles(ui::TreeItemRenderer& row)
{
    setItemRendererStyles(row);
    // Replaces the wider gap of ordinary rows. The minimum must shrink as well, or it would hold
    // the gap at mRegularPaddingSize.
    row.setGap(mSmallPaddingSize);
    row.setMinGap(mSmallPaddingSize);
    // Takes the full width of the texture, while the icon is drawn at 0.75: a texture 24 wide
    // gives an indentation of 24 and an icon 18 wide.
    row.setIndentation(mTreeDisclosureOpenIconTexture.size().width());
    row.setDisclosureOpenIcon(disclosureIcon(mTreeDisclosureOpenIconTexture, mSmallerControlSize));
    row.setDisclosureClosedIcon(disclosureIcon(mTreeDisclosureClosedIconTexture, mSmallerControlSize));
}

} // namespace tavolin
