/*
 * Lays out a form row as a column. The constructor adds the caption first, so whatever is added
 * later stands below it, either directly or side by side in a line from addLine.
 */
#include "screens/account/FormRow.h"

#include "display/Stage.h"
#include "utils/HorizontalLayoutBuilder.h"
#include "utils/VerticalLayoutBuilder.h"

using display::stageWidth;

namespace tavolin {

FormRow::FormRow(const QString& name, qreal width, Colon colon)
    : LayoutGroup(VerticalLayoutBuilder().setGap(5).setHorizontalAlign(ui::HorizontalAlign::Justify).build())
{
    setExplicitWidth(stageWidth(width));
    add(makeCaption(name, colon));
}

ui::TextInput* FormRow::addInput(ui::Keyboard keyboard, const QString& text)
{
    auto* input = add<ui::TextInput>();
    input->setKeyboard(keyboard);
    // The name keyboard brings capitals for each word with it, so callers need not ask for both.
    if (keyboard == ui::Keyboard::Name)
        input->setCapitalization(ui::Capitalization::Words);
    input->setText(text);
    return input;
}

ui::LayoutGroup* FormRow::addLine()
{
    return add<ui::LayoutGroup>(
        HorizontalLayoutBuilder().setGap(10).setVerticalAlign(ui::VerticalAlign::Middle).build());
}

} // namespace tavolin
