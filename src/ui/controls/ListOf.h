#pragma once

#include "ui/controls/ItemRenderer.h"
#include "ui/controls/List.h"
#include "ui/lists/ListCollection.h"

namespace ui {

/// A list of one type of record. Until it is told how to make its rows, they are default rows that show
/// the item's `label`, or the item itself if that is a text.
///
///     auto* list = add<ListOf<Offer>>(offers);
///     list->setItemRenderer([] { return std::make_unique<OfferRow>(); }, &OfferRow::commitData);
template <typename Item>
class ListOf : public List {
public:
    explicit ListOf(QList<Item> initialItems = {})
        : List(std::make_unique<ListCollection<Item>>())
    {
        setItemRenderer([] { return std::make_unique<ItemRenderer>(); }, &ListOf::showLabel);
        items().replace(std::move(initialItems));
    }

    ListCollection<Item>& items() const { return static_cast<ListCollection<Item>&>(collection()); }

    /// Null for none. Good until the items change.
    const Item* selectedItem() const
    {
        return selectedIndex() == NO_ITEM ? nullptr : &items().at(selectedIndex());
    }

    /// `factory` returns a new ItemRenderer or LayoutGroupItemRenderer; `bind`, a function of that row and
    /// an item or a member of the row, makes the row show the item.
    template <typename Factory, typename Bind>
    void setItemRenderer(Factory factory, Bind bind)
    {
        using Row = typename std::invoke_result_t<Factory>::element_type;
        _factory = std::move(factory);
        _bind = [bind](ListRow& row, const Item& item) { std::invoke(bind, static_cast<Row&>(row), item); };
        discardRows();
    }

    /// The item by which rows are sized, in place of the first.
    void setTypicalItem(Item item)
    {
        _typicalItem = std::move(item);
        discardRows();
    }

protected:
    std::unique_ptr<ListRow> createRow(int /*kind*/) override { return _factory(); }
    void bindRow(ListRow& row, int index) override { _bind(row, items().at(index)); }

    bool bindTypicalRow(ListRow& row) override
    {
        if (_typicalItem)
            _bind(row, *_typicalItem);
        return _typicalItem.has_value();
    }

private:
    static void showLabel([[maybe_unused]] ItemRenderer& row, [[maybe_unused]] const Item& item)
    {
        if constexpr (std::is_same_v<Item, QString>)
            row.setLabel(item);
        else if constexpr (requires { row.setLabel(item.label); })
            row.setLabel(item.label);
    }

    std::function<std::unique_ptr<ListRow>()> _factory;
    std::function<void(ListRow&, const Item&)> _bind;
    std::optional<Item> _typicalItem;
};

} // namespace ui
