/*
 * Lays a title over a text, with a delete button beside them, and restyles itself by whether the
 * record is unread. The constructor builds the parts once, and `commitData` then fills them for
 * the record to be shown.
 */
#include "screens/offers/NotificationRow.h"

#include "screens/IconButtons.h"
#include "theme/AppTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"
#include "utils/HorizontalLayoutBuilder.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

NotificationRow::NotificationRow(const std::function<void(int)>& onDelete)
    : LayoutGroupItemRenderer(HorizontalLayoutBuilder().setVerticalAlign(ui::VerticalAlign::Middle).build())
{
    addBackground();
    addTexts();
    // The index is read when the button is tapped and not when the row is built, because a row's
    // place changes as others are deleted.
    auto* deleteButton = add(makeIconButton(
        {u"Delete"_s, TavolinMobileThemeIcons::deleteTexture, [this, onDelete] { onDelete(index()); }}));
    deleteButton->setPadding(10);
}

void NotificationRow::addBackground()
{
    // Starts without a texture, as the right one depends on the record. The raw pointer is taken
    // before the image is moved into the skin, which then owns it.
    auto background = std::make_unique<display::Image>(ui::Texture(), AppTheme::LIST_ITEM_SCALE9_GRID);
    _background = background.get();
    setBackgroundSkin(std::move(background));
}

void NotificationRow::addTexts()
{
    auto* texts = add<ui::LayoutGroup>(VerticalLayoutBuilder().setPadding(10).build());
    // The texts take the width that the button leaves, and wrap within it.
    texts->setLayoutData({.percentWidth = 100});
    _title = texts->add<ui::Label>();
    _body = texts->add<ui::Label>();
    _body->setTextFormat(whiteText({.size = 14}));
    for (ui::Label* label : {_title, _body}) {
        label->setWordWrap(true);
        label->setLayoutData({.percentWidth = 100});
    }
}

void NotificationRow::commitData(const NotificationRecord& notification)
{
    const bool unread = notification.isUnread;
    _title->setText(notification.title);
    // Weight and background are set for both states, so a row that was unread loses its bold once
    // it is read.
    _title->setTextFormat(whiteText({.size = 16, .bold = unread}));
    _body->setText(notification.body);
    _background->setTexture(unread ? AppTheme::notificationItemUnreadTexture
                                   : AppTheme::notificationItemReadTexture);
    setTouchable(unread);
}

} // namespace tavolin
