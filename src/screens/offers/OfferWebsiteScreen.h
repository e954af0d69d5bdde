#pragma once

#include "screens/WebPageScreen.h"
#include "ui/controls/TextInput.h"

namespace tavolin {

/// An offer's web site, above a bar with back, forward and the address of the page.
class OfferWebsiteScreen : public WebPageScreen {
    Q_OBJECT
protected:
    void initialize() override;

private:
    void addFooter();
    void showLocation();

    ui::WebView* _browser = nullptr;
    ui::Button* _backButton = nullptr;
    ui::Button* _forwardButton = nullptr;
    ui::TextInput* _locationField = nullptr;
};

} // namespace tavolin
