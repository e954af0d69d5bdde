/*
 * Offers a thumb up and a thumb down and sends the answer through WebformExchange. Each tap first
 * spins its button, and the next step starts only when the turn is complete. A thumb up then sends
 * its report directly, while a thumb down opens a callout at its button with a list of reasons and
 * a submit button. Both ways end in sendReport(), which needs nothing but the text of the reason.
 */
#include "screens/offers/OfferFeedback.h"

#include "display/Stage.h"
#include "display/TweenEngine.h"
#include "screens/IconButtons.h"
#include "screens/offers/DetailParts.h"
#include "screens/offers/WebformExchange.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"
#include "ui/controls/Radio.h"
#include "ui/controls/ToggleGroup.h"
#include "ui/popups/Callout.h"
#include "ui/style/Variants.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using ui::HorizontalAlign;

namespace tavolin {

namespace {

using Icons = TavolinMobileThemeIcons;

// The remainder keeps the angle within one turn: halfway, 360 * 0.5 gives 180 degrees, and at the
// end 360 * 1 leaves 0, so the button stands upright again for the next tap. Negative degrees turn
// it the other way. The lambda copies its captures because it still runs after this function has
// returned.
void spin(ui::Button* button, qreal degrees, std::function<void()> onComplete)
{
    const auto turn = [=](qreal progress) { button->setRotation(std::fmod(degrees * progress, 360)); };
    display::animate(button,
                     {.duration = 0.2s,
                      .ease = display::Ease::InOut,
                      .onUpdate = turn,
                      .onComplete = std::move(onComplete)});
}

void addReportTitle(ui::Container& form)
{
    auto* title = form.add<ui::Label>(u"Report Offer"_s);
    title->setTextFormat(darkText({.size = 18, .bold = true, .horizontalAlign = HorizontalAlign::Center}));
    title->setPaddingBottom(10);
}

ui::ToggleGroup* addReasons(ui::Container& form)
{
    auto* column = form.add<ui::LayoutGroup>(VerticalLayoutBuilder().setGap(10).build());
    auto* reasons = new ui::ToggleGroup(column);
    // The label doubles as the reason that is sent, so a new wording here changes the report as
    // well.
    for (const QString& reason : {u"Merchant Rejected"_s, u"Merchant Unaware"_s, u"Offer Expired"_s}) {
        auto* radio = column->add<ui::Radio>(reason);
        radio->setTextFormat(darkText({.size = 18}));
        // The column lays the radio out, while the group keeps track of which one is selected.
        reasons->addItem(radio);
    }
    return reasons;
}

ui::Button* addSubmitButton(ui::Container& form)
{
    auto* button = form.add<ui::Button>(u"Submit Report"_s, Icons::sendTexture);
    button->addStyleName(ui::DANGER_BUTTON_VARIANT);
    button->setIconPosition(ui::Side::Right);
    return button;
}

} // namespace

void OfferFeedback::initialize()
{
    setLayout(VerticalLayoutBuilder().setHorizontalAlign(HorizontalAlign::Center).build());
    addSectionHeading(*this, u"Offer Feedback"_s);
    auto* row = addRow(*this, HorizontalAlign::Center);
    _likeBtn = row->add(
        makeIconButton({u"Thumbs Up"_s, Icons::thumbUpTexture, [this] { likeButton_triggerHandler(); }}));
    _disLikeBtn = row->add(makeIconButton(
        {u"Thumbs Down"_s, Icons::thumbDownTexture, [this] { reportButton_triggeredHandler(); }}));
}

void OfferFeedback::likeButton_triggerHandler()
{
    spin(_likeBtn, 360, [this] { sendReport(u"Thumbs Up"_s); });
}

void OfferFeedback::reportButton_triggeredHandler()
{
    spin(_disLikeBtn, -360, [this] { reportOffer(); });
}

void OfferFeedback::reportOffer()
{
    auto form = std::make_unique<ui::LayoutGroup>(
        VerticalLayoutBuilder().setGap(5).setLastGap(20).setHorizontalAlign(HorizontalAlign::Center).build());
    form->setExplicitWidth(display::stageWidth(0.85));
    addReportTitle(*form);
    const ui::ToggleGroup* reasons = addReasons(*form);
    const ui::Button* submit = addSubmitButton(*form);

    // The form is handed over here, so `form` must not be used below. The pointers to its parts
    // were taken before, and moving the owning pointer does not move the widgets themselves.
    ui::Callout* callout = ui::Callout::show(std::move(form), _disLikeBtn);
    connect(submit, &ui::Button::triggered, this, [this, callout, reasons] {
        callout->dispose();
        sendReport(reasons->selectedItem()->label());
    });
}

void OfferFeedback::sendReport(const QString& reason)
{
    WebformExchange::send(WebformSubmission::offerReport(reason),
                          u"Please wait, while we send your feedback"_s, this);
}

} // namespace tavolin
