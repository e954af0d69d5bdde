#pragma once

#include "ui/controls/List.h"
#include "ui/lists/ListCollection.h"

namespace ui {

/// Texts within texts. Branches start closed, and a tap opens or closes one. An index counts every node,
/// shown or not, from the top and depth first.
class Tree : public List {
    Q_OBJECT
public:
    struct Node {
        QString label;
        std::vector<Node> children;
    };

    explicit Tree(const std::vector<Node>& roots);

    void toggleBranch(int index);

protected:
    std::unique_ptr<ListRow> createRow(int kind) override;
    void bindRow(ListRow& row, int index) override;
    void onRowTapped(int index) override;

private:
    struct Entry {
        QString label;
        int parent;
        int depth;
        bool isBranch;
        bool isOpen = false;
    };

    ListCollection<Entry>& entries() const { return static_cast<ListCollection<Entry>&>(collection()); }
    void addNodes(const std::vector<Node>& nodes, int parent, int depth);
    bool isDisclosed(const Entry& entry) const;
    void hideClosedBranches();
};

} // namespace ui
