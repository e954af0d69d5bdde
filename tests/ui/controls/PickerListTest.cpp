/*
 * Opens a picker's pop-up list by touch and checks the choice, the reports of closing and the
 * place of the list on the stage. The picker shows a record's code while its list shows the name,
 * so a test can tell by the text which of the two it sees. Every closed signal adds the index
 * selected at that moment to closedOn, which therefore records both how often the list closed and
 * what was chosen by then.
 */
#include "support/Choosing.h"
#include "support/StageTest.h"
#include "ui/popups/PopUpManager.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

struct Dialling {
    QString name;
    QString code;
};

class PickerListTest : public test::StageTest {
protected:
    PickerListTest()
    {
        for (int number = 0; number < 100; ++number)
            records.push_back({u"Land %1"_s.arg(number), u"+%1"_s.arg(number)});
        picker->setItems(records, &Dialling::code);
        picker->setPrompt(u"Code"_s);
        picker->setExplicitSize(200, 40);
        QObject::connect(picker, &PickerList::closed, [this] { closedOn << picker->selectedIndex(); });
    }

    // Opens the list, measures it and closes it with the back key, so that the next call starts
    // from a closed picker.
    QRectF openedBounds()
    {
        user.tap(picker);
        const QRectF bounds = user.boundsOf(user.top<List>());
        user.back();
        return bounds;
    }

    std::vector<Dialling> records;
    PickerList* picker = root->add<PickerList>();
    QList<int> closedOn;
};

TEST_F(PickerListTest, ChoiceIsTakenBeforeTheListReportsClosed)
{
    test::choose(user, "Code", "Land 77");
    EXPECT_TRUE(user.showsNow("+77"));
    // The picker hands back a pointer into the caller's own vector, not a copy of the record.
    EXPECT_EQ(picker->selectedItem(records), &records[77]);

    user.tap("+77");
    EXPECT_TRUE(user.showsNow("Land 77"));
    // Closes the list by choosing the same row again, by a tap outside and by the back key. With
    // the first choice that makes four reports, and closeList on a closed list adds none.
    user.tap("Land 77").tap("+77").tap(QPointF(370, 10)).tap("+77").back();
    picker->closeList();
    EXPECT_EQ(closedOn, QList({77, 77, 77, 77}));

    picker->setItems(records);
    EXPECT_TRUE(user.showsNow("Code"));
    EXPECT_EQ(picker->selectedItem(records), nullptr);
}

TEST_F(PickerListTest, ListIsPlacedWhereThereIsRoom)
{
    picker->setListSetUp([](List& list) { list.setExplicitHeight(400); });
    // The stage is 375 by 667 and the picker 40 high. At 100 the list fits below, from 140. At 500
    // it does not, so it ends at the picker's top: 500 - 400 = 100. At 300 neither side has 400,
    // so it takes the larger space below, cut to 667 - 340 - 8 = 319.
    const std::pair<QPointF, QRectF> dropDowns[] = {
        {{20, 100}, {20, 140, 200, 400}},
        {{20, 500}, {20, 100, 200, 400}},
        {{20, 300}, {20, 340, 200, 319}},
    };
    for (const auto& [position, bounds] : dropDowns) {
        picker->setPosition(position);
        EXPECT_EQ(openedBounds(), bounds);
    }

    picker->setListSetUp({});
    picker->setPlacement(PickerList::Placement::Centered);
    picker->setPopUpMargin(20);
    // A margin of 20 on each side leaves 375 - 40 = 335 by 667 - 40 = 627.
    EXPECT_EQ(openedBounds(), QRectF(20, 20, 335, 627));
}

TEST_F(PickerListTest, ListOpensOnceAndGoesWithItsPicker)
{
    picker->openList();
    picker->openList();
    EXPECT_EQ(PopUpManager::popUps().size(), 1);
    picker->dispose();
    EXPECT_TRUE(user.eventually([] { return PopUpManager::popUps().empty(); }));
    // A list that goes because its picker was disposed of does not report closed.
    EXPECT_TRUE(closedOn.isEmpty());
}

} // namespace

} // namespace ui
