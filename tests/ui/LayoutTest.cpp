/*
 * Checks column, row and anchor layouts by the bounds they give to plain boxes on a root of 375 by
 * 667. The fixture's boundsOf() settles before it measures, so a test can change a layout, a child
 * or a text and ask for the result at once.
 */
#include "display/Quad.h"
#include "support/StageTest.h"
#include "ui/controls/Label.h"
#include "ui/layouts/AnchorLayout.h"
#include "utils/HorizontalLayoutBuilder.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace ui;
using tavolin::HorizontalLayoutBuilder;
using tavolin::VerticalLayoutBuilder;

namespace {

class Layouts : public test::StageTest {
protected:
    DisplayObject* box(qreal width, qreal height, const LayoutData& data = {})
    {
        auto* quad = root->add<display::Quad>(width, height);
        quad->setLayoutData(data);
        return quad;
    }

    QRectF boundsOf(const QQuickItem* item)
    {
        user.settle();
        return test::Driver::boundsOf(item);
    }
};

TEST_F(Layouts, AColumnKeepsItsGapsAndFollowsItsBuilder)
{
    VerticalLayoutBuilder builder;
    root->setLayout(
        builder.setGap(50).setFirstGap(0).setLastGap(5).setHorizontalAlign(HorizontalAlign::Center).build());
    const std::array boxes{box(75, 10), box(75, 10), box(75, 10), box(75, 10)};
    // Centred, a box of 75 starts at (375 - 75) / 2 = 150. The gaps are 0, 50 and 5, so the tops
    // are 0, 10, 70 and 85.
    EXPECT_EQ(boundsOf(boxes[1]), QRectF(150, 10, 75, 10));
    EXPECT_EQ(boundsOf(boxes[2]).top(), 70);
    EXPECT_EQ(boundsOf(boxes[3]).top(), 85);

    // The builder still steers the layout it has built. With the first box gone the next one
    // starts at the padding, 10, and the first gap of 0 puts boxes[2] at 20.
    builder.setPadding(10);
    boxes[0]->dispose();
    EXPECT_EQ(boundsOf(boxes[2]).top(), 20);
}

TEST_F(Layouts, PercentagesShareWhatARowHasLeft)
{
    root->setLayout(HorizontalLayoutBuilder().setGap(10).setVerticalAlign(VerticalAlign::Bottom).build());
    box(55, 7);
    auto* third = box(0, 7, {.percentWidth = 50});
    auto* rest = box(0, 7, {.percentWidth = 100, .percentHeight = 100});
    // 375 less the fixed 55 and two gaps of 10 leaves 300. The percentages add up to 150, so they
    // are shares: 50 gets 100 and 100 gets 200.
    EXPECT_EQ(boundsOf(third), QRectF(65, 660, 100, 7));
    EXPECT_EQ(boundsOf(rest), QRectF(175, 0, 200, 667));
}

TEST_F(Layouts, AnchorsLeanOnEdgesAndSiblings)
{
    root->setLayout(std::make_shared<AnchorLayout>());
    auto* bar = box(75, 40, {.bottom = 7, .horizontalCenter = -10});
    auto* fill = box(1, 1, {.top = 20, .right = 5, .bottom = 0, .left = 5, .above = bar});
    // The bar's top is 667 - 7 - 40 = 620 and its left is 150 - 10 = 140. The fill measures its
    // bottom from the bar, which gives a height of 620 - 20 = 600.
    EXPECT_EQ(boundsOf(bar), QRectF(140, 620, 75, 40));
    EXPECT_EQ(boundsOf(fill), QRectF(5, 20, 365, 600));
}

TEST_F(Layouts, ALongerTextDeepInsidePushesDownWhatFollows)
{
    root->setLayout(VerticalLayoutBuilder().build());
    // The label sits in a nested group, so its new height has to pass through that group before
    // the root moves the box.
    auto* label = root->add<LayoutGroup>(VerticalLayoutBuilder().build())->add<Label>(u"short"_s);
    label->setWordWrap(true);
    auto* below = box(10, 10);
    const qreal oneLine = boundsOf(below).top();

    label->setText(u"word "_s.repeated(40));
    EXPECT_GE(boundsOf(below).top(), 3 * oneLine);
    EXPECT_EQ(boundsOf(label).width(), 375);
}

} // namespace
