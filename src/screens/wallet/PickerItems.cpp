/*
 * Finds and reports the chosen item of a picker, with selectedIndex as the only record of the
 * choice.
 */
#include "screens/wallet/PickerItems.h"

#include <algorithm>

namespace tavolin {

namespace {

// type_identity_t keeps the wanted value out of deduction, so an int or QString converts to the
// field's QVariant. The first match wins.
template <typename Field>
int findIndex(const QList<PickerItem>& items, Field PickerItem::*field,
              const std::type_identity_t<Field>& wanted)
{
    const auto found = std::ranges::find(items, wanted, field);
    return found == items.end() ? PickerItems::NONE : static_cast<int>(found - items.begin());
}

} // namespace

const PickerItem* PickerItems::selected() const
{
    // The pointer leads into items and holds only until that list changes.
    return selectedIndex >= 0 && selectedIndex < items.size() ? &items[selectedIndex] : nullptr;
}

QVariant PickerItems::value() const
{
    return selected() ? selected()->value : QVariant();
}

void PickerItems::preselect(const QString& code)
{
    selectedIndex = findIndex(items, &PickerItem::value, code);
}

void PickerItems::preselect(std::optional<int> id, const QString& name)
{
    selectedIndex = id ? findIndex(items, &PickerItem::value, *id) : NONE;
    // An empty name is never looked up, so it cannot match an item without a name.
    if (selectedIndex == NONE && !name.isEmpty())
        selectedIndex = findIndex(items, &PickerItem::name, name);
}

} // namespace tavolin
