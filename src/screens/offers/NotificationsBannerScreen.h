#pragma once

#include "screens/ChildBaseScreen.h"

namespace tavolin {

/// The picture of a notification, across the whole width.
class NotificationsBannerScreen : public ChildBaseScreen {
    Q_OBJECT
protected:
    void initialize() override;
    std::unique_ptr<ui::Header> customHeaderFactory() override;
};

} // namespace tavolin
