/*
 * Puts a search field on top of the list that the picker hands over, and sets a new filter on the
 * list's items at each change of the text.
 */
#include "controls/PickerListWithFilter.h"

#include "theme/AppTheme.h"
#include "ui/controls/LayoutGroup.h"
#include "ui/controls/TextInput.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

using Choices = ui::ListCollection<ui::PickerList::Choice>;

std::unique_ptr<ui::TextInput> makeSearchField()
{
    const ui::TextFormat format{.font = AppTheme::FONT_NAME,
                                .size = 18,
                                .color = 0x000000,
                                .verticalAlign = ui::VerticalAlign::Middle};
    auto field = std::make_unique<ui::TextInput>(u"Search"_s);
    field->setTextFormat(format);
    field->setPromptFormat(format);
    field->setExplicitHeight(35);
    field->setPaddingTop(0);
    field->setPaddingLeft(7.5);
    field->setPaddingBottom(5);
    field->setBackgroundSkin(std::make_unique<display::Image>(AppTheme::pickerListTextInputTexture));
    return field;
}

Choices::Filter nameContains(const QString& text)
{
    // An empty filter lets every choice through, so clearing the field restores the list.
    if (text.isEmpty())
        return {};
    // Lower case on both sides makes the match ignore case, anywhere in the name: "CA" finds both
    // "Card" and "Scan".
    return [wanted = text.toLower()](const auto& choice) { return choice.name.toLower().contains(wanted); };
}

} // namespace

std::unique_ptr<ui::DisplayObject> PickerListWithFilter::createPopUp(std::unique_ptr<ui::ListOf<Choice>> list)
{
    auto layoutGroup = std::make_unique<ui::LayoutGroup>(std::make_shared<ui::VerticalLayout>());
    ui::TextInput* textInput = layoutGroup->add(makeSearchField());
    textInput->setExplicitWidth(list->preferredSize().width());
    // The lambda holds plain references to field and items. The list as context ends the
    // connection with it, and the later move transfers ownership without moving the list itself.
    connect(textInput, &ui::TextInput::changed, list.get(),
            [textInput, &choices = list->items()] { choices.setFilter(nameContains(textInput->text())); });
    // Where the pop-up has less room than it asks for, the list gives way.
    list->setLayoutData({.percentHeight = 100});
    layoutGroup->add(std::move(list));
    return layoutGroup;
}

} // namespace tavolin
