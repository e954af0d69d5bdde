/*
 * Builds a modal sheet from a title, the caller's wheels and a cancel and accept button, and fades
 * it in as a pop-up. The static open is the way in: it connects the answer, starts the fade and
 * hands the dialog to PopUpManager. Either button or a dismissal disposes of the dialog, but only
 * the accept button emits accepted. The wheels stay the caller's to read, so accepted carries no
 * values.
 */
#include "ui/native/WheelDialog.h"

#include "display/TweenEngine.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SpinnerList.h"
#include "ui/layouts/HorizontalLayout.h"
#include "ui/layouts/VerticalLayout.h"
#include "ui/native/RoundedSkin.h"
#include "ui/popups/PopUpManager.h"
#include "ui/style/Variants.h"

using namespace std::chrono_literals;

namespace ui {

namespace {

constexpr qreal MARGIN = 10;
constexpr qreal PADDING = 16;
constexpr qreal ROW_HEIGHT = 44;
constexpr qreal WIDEST = 420;

QRectF sheetBounds(DisplayObject& sheet, QSizeF stage)
{
    // A stage 400 wide gives a sheet of 380 with the margin on both sides; one 800 wide gives the
    // full 420, centred with 190 to the left.
    const qreal width = std::min(stage.width() - 2 * MARGIN, WIDEST);
    const qreal height = sheet.preferredSize(width).height();
    return {(stage.width() - width) / 2, stage.height() - MARGIN - height, width, height};
}

/// Side by side on the sheet, the wheels are to read as one drum with one band across it.
void stripFrame(SpinnerList& wheel)
{
    wheel.setBackgroundSkin(nullptr);
    wheel.setPadding(0);
    // Rows get one fixed height, so that the rows of neighbouring wheels line up.
    wheel.setItemRenderer(
        [] {
            auto row = std::make_unique<ItemRenderer>();
            row->setBackgroundSkin(nullptr);
            row->setExplicitHeight(ROW_HEIGHT);
            return row;
        },
        &ItemRenderer::setLabel);
}

} // namespace

void WheelDialog::open(QObject* owner, const Dialogs::Texts& texts, std::unique_ptr<DisplayObject> wheels,
                       std::function<void()> onAccept)
{
    auto made = std::make_unique<WheelDialog>(texts, std::move(wheels));
    // Ownership moves to PopUpManager below, so a plain pointer is kept for the steps that still
    // need the dialog.
    WheelDialog* dialog = made.get();
    // The owner is the context of the connection: once it is deleted, onAccept is not called.
    connect(dialog, &WheelDialog::accepted, owner, std::move(onAccept));
    dialog->setOpacity(0);
    display::fadeTo(dialog, 1, {.duration = 200ms, .ease = display::Ease::Out});
    PopUpManager::addPopUp(owner, std::move(made),
                           {.placement = sheetBounds, .onDismiss = [dialog] { dialog->dispose(); }});
}

WheelDialog::WheelDialog(const Dialogs::Texts& texts, std::unique_ptr<DisplayObject> wheels)
    : LayoutGroup(std::make_shared<VerticalLayout>(
        VerticalLayout::Options{.gap = PADDING, .horizontalAlign = HorizontalAlign::Justify}))
{
    setBackgroundSkin(makeRoundedSkin({.radius = 16, .fill = 0x2B2E39, .rim = 0x454A5A}));
    setPadding(PADDING);
    addTitle(texts.title);
    // The search covers the descendants of wheels but not the object itself, so a lone SpinnerList
    // has to come inside a container. It must happen before the move below empties the pointer.
    for (SpinnerList* wheel : wheels->findChildren<SpinnerList*>())
        stripFrame(*wheel);
    add(std::move(wheels));
    addButtons(texts);
}

void WheelDialog::addTitle(const QString& title)
{
    auto* label = add<Label>(title);
    // The format is passed as a whole, so the label's present font is copied into it.
    label->setTextFormat({.font = label->currentTextFormat().font,
                          .size = 20,
                          .color = 0xFFFFFF,
                          .bold = true,
                          .horizontalAlign = HorizontalAlign::Center});
}

void WheelDialog::addButtons(const Dialogs::Texts& texts)
{
    auto* row = add<LayoutGroup>(std::make_shared<HorizontalLayout>(
        HorizontalLayout::Options{.gap = PADDING, .verticalAlign = VerticalAlign::Justify}));
    auto* cancel = row->add<Button>(texts.cancel);
    auto* accept = row->add<Button>(texts.accept);
    cancel->addStyleName(QUIET_BUTTON_VARIANT);
    cancel->setPaddingTop(0);
    for (Button* button : {cancel, accept}) {
        // Equal shares keep both buttons the same width, however long their texts are.
        button->setLayoutData({.percentWidth = 50});
        connect(button, &Button::triggered, this, &DisplayObject::dispose);
    }
    // Slots run in the order of their connection, so this must come after the loop: dispose has
    // then taken the dialog off the stage by the time accepted reaches the caller. Connected
    // earlier, the answer would run with the dialog still up.
    connect(accept, &Button::triggered, this, &WheelDialog::accepted);
}

} // namespace ui
