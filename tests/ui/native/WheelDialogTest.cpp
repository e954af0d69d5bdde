/*
 * Opens the date and column dialogs on a test stage, works them as a user would and compares what
 * the callbacks receive. The fixture's helper appends each chosen date to one list, so a test can
 * open several dialogs in turn and check the answers together at the end. A dialog that gives no
 * answer leaves no entry there.
 */
#include "support/Choosing.h"
#include "support/StageTest.h"
#include "ui/native/Dialogs.h"
#include "ui/popups/PopUpManager.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

class WheelDialogTest : public test::StageTest {
protected:
    void pickDate(QDate date)
    {
        Dialogs::pickDate(root, texts, date, [this](QDate chosen) { dates << chosen; });
        user.settle();
    }

    const Dialogs::Texts texts{.title = u"When"_s, .accept = u"Select"_s, .cancel = u"Cancel"_s};
    QList<QDate> dates;
};

TEST_F(WheelDialogTest, DateOpensOnTodayAndAnswersWithWhatWasTurnedTo)
{
    pickDate({});
    EXPECT_EQ(test::wheelTexts(user).last().toInt(), QDate::currentDate().year());
    test::turnWheels(user, QDate(1990, 3, 7));
    user.tap("Select");
    EXPECT_EQ(dates, QList({QDate(1990, 3, 7)}));
    EXPECT_TRUE(PopUpManager::popUps().empty());
}

TEST_F(WheelDialogTest, DaysFollowTheMonthAndTheYear)
{
    pickDate({2024, 1, 31});
    // The day is cut to the month's last one: 31 January becomes 29 February in 2024, and turning
    // to 2023 makes it 28.
    user.tap("February");
    EXPECT_EQ(test::wheelTexts(user).join(u' '), u"29 February 2024"_s);
    user.tap("2023");
    EXPECT_EQ(test::wheelTexts(user).join(u' '), u"28 February 2023"_s);
    EXPECT_FALSE(user.showsNow("29"));
    user.tap("March").tap("30").tap("Select");
    // A date before the wheels' range is moved to 1 January 1900, so accepting it at once does not
    // answer with 1066.
    pickDate({1066, 10, 14});
    user.tap("Select");
    EXPECT_EQ(dates, QList({QDate(2023, 3, 30), QDate(1900, 1, 1)}));
}

TEST_F(WheelDialogTest, CancelBackAndATapOutsideGiveNoAnswer)
{
    pickDate({});
    user.tap("Cancel");
    pickDate({});
    user.back();
    pickDate({});
    user.tap(QPointF(10, 10));
    EXPECT_TRUE(dates.isEmpty());
    EXPECT_TRUE(PopUpManager::popUps().empty());
}

TEST_F(WheelDialogTest, ColumnsAnswerWithTheirRows)
{
    const QStringList letters{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s};
    std::pair<int, int> rows;
    // The second number of each pair is the row to open on. Row 1 shows "B", and -1 shows the
    // first row, "A".
    Dialogs::pickFromColumns(root, texts, {{{letters, 1}, {letters, -1}}}, [&](int left, int right) {
        rows = {left, right};
    });
    EXPECT_EQ(test::wheelTexts(user.settle()).join(u' '), u"B A"_s);
    test::turnWheels(user, {"F", "C"});
    user.tap("Select");
    EXPECT_EQ(rows, std::pair(5, 2));
}

} // namespace

} // namespace ui
