/*
 * Checks the theme's lists, trees, pickers, spinners and dialogs, partly by measuring them and
 * partly by saving pictures. Both halves share one fixture, which places controls at fixed spots
 * on the root and fills pickers with the countries. The picture tests use it under a second name,
 * as the test program chooses its display by suite name.
 */
#include "controls/PickerListWithFilter.h"
#include "data/Countries.h"
#include "support/ThemedTest.h"
#include "theme/FadeImageSkin.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/DateTimeSpinner.h"
#include "ui/controls/GroupedList.h"
#include "ui/controls/Tree.h"
#include "ui/native/Dialogs.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

using Icons = TavolinMobileThemeIcons;

class ListStyles : public test::ThemedTest {
protected:
    // A height of 0 in the bounds leaves the control to find its own height.
    template <typename T, typename... Arguments>
    T* put(const QRectF& bounds, Arguments&&... arguments)
    {
        T* control = root->add<T>(std::forward<Arguments>(arguments)...);
        control->setPosition(bounds.topLeft());
        control->setExplicitWidth(bounds.width());
        if (bounds.height() > 0)
            control->setExplicitHeight(bounds.height());
        return control;
    }

    template <typename Picker>
    Picker* putPicker(qreal top)
    {
        auto* picker = put<Picker>({110, top, 245, 0});
        picker->setItems(countryArray());
        picker->setPrompt(u"Select a country"_s);
        return picker;
    }

    const std::vector<ui::Tree::Node> regions{
        {u"Asia"_s, {{u"Oman"_s, {{u"Muscat"_s}}}, {u"Qatar"_s, {{u"Doha"_s}}}}}, {u"Antarctica"_s}};
};

using ListScreenshots = ListStyles;

TEST_F(ListStyles, OnlyRowsOfSelectableListsRipple)
{
    // The row is looked at 0.1 seconds after the release, while a ripple would still be running.
    // Disposing of the list keeps the second run from finding the first one's row.
    const auto ripples = [this](bool selectable) {
        auto* list = put<ui::ListOf<QString>>({0, 0, 300, 100}, QStringList(u"Row"_s));
        list->setSelectable(selectable);
        user.settle().press({50, 25}).release().advance(display::Seconds(0.1));
        const bool found = user.top<ui::ItemRenderer>()->findChild<display::Mask*>();
        list->dispose();
        return found;
    };
    EXPECT_TRUE(ripples(true));
    EXPECT_FALSE(ripples(false));
}

TEST_F(ListStyles, RowThatScrollsInDoesNotFadeFromItsLastItemsSelection)
{
    auto* list = put<ui::ListOf<QString>>({0, 0, 300, 100}, QStringList(40, u"Row"_s));
    list->setSelectedIndex(0);
    user.settle();
    list->scrollToIndex(20);
    // So little time passes that a fade would still be under way, and show as an opacity between 0
    // and 1. A row that last showed the selected item 0 must take its new look at once.
    user.advance(display::Seconds(0.01));

    const auto rows = user.all<ui::ItemRenderer>();
    ASSERT_FALSE(rows.isEmpty());
    for (const ui::ItemRenderer* row : rows) {
        EXPECT_GT(row->index(), 10);
        const auto* skin = qobject_cast<FadeImageSkin*>(row->backgroundSkin());
        for (const auto* image : skin->findChildren<display::Image*>()) {
            EXPECT_EQ(image->opacity(), image->texture() == skin->texture() ? 1 : 0);
        }
    }
}

TEST_F(ListStyles, DisclosureIconOpensABranchWithoutSelectingIt)
{
    auto* tree = put<ui::Tree>({0, 0, 300, 300}, regions);
    // The point lies on the first row's disclosure icon, so Asia opens without counting as a
    // choice.
    user.settle().tap(QPointF(20, 25));
    EXPECT_TRUE(user.showsNow("Oman"));
    EXPECT_EQ(tree->selectedIndex(), ui::NO_ITEM);
}

