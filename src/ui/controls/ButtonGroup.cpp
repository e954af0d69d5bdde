/*
 * Adds buttons to a row and, at each commit, hands the group's settings on to the layout and to
 * the buttons.
 */
#include "ui/controls/ButtonGroup.h"

namespace ui {

Button* ButtonGroup::addButton(const QString& label, const Texture& icon, std::function<void()> onTriggered)
{
    auto* button = attach(std::make_unique<Button>(label, icon));
    connect(button, &Button::triggered, this, std::move(onTriggered));
    _buttons.push_back(button);
    invalidate();
    return button;
}

void ButtonGroup::commit()
{
    Control::commit();
    _row.setOptions({.gap = *_gap, .horizontalAlign = *_horizontalAlign, .verticalAlign = *_verticalAlign});
    for (Button* button : findChildren<Button*>(Qt::FindDirectChildrenOnly)) {
        // Styles are applied once, when a button initialises, so a name added later would have no
        // effect.
        if (!button->isInitialized())
            button->addStyleName(*_buttonStyleName);
        button->setLayoutData({.percentWidth = *_distributeButtonSizes ? Length(100) : Length()});
    }
}

} // namespace ui
