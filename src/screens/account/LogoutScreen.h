#pragma once

#include "screens/BaseScreen.h"

namespace tavolin {

/// Signs the user out as soon as it is shown. It has no controls, and stays only if that fails.
class LogoutScreen : public BaseScreen {
    Q_OBJECT
protected:
    void initialize() override;
};

} // namespace tavolin
