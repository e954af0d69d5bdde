/*
 * Opens a country picker as a user would, types into its search field and checks which rows
 * remain, which index gets selected and where the pop-up lies. The fixture places one picker over
 * the 249 countries; namesOffered() reads the topmost list, so it needs an open pop-up.
 */
#include "controls/PickerListWithFilter.h"
#include "data/Countries.h"
#include "support/Choosing.h"
#include "support/ThemedTest.h"
#include "ui/controls/TextInput.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

class PickerListWithFilterTest : public test::ThemedTest {
protected:
    PickerListWithFilterTest()
    {
        picker->setItems(countryArray());
        picker->setPrompt(u"Select a country"_s);
        picker->setPosition({100, 300});
        picker->setPlacement(ui::PickerList::Placement::DropDown);
        picker->setListSetUp([](ui::List& list) { list.setExplicitSize(225, 467); });
    }

    QStringList namesOffered()
    {
        const auto& choices = user.top<ui::ListOf<ui::PickerList::Choice>>()->items();
        QStringList names;
        // Rows count what the list shows now, while at() takes an index, so each row is translated
        // before its choice is read.
        for (int row = 0; row < choices.rowCount(); ++row)
            names << choices.at(choices.indexOfRow(row)).name;
        return names;
    }

    PickerListWithFilter* picker = root->add<PickerListWithFilter>();
};

TEST_F(PickerListWithFilterTest, SearchIgnoresCaseButNotAccentsOrBlanks)
{
    const auto search = [this](const char* text) {
        user.tap(picker).tap("Search").type(text);
        const QStringList names = namesOffered();
        // A tap in the corner, away from the picker, closes the pop-up without choosing, so that
        // the next search starts afresh and no item is selected at the end.
        user.tap(QPointF(5, 5));
        return names;
    };
    // The text may match inside a word, as in Réunion and Tunisia.
    EXPECT_EQ(search("UNI").join(u';'),
              u"United States Minor Outlying Islands;Réunion;Tunisia;United Arab Emirates;United Kingdom;"
              "United States"_s);
    EXPECT_EQ(search("aland"), QStringList(u"New Zealand"_s));
    EXPECT_EQ(search("åland"), QStringList(u"Åland Islands"_s));
    EXPECT_EQ(search(" ").size(), 75);
    EXPECT_EQ(search("zzz").size(), 0);
    EXPECT_EQ(picker->selectedIndex(), ui::NO_ITEM);
}

TEST_F(PickerListWithFilterTest, ChoiceCountsInTheWholeTableAndTheNextOpeningShowsAll)
{
    test::choose(user, "Select a country", "Spain");
    // 211 is the index in the full table, not the row in a list that a search has shortened.
    EXPECT_EQ(picker->selectedIndex(), 211);

    user.tap(picker);
    EXPECT_EQ(namesOffered().size(), 249);
    EXPECT_TRUE(user.showsNow("Sri Lanka"));
}

TEST_F(PickerListWithFilterTest, ListGivesWayWhereThePopUpLacksRoom)
{
    user.tap(picker);
    const QRectF field = user.boundsOf(user.top<ui::TextInput>());
    EXPECT_EQ(field, QRectF(100, user.boundsOf(picker).bottom(), 225, 35));
    // The picker starts at y = 300 and the field is 35 high, so a list of the full 467 would end
    // at 802 or lower. It is cut off at 659 instead.
    EXPECT_EQ(user.boundsOf(user.top<ui::List>()), QRectF(field.bottomLeft(), QPointF(325, 659)));
}

} // namespace

} // namespace tavolin
