/*
 * Shows the current choice on a button and builds a new list each time it is opened. A tap on the
 * button leads to openList, which hands the list to PopUpManager with callbacks for its bounds and
 * its dismissal. A tap on a row stores the index and then closes the list. _popUp tells whether a
 * list is open, and both opening and closing check it first.
 */
#include "ui/controls/PickerList.h"

#include "ui/popups/DropDown.h"
#include "ui/popups/PopUpManager.h"
#include "ui/style/Variants.h"

namespace ui {

PickerList::PickerList()
    : PickerList(std::make_unique<Button>(), [] { return std::make_unique<ItemRenderer>(); })
{
}

PickerList::PickerList(std::unique_ptr<Button> button, RowFactory rowFactory)
    : _button(attach(std::move(button)))
    , _rowFactory(std::move(rowFactory))
{
    _button->addStyleName(PICKER_LIST_BUTTON_VARIANT);
    connect(_button, &Button::triggered, this, &PickerList::openList);
}

void PickerList::setChoices(QList<Choice> choices)
{
    // An open list would go on offering the items that are gone.
    closeList();
    _choices = std::move(choices);
    // The old index would point at an unrelated item. This emits changed only if something was
    // selected.
    setSelectedIndex(NO_ITEM);
}

void PickerList::setSelectedIndex(int index)
{
    const int valid = index >= 0 && index < _choices.size() ? index : NO_ITEM;
    if (valid == _selectedIndex)
        return;
    change(_selectedIndex, valid);
    emit changed();
}

void PickerList::openList()
{
    if (_popUp)
        return;
    ensureInitialized();
    const bool centered = *_placement == Placement::Centered;
    _popUp = PopUpManager::addPopUp(
        this, createPopUp(createList()),
        {.backdrop = centered ? PopUpManager::Backdrop::Dimmed : PopUpManager::Backdrop::Clear,
         .placement = [this](DisplayObject& popUp, QSizeF stage) { return popUpBounds(popUp, stage); },
         .onDismiss = [this] { closeList(); }});
}

void PickerList::closeList()
{
    if (!_popUp)
        return;
    // _popUp is cleared before disposal, so a nested call of closeList returns early and closed is
    // emitted once.
    std::exchange(_popUp, nullptr)->dispose();
    emit closed();
}

// An override may wrap the list, but has to pass on its ownership within the object it returns.
std::unique_ptr<DisplayObject> PickerList::createPopUp(std::unique_ptr<ListOf<Choice>> list)
{
    return list;
}

void PickerList::commit()
{
    _button->setLabel(_selectedIndex == NO_ITEM ? _prompt : _choices.at(_selectedIndex).label);
}

QSizeF PickerList::measureContent(Length width)
{
    return _button->preferredSize(width);
}

void PickerList::layoutContent(const QRectF& area)
{
    _button->place(area);
}

std::unique_ptr<ListOf<PickerList::Choice>> PickerList::createList()
{
    auto list = std::make_unique<ListOf<Choice>>(_choices);
    list->addStyleName(PICKER_LIST_LIST_VARIANT);
    list->setItemRenderer(_rowFactory,
                          [](ItemRenderer& row, const Choice& choice) { row.setLabel(choice.name); });
    list->setTypicalItem({.name = typicalName()});
    // Runs before the width is checked, so that a width set here takes the place of the minimum
    // below.
    if (_listSetUp)
        _listSetUp(*list);
    // A drop-down is at least as wide as the picker. A centred list fills the stage between its
    // margins: a stage of 400 with margins of 20 gives 360.
    if (!list->explicitWidth())
        list->setMinWidth(*_placement == Placement::Centered ? display::stageWidth() - 2 * *_popUpMargin
                                                             : width());
    list->setSelectedIndex(_selectedIndex);
    list->scrollToIndex(_selectedIndex);
    // The index is stored before closing, so whoever handles closed already reads the new choice.
    // Tapping the selected row again closes the list without emitting changed.
    connect(list.get(), &List::triggered, this, [this](int index) {
        setSelectedIndex(index);
        closeList();
    });
    return list;
}

QString PickerList::typicalName() const
{
    // The search below needs at least one choice, so an empty list returns the empty typical item.
    if (!_typicalItem.isEmpty() || _choices.isEmpty())
        return _typicalItem;
    // Length is counted in characters, not in drawn width, and the first of equally long names
    // wins.
    return std::ranges::max(_choices, {}, [](const Choice& choice) { return choice.name.size(); }).name;
}

QRectF PickerList::popUpBounds(DisplayObject& popUp, QSizeF stage) const
{
    if (*_placement == Placement::DropDown)
        return dropDownBounds(popUp.preferredSize(), mapRectToScene(boundingRect()), stage);
    const qreal margin = *_popUpMargin;
    // The size is limited to the stage less its margins before centring, so a long list stays
    // within them.
    QRectF bounds({}, popUp.preferredSize().boundedTo(stage.shrunkBy({margin, margin, margin, margin})));
    bounds.moveCenter(QRectF({}, stage).center());
    return bounds;
}

} // namespace ui
