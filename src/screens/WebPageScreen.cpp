/*
 * Loads a page in a hidden web view and shows it in place of the animation once complete.
 */
#include "screens/WebPageScreen.h"

#include "screens/LoadingAnimation.h"

namespace tavolin {

ui::WebView* WebPageScreen::showPage(const QUrl& address)
{
    setVerticalScrollPolicy(ui::ScrollPolicy::Off); // Drags are the page's.
    auto* browser = add<ui::WebView>();
    browser->setLayoutData(ui::LayoutData::fill());
    browser->setVisible(false);

    auto* loader = LoadingAnimation::standOnMiddleLine(*this);
    connect(browser, &ui::WebView::complete, loader, [browser, loader] {
        loader->hideLoading();
        browser->setVisible(true);
    });

    // Loading starts last, so that the handler above is already connected when the page completes.
    browser->load(address);
    return browser;
}

} // namespace tavolin
