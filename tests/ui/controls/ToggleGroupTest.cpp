/*
 * Checks that a group of radios keeps one of them selected through taps, direct calls and the
 * deletion of a member.
 */
#include "support/StageTest.h"
#include "ui/controls/Radio.h"
#include "ui/controls/ToggleGroup.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

using ToggleGroups = test::StageTest;

TEST_F(ToggleGroups, ExactlyOneRadioIsSelected)
{
    ToggleGroup group;
    QSignalSpy changes(&group, &ToggleGroup::changed);
    auto* male = root->add<Radio>(u"Male"_s);
    auto* female = root->add<Radio>(u"Female"_s);
    female->setY(100);
    // The first item added is selected at once, which is the first of the two changes counted
    // below. The tap on Female is the second.
    group.addItem(male);
    group.addItem(female);
    EXPECT_TRUE(male->isSelected());

    user.tap("Female").tap("Female");
    // Neither deselecting the chosen radio nor an index outside the group changes anything.
    female->setSelected(false);
    group.setSelectedIndex(7);
    EXPECT_FALSE(male->isSelected());
    EXPECT_TRUE(female->isSelected());
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_EQ(changes.size(), 2);

    // Deleting the selected radio leaves the group without a selection, and no dangling pointer
    // remains. A tap can then select again.
    delete female;
    EXPECT_EQ(group.selectedItem(), nullptr);
    user.tap("Male");
    EXPECT_EQ(group.selectedItem(), male);
}

} // namespace
