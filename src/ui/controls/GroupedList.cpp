/*
 * Flattens the groups into one run of entries, so that the base list can work with plain indexes.
 * The kind of an entry decides which row is made for it, and its location leads from the index
 * back to the group and item.
 */
#include "ui/controls/GroupedList.h"

#include "ui/controls/GroupedListItemRenderer.h"
#include "ui/style/Variants.h"

namespace ui {

GroupedList::GroupedList(const std::vector<Group>& groups)
    : List(std::make_unique<ListCollection<Entry>>())
{
    setLayout(std::make_shared<VerticalLayout>(VerticalLayout::Options{.variableItemDimensions = true}));
    for (int index = 0; const Group& group : groups)
        addGroup(group, index++);
}

std::optional<GroupedList::Location> GroupedList::selectedLocation() const
{
    // Headers and footers have no location, so they too would give an empty result.
    return selectedIndex() == NO_ITEM ? std::nullopt : entries().at(selectedIndex()).location;
}

void GroupedList::setCustomLastItemRendererStyleName(const QString& name)
{
    // The name is given to rows as they are made, so the present ones must be made anew.
    if (_lastItemStyleName.set(name))
        discardRows();
}

std::unique_ptr<ListRow> GroupedList::createRow(int kind)
{
    std::unique_ptr<ListRow> row;
    if (kind == Header || kind == Footer)
        row = std::make_unique<GroupedListHeaderRenderer>();
    else
        row = std::make_unique<GroupedListItemRenderer>();
    if (kind == Footer)
        row->control().addStyleName(GROUPED_LIST_FOOTER_RENDERER_VARIANT);
    if (kind == LastItem && !_lastItemStyleName->isEmpty())
        row->control().addStyleName(*_lastItemStyleName);
    return row;
}

void GroupedList::bindRow(ListRow& row, int index)
{
    const Entry& entry = entries().at(index);
    // Entries with a location are just those of kind Item or LastItem, for which createRow makes
    // an item renderer and addGroup stores a string. The casts and std::get rely on the three
    // staying in step.
    if (entry.location)
        static_cast<ItemRenderer&>(row).setLabel(std::get<QString>(entry.content));
    else
        static_cast<GroupedListHeaderRenderer&>(row).setContent(entry.content);
}

void GroupedList::addGroup(const Group& group, int groupIndex)
{
    QList<Entry> added;
    if (group.header)
        added.append({Header, *group.header});
    for (int item = 0; item < group.items.size(); ++item) {
        // A header, two items and a footer become entries 0 to 3; entry 2 is item 1 and a
        // LastItem. A sole item is a LastItem too.
        const Kind kind = item == group.items.size() - 1 ? LastItem : Item;
        added.append({kind, group.items[item], Location{groupIndex, item}});
    }
    if (group.footer)
        added.append({Footer, *group.footer});
    entries().appendAll(added);
}

} // namespace ui
