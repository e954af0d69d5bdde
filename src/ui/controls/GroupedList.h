#pragma once

#include "ui/controls/GroupedListHeaderRenderer.h"
#include "ui/controls/List.h"
#include "ui/lists/ListCollection.h"

namespace ui {

/// Texts in groups, each of which may have a header and a footer. Only the texts can be selected.
class GroupedList : public List {
    Q_OBJECT
public:
    using Caption = std::optional<GroupedListHeaderRenderer::Content>;

    struct Group {
        Caption header;
        QStringList items;
        Caption footer;
    };

    struct Location {
        int group;
        int item;

        bool operator==(const Location&) const = default;
    };

    explicit GroupedList(const std::vector<Group>& groups);

    std::optional<Location> selectedLocation() const;

    /// For the last row of each group.
    void setCustomLastItemRendererStyleName(const QString& name);

protected:
    int rowKind(int index) const override { return entries().at(index).kind; }
    std::unique_ptr<ListRow> createRow(int kind) override;
    void bindRow(ListRow& row, int index) override;

private:
    enum Kind { Item, LastItem, Header, Footer };

    struct Entry {
        Kind kind;
        GroupedListHeaderRenderer::Content content;
        std::optional<Location> location;
    };

    ListCollection<Entry>& entries() const { return static_cast<ListCollection<Entry>&>(collection()); }
    void addGroup(const Group& group, int groupIndex);

    Styled<QString> _lastItemStyleName;
};

} // namespace ui
