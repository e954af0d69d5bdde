/*
 * Flattens the nodes depth first into one list of entries that know their parent's index, and
 * hides those under a closed branch with a filter. Opening or closing a branch flips its flag and
 * sets the filter anew.
 */
#include "ui/controls/Tree.h"

#include "ui/controls/TreeItemRenderer.h"

namespace ui {

Tree::Tree(const std::vector<Node>& roots)
    : List(std::make_unique<ListCollection<Entry>>())
{
    addNodes(roots, NO_ITEM, 0);
    hideClosedBranches();
}

void Tree::toggleBranch(int index)
{
    if (!entries().hasIndex(index) || !entries().at(index).isBranch)
        return;
    // Read before the filter is replaced and set again afterwards, so that the list stays where it
    // was scrolled to.
    const QPointF position = scrollPosition();
    entries().update(index, [](Entry& branch) { branch.isOpen = !branch.isOpen; });
    hideClosedBranches();
    setScrollPosition(position);
}

std::unique_ptr<ListRow> Tree::createRow(int /*kind*/)
{
    auto row = std::make_unique<TreeItemRenderer>();
    connect(row.get(), &TreeItemRenderer::disclosureTapped, this,
            [this, source = row.get()] { toggleBranch(source->index()); });
    return row;
}

void Tree::bindRow(ListRow& row, int index)
{
    using enum TreeItemRenderer::Disclosure;
    const Entry& entry = entries().at(index);
    auto& renderer = static_cast<TreeItemRenderer&>(row);
    renderer.setLabel(entry.label);
    renderer.setDepth(entry.depth);
    renderer.setDisclosure(!entry.isBranch ? Leaf : entry.isOpen ? Open : Closed);
}

void Tree::onRowTapped(int index)
{
    toggleBranch(index);
    List::onRowTapped(index);
}

void Tree::addNodes(const std::vector<Node>& nodes, int parent, int depth)
{
    for (const Node& node : nodes) {
        entries().append(
            {.label = node.label, .parent = parent, .depth = depth, .isBranch = !node.children.empty()});
        // The node just appended is the last entry, hence the parent of its children. A with
        // children B and C, then D, gives the parents none, 0, 0 and none.
        addNodes(node.children, entries().size() - 1, depth + 1);
    }
}

bool Tree::isDisclosed(const Entry& entry) const
{
    if (entry.parent == NO_ITEM)
        return true;
    const Entry& parent = entries().at(entry.parent);
    // The whole chain of ancestors must be open. A branch inside a closed one keeps its own flag,
    // so it shows open again when the outer one opens.
    return parent.isOpen && isDisclosed(parent);
}

void Tree::hideClosedBranches()
{
    entries().setFilter([this](const Entry& entry) { return isDisclosed(entry); });
}

} // namespace ui
