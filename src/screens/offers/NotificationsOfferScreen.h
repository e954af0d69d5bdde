#pragma once

#include "screens/offers/OfferScreen.h"

namespace tavolin {

/// The offer of a notification, which comes down over the inbox.
class NotificationsOfferScreen : public OfferScreen {
    Q_OBJECT
protected:
    void initialize() override;
    IconAction backButton() override;
};

} // namespace tavolin
