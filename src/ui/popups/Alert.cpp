/*
 * Builds a panel whose body is a row of an optional icon and the message, and whose footer, when
 * there are choices, is a group of buttons. Without choices nothing in the alert closes it, so
 * that is left to whoever showed it or to the end of its owner.
 */
#include "ui/popups/Alert.h"

#include "display/Image.h"
#include "ui/controls/ButtonGroup.h"
#include "ui/popups/PopUpManager.h"

namespace ui {

namespace {

std::unique_ptr<Header> wrappingHeader()
{
    auto header = std::make_unique<Header>();
    header->setWordWrap(true);
    header->setMaxHeight(UNBOUNDED);
    return header;
}

} // namespace

Alert* Alert::show(QObject* owner, const Options& options)
{
    return PopUpManager::addPopUp(owner, std::make_unique<Alert>(options));
}

Alert::Alert(const Options& options)
{
    setTitle(options.title);
    setHeaderFactory(wrappingHeader);
    setLayout(_row);
    if (options.icon)
        add<display::Image>(options.icon);
    _message = add<display::TextField>();
    _message->setText(options.message);
    _message->setWordWrap(true);
    _message->setLayoutData({.percentWidth = 100});
    if (!options.buttons.empty())
        addButtons(options.buttons);
}

void Alert::addButtons(const std::vector<Choice>& choices)
{
    auto* group = setFooter(std::make_unique<ButtonGroup>());
    group->addStyleName(ALERT_BUTTON_GROUP_VARIANT);
    for (const Choice& choice : choices) {
        group->addButton(choice.label, {}, [this, onChosen = choice.onChosen] {
            // Closing comes first, so that a choice which shows another pop-up does not open it
            // over this one.
            dispose();
            if (onChosen)
                onChosen();
        });
    }
}

void Alert::commit()
{
    Panel::commit();
    // Applied here and not in the constructor, since the setters can change the format and the gap
    // later.
    _message->setFormat(*_messageFormat);
    _row->setOptions({.gap = *_gap, .verticalAlign = VerticalAlign::Middle});
}

} // namespace ui