TEST_F(ListStyles, PickerDropsDownOnATabletAndIsCentredOnAPhone)
{
    auto* picker = putPicker<ui::PickerList>(20);
    user.tap(picker);
    // The list keeps 20 clear on each side of a phone-sized stage: 335 is 375 less 40, and 627 is
    // 667 less 40.
    EXPECT_EQ(user.boundsOf(user.top<ui::List>()), QRectF(20, 20, 335, 627));

    user.back();
    stage.resize(768, 1024);
    // The root may take on the new size later than the stage, so the next picker is not built
    // until it has.
    ASSERT_TRUE(user.eventually([this] { return root->width() == 768; }));
    picker = putPicker<ui::PickerList>(100);
    user.tap(picker);
    EXPECT_EQ(user.top<ui::List>()->height(), 250);
    EXPECT_EQ(user.boundsOf(user.top<ui::List>()).top(), user.boundsOf(picker).bottom());
}

// ListScreenshots is another name for the same fixture. As the suite's name then holds
// "Screenshots", the test program starts an X display instead of drawing offscreen.
TEST_F(ListScreenshots, Rows)
{
    auto* list = put<ui::ListOf<QString>>({0, 0, 375, 0},
                                          QStringList{u"Icon and accessory"_s, u"Selected"_s, u"Disabled"_s,
                                                      u"Icon label, and a text too long to fit"_s});
    // The third row, index 2, is disabled, and the last has text labels where the others have an
    // icon and an accessory picture.
    list->setItemRenderer([] { return std::make_unique<ui::ItemRenderer>(); },
                          [](ui::ItemRenderer& row, const QString& label) {
                              row.setLabel(label);
                              row.setItemEnabled(row.index() != 2);
                              row.index() < 3 ? row.setIconSource(Icons::searchTexture)
                                              : row.setIconLabel(u"4."_s);
                              row.index() < 3 ? row.setAccessorySource(Icons::deleteTexture)
                                              : row.setAccessoryLabel(u"12 km"_s);
                          });
    list->setSelectedIndex(1);
    put<ui::GroupedList>(
        {0, 220, 180, 0},
        std::vector<ui::GroupedList::Group>{{u"Dining"_s, {u"Cafés"_s, u"Grills"_s}, u"2 kinds"_s},
                                            {Icons::starRateTexture, {u"Featured"_s}}});
    put<ui::Tree>({190, 220, 185, 300}, regions);
    user.tap("Asia").tap("Oman").screenshot("controls-lists");
}

TEST_F(ListScreenshots, Pickers)
{
    auto* filtered = putPicker<PickerListWithFilter>(200);
    filtered->setPlacement(ui::PickerList::Placement::DropDown);
    filtered->setListSetUp([](ui::List& list) {
        list.setExplicitSize(245, 400);
        list.setScrollBarMode(ui::ScrollBarMode::Fixed);
    });
    auto* plain = putPicker<ui::PickerList>(20);
    plain->setSelectedIndex(192);
    putPicker<ui::PickerList>(80)->setEnabled(false);
    putPicker<TvlPickerList>(140)->setSelectedIndex(236);
    user.tap(filtered).tap("Search").type("an").screenshot("controls-pickers");
    // A tap in the corner, outside the open list, closes it so that the next picker can be opened.
    user.tap(QPointF(5, 5)).tap(plain).screenshot("controls-picker-centred");
}

TEST_F(ListScreenshots, Wheels)
{
    put<ui::SpinnerList>({20, 20, 160, 0}, QStringList{u"Kilometers"_s, u"Miles"_s, u"Leagues"_s});
    put<ui::SpinnerList>({195, 20, 160, 259});
    put<ui::DateTimeSpinner>({20, 320, 335, 0})->setValue(QDateTime({2024, 2, 28}, {9, 30}));
    user.screenshot("controls-wheels");
}

TEST_F(ListScreenshots, Dialogs)
{
    ui::Dialogs::pickDate(root, {u"Date of Birth"_s, u"Select"_s, u"Cancel"_s}, {1986, 9, 17}, [](QDate) {});
    user.screenshot("dialog-date");
    // The first dialog has to be gone before the second is opened, or both would be in the next
    // picture.
    user.back();
    ui::Dialogs::pickFromColumns(
        root, {u"Card Expiry:"_s, u"Done"_s, u"Cancel"_s},
        {{{u"Jan Feb Mar Apr May"_s.split(u' '), 2}, {u"2027 2028 2029"_s.split(u' ')}}}, [](int, int) {});
    user.screenshot("dialog-columns");
}

} // namespace

} // namespace tavolin
