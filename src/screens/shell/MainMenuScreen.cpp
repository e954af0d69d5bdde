/*
 * Builds a list of six fixed items, to which a seventh for logging out can be appended and later
 * removed. Callers pick rows through the Item enum, whose numbers are list positions, so
 * fixedItems and the enum must keep the same order. The list is created in initialize, and select,
 * the badge setter and the logout methods use it unchecked, so they need that to have run. A badge
 * count is stored in the item, and showItem turns it into a control when it fills the row.
 */
#include "screens/shell/MainMenuScreen.h"

#include "app/ScreenID.h"
#include "data/Constants.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "screens/shell/NotificationBadge.h"
#include "theme/AppTheme.h"
#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

using Icons = TavolinMobileThemeIcons;

std::unique_ptr<ui::Header> customHeaderFactory()
{
    auto header = std::make_unique<ui::Header>();
    header->setExplicitHeight(0);
    return header;
}

std::unique_ptr<ui::ItemRenderer> createItemRenderer()
{
    auto row = std::make_unique<ui::ItemRenderer>();
    row->setTextFormat({.font = AppTheme::FONT_NAME, .size = 16, .color = 0x231F20});
    row->setSelectedTextFormat({.font = AppTheme::FONT_NAME, .size = 16, .color = 0xC42D47});
    row->setBackgroundSkin(std::make_unique<display::Image>(AppTheme::menuListItemRendererTexture));
    row->setGap(0);
    row->setMinAccessoryGap(0); // The longest label and the badge only just fit side by side.
    return row;
}

} // namespace

void MainMenuScreen::initialize()
{
    PanelScreen::initialize();
    addList();
    setExplicitWidth(display::stageWidth(0.5));
    setPadding(0);
    setHeaderFactory(customHeaderFactory);
}

QList<MainMenuScreen::MenuItem> MainMenuScreen::fixedItems()
{
    // Home is 0 and Notifications 3, as in Item, and these six entries leave index 6 for Logout.
    // Inserting an item here means renumbering the enum.
    return {
        {u"Home"_s, ScreenID::HOME, Icons::homeTexture},
        {u"My Cards"_s, ScreenID::MY_CARDS, Icons::paymentTexture},
        {u"Account"_s, ScreenID::ACCOUNT_DETAILS, Icons::accountCircleTexture},
        {u"Notifications"_s, ScreenID::NOTIFICATIONS, Icons::notificationsTexture,
         Constants::notificationBadge},
        {u"Settings"_s, ScreenID::SETTINGS, Icons::settingsTexture},
        {u"Contact Us"_s, ScreenID::CONTACT_US, Icons::mailTexture},
    };
}

void MainMenuScreen::showItem(ui::ItemRenderer& row, const MenuItem& item)
{
    row.setLabel(item.label);
    row.setIcon(item.icon);
    row.setAccessory(item.badge > 0 ? std::make_unique<NotificationBadge>(item.badge) : nullptr);
}

void MainMenuScreen::addList()
{
    _list = add<ui::ListOf<MenuItem>>(fixedItems());
    _list->setItemRenderer(createItemRenderer, showItem);
    _list->setLayoutData(ui::LayoutData::fill());
    _list->setClipContent(false);
    _list->setBackgroundSkin(std::make_unique<display::Quad>(1, 1, 0xFFFFFF, 0.71));
    // Selected before the connection below is made, so the initial choice is not announced through
    // changed().
    select(Item::Home);
    connect(_list, &ui::List::changed, this, [this] {
        if (_list->selectedItem())
            emit changed();
    });
    _list->revealScrollBars();
}

void MainMenuScreen::setNotificationBadge(int count)
{
    _list->items().update(static_cast<int>(Item::Notifications),
                          [count](MenuItem& item) { item.badge = count; });
}

void MainMenuScreen::addLogoutItem()
{
    // With six items index 6 is free and append fills it. On a second call it is taken, and
    // nothing is added.
    if (!_list->items().hasIndex(static_cast<int>(Item::Logout)))
        _list->items().append({u"Logout"_s, ScreenID::LOGOUT, Icons::exitToAppTexture});
}

void MainMenuScreen::removeLogoutItem()
{
    _list->items().removeAt(static_cast<int>(Item::Logout));
}

} // namespace tavolin
