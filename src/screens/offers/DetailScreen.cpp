/*
 * Fetches one record behind a loading animation and hands the body of a good reply to the
 * subclass. The animation exists only once `load` has run, so `hideLoading` and `beginSections`
 * must come after it.
 */
#include "screens/offers/DetailScreen.h"

#include "data/Api.h"
#include "data/NoInternetAlert.h"
#include "ui/layouts/AnchorLayout.h"
#include "ui/navigation/ScreenStackEntry.h"
#include "utils/VerticalLayoutBuilder.h"

namespace tavolin {

void DetailScreen::initialize()
{
    PanelScreen::initialize();
    setHeaderFactory([this] { return customHeaderFactory(); });
    setBackButtonHandler([this] { onBackButton(); });
    setLayout(std::make_shared<ui::AnchorLayout>());
}

void DetailScreen::onBackButton()
{
    // Leaving goes out as an event, so a subclass changes it by overriding this one method.
    dispatchEvent(ui::COMPLETE);
}

IconAction DetailScreen::backButton()
{
    return backAction([this] { onBackButton(); });
}

void DetailScreen::load(const QString& path)
{
    _loader = add<LoadingAnimation>();
    Api::get(path, this, [this](const HttpReply& reply) {
        if (!reply.ok())
            return onLoaderIOError();
        onLoaderComplete(reply.body);
    });
}

void DetailScreen::onLoaderIOError()
{
    hideLoading();
    checkForConnection();
}

void DetailScreen::hideLoading()
{
    _loader->hideLoading();
}

void DetailScreen::beginSections()
{
    hideLoading();
    // Replaces the anchor layout of `initialize`, so sections added from here on stack downwards.
    setLayout(VerticalLayoutBuilder().setHorizontalAlign(ui::HorizontalAlign::Center).build());
}

} // namespace tavolin
