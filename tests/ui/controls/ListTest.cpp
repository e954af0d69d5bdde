/*
 * Drives a virtualised list with simulated touches and checks what its rows show, where they lie
 * and how often they are bound. The tests build their list through addList, which gives it a fixed
 * size of 300 by 400 and a binder that fills a row from a Record. That binder and the triggered
 * handler write to binds and taps, the fixture's two counters. Positions are read through row and
 * boundsOfRow, which let the stage settle first, so a change to the list needs no separate wait
 * before them.
 */
#include "display/Quad.h"
#include "support/StageTest.h"
#include "ui/controls/LayoutGroupItemRenderer.h"
#include "ui/controls/ListOf.h"
#include "ui/controls/ScrollContainer.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

struct Record {
    QString label;
    qreal height = 50;
    bool enabled = true;
};

// Labels carry the number from first onwards, so records(10, 20) gives Row 20 to Row 29 and can
// extend records(20) without repeating a label.
QList<Record> records(int count, int first = 0)
{
    QList<Record> made;
    for (int number = first; number < first + count; ++number)
        made.append({.label = u"Row %1"_s.arg(number)});
    return made;
}

class ListTest : public test::StageTest {
protected:
    // Without a parent the list goes straight on the root. Tests that need another height, layout
    // or renderer override these settings afterwards, while the tap recording stays connected.
    ListOf<Record>* addList(QList<Record> items, Container* parent = nullptr)
    {
        auto* list = (parent ? parent : root)->add<ListOf<Record>>(std::move(items));
        list->setExplicitSize(300, 400);
        list->setItemRenderer([] { return std::make_unique<ItemRenderer>(); },
                              [this](ItemRenderer& row, const Record& record) {
                                  // Counting here shows how often the list hands a record to a
                                  // row, which the tests use to tell a reused row from one that
                                  // was left alone.
                                  ++binds;
                                  row.setLabel(record.label);
                                  row.setExplicitHeight(record.height);
                                  row.setItemEnabled(record.enabled);
                              });
        QObject::connect(list, &List::triggered, [this](int index) { taps << index; });
        return list;
    }

    static std::shared_ptr<VerticalLayout> column(const VerticalLayout::Options& options)
    {
        return std::make_shared<VerticalLayout>(options);
    }

    // Looks the row up by its item index, because renderers are reused and their order says
    // nothing about the item. An item that is scrolled out of view may have no renderer, and the
    // result is then null.
    ItemRenderer* row(int index)
    {
        const QList<ItemRenderer*> rows = user.settle().all<ItemRenderer>();
        const auto found = std::ranges::find(rows, index, &ListRow::index);
        return found == rows.end() ? nullptr : *found;
    }

    QRectF boundsOfRow(int index) { return row(index) ? user.boundsOf(row(index)) : QRectF(); }

    int binds = 0;
    QList<int> taps;
};

