#pragma once

#include "screens/ChildBaseScreen.h"
#include "ui/native/WebView.h"

namespace tavolin {

/// A pushed screen that shows a web page. A loading animation turns until the first page has loaded.
class WebPageScreen : public ChildBaseScreen {
    Q_OBJECT
protected:
    /// Fills the body with a web view that shows the address.
    ui::WebView* showPage(const QUrl& address);
};

} // namespace tavolin
