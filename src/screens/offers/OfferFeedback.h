#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/LayoutGroup.h"

namespace tavolin {

/// The block that closes an offer: a thumb up, which reports at once, and a thumb down, which asks for a
/// reason.
class OfferFeedback : public ui::LayoutGroup {
    Q_OBJECT
protected:
    void initialize() override;

private:
    void likeButton_triggerHandler();
    void reportButton_triggeredHandler();
    void reportOffer();
    void sendReport(const QString& reason);

    ui::Button* _likeBtn = nullptr;
    ui::Button* _disLikeBtn = nullptr;
};

} // namespace tavolin
