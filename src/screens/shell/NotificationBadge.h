#pragma once

#include "ui/controls/Label.h"

namespace tavolin {

/// The number of unread notifications on a disc, which is hidden while there are none.
class NotificationBadge : public ui::Label {
    Q_OBJECT
public:
    explicit NotificationBadge(int count);

    void setCount(int count);
};

} // namespace tavolin
