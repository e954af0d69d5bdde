/*
 * Taps heads, feet and items of a long grouped list and checks that only items get selected, even
 * after a jump far down.
 */
#include "support/StageTest.h"
#include "ui/controls/GroupedList.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

using GroupedListTest = test::StageTest;

TEST_F(GroupedListTest, OnlyItemsAreSelectedAndEachRowKeepsItsKindWhenRecycled)
{
    std::vector<GroupedList::Group> groups;
    for (int group = 0; group < 50; ++group) {
        const QString name = QString::number(group);
        groups.push_back({u"Head "_s + name, {u"First "_s + name, u"Last "_s + name}, u"Foot "_s + name});
    }
    auto* list = root->add<GroupedList>(groups);
    list->setExplicitSize(300, 400);

    user.tap("Head 1").tap("Foot 1");
    EXPECT_EQ(list->selectedLocation(), std::nullopt);

    // Each group takes four rows: head, two items and foot.
    list->scrollToIndex(40 * 4);
    // The head is tapped last and must leave the selection on the item before it.
    user.tap("Last 40").tap("Head 40");
    EXPECT_EQ(list->selectedLocation(), (GroupedList::Location{.group = 40, .item = 1}));
}

} // namespace

} // namespace ui
