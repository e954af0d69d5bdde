#pragma once

#include "data/MyCardRecord.h"

namespace tavolin {

/// One row of the card list. The tapped one is handed to the edit forms.
struct MyCardListItem {
    static constexpr QLatin1StringView NO_EXPIRY{"- / -"};

    MyCardRecord card;
    /// Month, "/" and year in the server's own digits, or NO_EXPIRY.
    QString expiry;

    static MyCardListItem of(const MyCardRecord& card);

    /// A special card has no payment network.
    bool isSpecial() const { return card.cardProvider.isEmpty(); }
};

} // namespace tavolin
