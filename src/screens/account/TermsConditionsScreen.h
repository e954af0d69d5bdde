#pragma once

#include "screens/WebPageScreen.h"

namespace tavolin {

/// The terms and conditions, as the API host publishes them.
class TermsConditionsScreen : public WebPageScreen {
    Q_OBJECT
protected:
    void initialize() override;
};

} // namespace tavolin
