/*
 * Pairs a card with its expiry for display: "2027-05-31" becomes "05/2027", and a text without
 * "-", even an empty one, becomes NO_EXPIRY.
 */
#include "data/MyCardListItem.h"

namespace tavolin {

MyCardListItem MyCardListItem::of(const MyCardRecord& card)
{
    const QStringList date = card.expiry.split(u'-');
    return {card, date.size() < 2 ? QString(NO_EXPIRY) : date[1] + u'/' + date[0]};
}

} // namespace tavolin
