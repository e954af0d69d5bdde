#pragma once

#include "screens/WebPageScreen.h"

namespace tavolin {

/// The privacy policy, as the API host publishes it.
class PrivacyPolicyScreen : public WebPageScreen {
    Q_OBJECT
protected:
    void initialize() override;
};

} // namespace tavolin
