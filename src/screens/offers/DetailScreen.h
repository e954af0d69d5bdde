#pragma once

#include "screens/IconButtons.h"
#include "screens/LoadingAnimation.h"
#include "ui/navigation/PanelScreen.h"

namespace tavolin {

/// What the offer and lounge screens share: a short title beside a back button, and a loading animation
/// that turns until one record has been fetched.
class DetailScreen : public ui::PanelScreen {
    Q_OBJECT
protected:
    void initialize() override;

    virtual std::unique_ptr<ui::Header> customHeaderFactory() = 0;
    virtual void onBackButton();

    virtual IconAction backButton();

    /// Asks the API for the record. A failed request goes to `onLoaderIOError`.
    void load(const QString& path);
    virtual void onLoaderComplete(const QByteArray& body) = 0;
    void onLoaderIOError();

    void hideLoading();

    /// Ends the loading, and makes the body a column for sections.
    void beginSections();

private:
    LoadingAnimation* _loader = nullptr;
};

} // namespace tavolin
