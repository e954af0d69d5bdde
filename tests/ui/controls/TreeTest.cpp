/*
 * Opens and closes the branches of a tree by tapping them and compares the rows that show, from
 * top to bottom. A tree without nodes is touched as well, to see that it copes.
 */
#include "support/StageTest.h"
#include "ui/controls/Tree.h"
#include "ui/controls/TreeItemRenderer.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

using TreeTest = test::StageTest;

TEST_F(TreeTest, BranchesOpenAndCloseAndRememberWhatIsOpenWithin)
{
    auto* tree = root->add<Tree>(
        std::vector<Tree::Node>{{u"Asia"_s, {{u"Oman"_s, {{u"Muscat"_s}}}, {u"Qatar"_s}}}, {u"Europe"_s}});
    tree->setExplicitSize(300, 400);
    // Sorts the renderers by their position, since the order in which they are found need not be
    // the order on the stage.
    const auto shown = [&] {
        QList<TreeItemRenderer*> rows = user.settle().all<TreeItemRenderer>();
        std::ranges::sort(rows, {}, &QQuickItem::y);
        QStringList labels;
        for (const TreeItemRenderer* row : rows)
            labels << row->label();
        return labels.join(u' ');
    };
    EXPECT_EQ(shown(), u"Asia Europe"_s);

    user.tap("Asia").tap("Oman").tap("Muscat");
    EXPECT_EQ(shown(), u"Asia Oman Muscat Qatar Europe"_s);
    // The index counts the rows on show: Asia is 0, Oman 1 and Muscat 2.
    EXPECT_EQ(tree->selectedIndex(), 2);

    user.tap("Asia");
    EXPECT_EQ(shown(), u"Asia Europe"_s);
    user.tap("Asia");
    // Oman was open when Asia closed, so Muscat comes back without another tap.
    EXPECT_EQ(shown(), u"Asia Oman Muscat Qatar Europe"_s);
}

TEST_F(TreeTest, EmptyTreeTakesTouches)
{
    auto* tree = root->add<Tree>(std::vector<Tree::Node>());
    tree->setExplicitSize(300, 400);
    user.tap(tree).drag({50, 200}, {50, 100});
    EXPECT_EQ(tree->selectedIndex(), NO_ITEM);
}

} // namespace

} // namespace ui