TEST_F(ListTest, ScrollingTouchesOnlyTheRowsThatComeIntoView)
{
    auto* list = addList(records(10'000));
    // Rows are 50 high, so 250,000 / 50 puts row 5000 exactly at the top.
    list->setScrollPosition({0, 250'000});
    EXPECT_EQ(boundsOfRow(5000), QRectF(0, 0, 300, 50));

    binds = 0;
    for (int step = 1; step <= 100; ++step) {
        list->setScrollPosition({0, 250'000 + 10.0 * step});
        user.settle();
    }
    // A hundred steps of 10 make 1000, or 20 rows of 50. Each row that comes into view is bound
    // once, and the steps that reveal nothing bind nothing.
    EXPECT_EQ(binds, 20);
    EXPECT_EQ(boundsOfRow(5020), QRectF(0, 0, 300, 50));
    // The view holds 8 whole rows, or 9 when the first is cut, so the limit leaves a few spares
    // and still fails if renderers pile up while scrolling.
    EXPECT_LE(list->findChildren<ItemRenderer*>().size(), 12);
}

TEST_F(ListTest, TapSelectsAndDragOnlyScrolls)
{
    auto* list = addList(records(30));
    int changes = 0;
    int rests = 0;
    QObject::connect(list, &List::changed, [&] { ++changes; });
    QObject::connect(list, &List::scrollComplete, [&] { ++rests; });

    // The second tap triggers the row again but leaves the selection as it was, hence two entries
    // in taps and a single change.
    user.tap("Row 2").tap("Row 2");
    EXPECT_EQ(list->selectedItem()->label, u"Row 2"_s);
    EXPECT_TRUE(row(2)->isSelected());
    EXPECT_EQ(changes, 1);

    user.drag({100, 390}, {100, 10});
    EXPECT_GT(list->scrollPosition().y(), 300);
    EXPECT_EQ(rests, 1);
    EXPECT_EQ(taps, QList({2, 2}));
    // Row 2 has left the view with its selection. A renderer reused for another item must not
    // carry the selected look along.
    EXPECT_TRUE(std::ranges::none_of(user.all<ItemRenderer>(), &ItemRenderer::isSelected));

    // Without selection a tap is still reported, so taps grows while the selected index stays at
    // 2.
    list->setSelectable(false);
    user.tap("Row 10");
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(taps.last(), 10);
}

TEST_F(ListTest, SelectionCountsAmongAllItems)
{
    auto* list = addList(records(20));
    list->setSelectedIndex(2);
    // The filter hides the selected Row 2, yet the index stays 2, because indices count the
    // unfiltered items.
    list->items().setFilter([](const Record& record) { return record.label.endsWith(u'7'); });
    list->items().appendAll(records(10, 20));
    EXPECT_EQ(user.settle().texts(), QStringList({u"Row 7"_s, u"Row 17"_s, u"Row 27"_s}));
    EXPECT_EQ(list->selectedIndex(), 2);

    user.tap("Row 17");
    // Row 17 was tapped at index 17. Removing the hidden item 0 moves it to 16, and Row 27 is then
    // found at 26 for the same reason.
    list->items().removeAt(0);
    EXPECT_EQ(list->selectedIndex(), 16);
    user.tap("Row 27");
    EXPECT_EQ(list->selectedIndex(), 26);

    // Removing the selected item clears the selection instead of passing it to a neighbour.
    list->items().removeAt(26);
    EXPECT_EQ(list->selectedItem(), nullptr);
    list->items().setFilter({});
    EXPECT_TRUE(user.shows("Row 1"));
}

TEST_F(ListTest, AppendAndUpdateLeaveTheOtherRowsAlone)
{
    auto* list = addList(records(20));
    // Twenty rows are 1000 high, so 600 is the end of the list and row 20 will lie just below the
    // view once it is appended. Row 15 is in view, so its update must show.
    list->setScrollPosition({0, 600});
    user.settle();

    binds = 0;
    list->items().appendAll(records(20, 20));
    list->items().update(15, [](Record& record) { record.label = u"Changed"_s; });
    EXPECT_TRUE(user.shows("Changed"));
    EXPECT_EQ(binds, 2); // The changed row, and the first new one.
    EXPECT_EQ(list->scrollPosition().y(), 600);
    // Forty rows of 50 make 2000, less the 400 of the view.
    EXPECT_EQ(list->maxScrollPosition().y(), 1600);

    list->items().replace(records(100));
    EXPECT_EQ(boundsOfRow(0).top(), 0);
}

TEST_F(ListTest, RowsOfTheirOwnHeightFollowOneAnother)
{
    QList<Record> items = records(100);
    for (int index = 50; index < 100; ++index)
        items[index].height = 100;
    auto* list = addList(items);
    list->setLayout(column({.gap = 5, .padding = {10, 10, 10, 10}, .variableItemDimensions = true}));
    // The padding of 10 comes first, then 50 rows of 50 and 40 rows of 100, each followed by a gap
    // of 5: 10 + 2750 + 4200 = 6960.
    const qreal topOfRow90 = 10 + 50 * 55 + 40 * 105;
    list->setScrollPosition({0, topOfRow90});
    EXPECT_EQ(boundsOfRow(90), QRectF(10, 0, 280, 100));

    // The height is changed on the renderer and not in the record. Row 91 must move up to 20 + 5 =
    // 25.
    row(90)->setExplicitHeight(20);
    EXPECT_EQ(boundsOfRow(91).top(), 25);

    list->scrollToIndex(99);
    // The last row stops 10 above the lower edge at 400, which is the bottom padding.
    EXPECT_EQ(boundsOfRow(99).bottom(), 390);
    list->scrollToIndex(20);
    // A row far from both ends is brought to the middle of the view, 400 / 2.
    EXPECT_EQ(boundsOfRow(20).center().y(), 200);
}

TEST_F(ListTest, AsksForTheRoomOfItsRows)
{
    auto* list = addList({{.height = 30}, {.height = 70}});
    // Clears the fixed height from addList so that the list measures its rows: 30 + 4 + 70 = 104.
    list->setExplicitHeight({});
    list->setMaxHeight(200);
    list->setLayout(column({.gap = 4, .variableItemDimensions = true}));
    user.settle();
    EXPECT_EQ(list->height(), 104);

    list->items().appendAll(records(5));
    user.settle();
    // Five more rows and gaps would need 104 + 5 * 54 = 374, which the maximum cuts to 200.
    EXPECT_EQ(list->height(), 200);

    list->items().replace({});
    user.tap(QPointF(10, 10));
    EXPECT_EQ(list->height(), 0);
}

TEST_F(ListTest, DisabledRowLeavesItsAccessoryToTakeTaps)
{
    auto* list = addList({{.label = u"Read"_s, .enabled = false}, {.label = u"Unread"_s}});
    auto button = std::make_unique<Button>(u"Delete"_s);
    // The handler removes the very row that holds the button, so the row goes while its accessory
    // is still reporting the tap.
    QObject::connect(button.get(), &Button::triggered, [list] { list->items().removeAt(0); });
    row(0)->setAccessory(std::move(button));

    user.tap("Read");
    EXPECT_EQ(row(0)->currentState(), State::Disabled);
    EXPECT_EQ(user.boundsOf(row(0)->accessory()).right(), 300);
    row(0)->setHorizontalAlign(HorizontalAlign::Left);
    EXPECT_EQ(user.boundsOf(user.find("Read")).left(), 0);
    user.tap("Delete");
    EXPECT_EQ(list->items().size(), 1);
    // Neither the tap on the disabled row nor the one on its accessory may count as a tap on the
    // item.
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(ListTest, CustomRowsAreTiledAndTappedAnywhere)
{
    auto* list = addList(records(7));
    list->setExplicitHeight({});
    list->setLayout(TiledRowsLayout{.columnCount = 3});
    list->setItemRenderer([] { return std::make_unique<LayoutGroupItemRenderer>(); },
                          [](LayoutGroupItemRenderer&, const Record&) {});
    // Three columns in a width of 300 give tiles of 100 by 100. The points fall on tile 5 (second
    // row, third column), on tile 6 (third row, first column) and on the empty place after the
    // last item, which reports nothing.
    user.settle().tap(QPointF(299, 101)).tap(QPointF(1, 299)).tap(QPointF(150, 250));
    EXPECT_EQ(list->height(), 300);
    EXPECT_EQ(taps, QList({5, 6}));
}

TEST_F(ListTest, SwipeTurnsOnePageInsideAScrollingScreen)
{
    auto* screen = root->add<ScrollContainer>();
    screen->setExplicitSize(375, 667);
    screen->setLayout(column({}));
    auto* gallery = addList(records(5), screen);
    gallery->setLayout(PagedLayout{});
    screen->add<display::Quad>(300, 2000);

    // A drag of 90 out of 300 is enough to turn the page.
    user.settle().drag({290, 100}, {200, 100});
    EXPECT_EQ(gallery->pageIndex(), 1);
    EXPECT_EQ(gallery->scrollPosition().x(), 300);

    // Nearly a full page in one quick move could carry on by its momentum, but it must still turn
    // just one page, from 300 to 600.
    user.press({290, 100}).moveTo({5, 100}).release();
    ASSERT_TRUE(user.eventually([&] { return !gallery->isScrolling(); }));
    EXPECT_EQ(gallery->scrollPosition().x(), 600);

    gallery->scrollToPage(4);
    // Page 4 is the last, so dragging onwards leaves it in place.
    user.settle().drag({290, 100}, {10, 100});
    EXPECT_EQ(boundsOfRow(4).left(), 0);
    user.drag({10, 100}, {370, 100});
    EXPECT_EQ(gallery->scrollPosition().x(), 900);

    // An upright drag that starts on the gallery belongs to the screen around it, and the gallery
    // keeps its page.
    user.drag({100, 300}, {100, 100});
    EXPECT_GT(screen->scrollPosition().y(), 100);
    EXPECT_EQ(gallery->scrollPosition(), QPointF(900, 0));
}

TEST_F(ListTest, PullViewStaysUntilItIsDeactivated)
{
    auto* list = addList(records(3));
    PullView* pull = list->setTopPullView(std::make_unique<display::Quad>(40, 40));
    qreal furthest = 0;
    int activations = 0;
    QObject::connect(pull, &PullView::pulled, [&](qreal ratio) { furthest = std::max(furthest, ratio); });
    QObject::connect(pull, &PullView::activated, [&] { ++activations; });

    // A pull of 70 reports its progress but ends before the view is activated.
    user.settle().drag({100, 20}, {100, 90});
    EXPECT_GT(furthest, 0);
    EXPECT_EQ(activations, 0);

    user.drag({100, 20}, {100, 380});
    list->items().replace(records(30));
    EXPECT_EQ(activations, 1);
    // Replacing the items does not dismiss the activated view. The rows stay below it until
    // deactivate is called.
    EXPECT_GT(boundsOfRow(0).top(), 40);

    pull->deactivate();
    EXPECT_EQ(boundsOfRow(0).top(), 0);
}

} // namespace

} // namespace ui
