/*
 * Works lists, pickers and wheels through the Driver's taps and drags. Everything ends in tapRow,
 * which drags a list until the wanted row lies within its height and then taps it. The choose
 * functions first find and open a picker, and turnWheels calls tapRow once for each wheel.
 */
#include "support/Choosing.h"

#include "ui/controls/TextInput.h"
#include "ui/popups/PopUpManager.h"

#include <QLocale>

namespace test {

namespace {

constexpr int MOST_DRAGS = 200;

/// How far below the list's middle the item's row lies, reckoned from the rows that exist.
std::optional<qreal> distanceFromMiddle(Driver& user, const ui::List& list, int index)
{
    std::optional<qreal> distance;
    int nearest = std::numeric_limits<int>::max();
    for (ui::ListRow* row : user.all<ui::ListRow>()) {
        const int rowsAway = index - row->index();
        // Rows of other lists may be on the stage too. Of this list's own, the one closest to the
        // index counts.
        if (row->owner() != &list || std::abs(rowsAway) >= nearest)
            continue;
        nearest = std::abs(rowsAway);
        const QRectF bounds = Driver::boundsOf(&row->control());
        // Takes the rows between to be as high as this one. With index 12, row 9 lying 60 below
        // the middle and a height of 40, that is 60 + 3 * 40 = 180.
        distance = bounds.center().y() + rowsAway * bounds.height() - Driver::centerOf(&list).y();
    }
    return distance;
}

ui::PickerList* pickerBeside(Driver& user, const QQuickItem& caption)
{
    const QPointF point = Driver::centerOf(&caption);
    for (ui::PickerList* picker : user.all<ui::PickerList>()) {
        const QRectF bounds = Driver::boundsOf(picker);
        // Only the picker's right edge is compared, so both a caption to its left and a text on
        // its own button match.
        if (point.y() >= bounds.top() && point.y() <= bounds.bottom() && point.x() <= bounds.right())
            return picker;
    }
    return nullptr;
}

} // namespace

void tapRow(Driver& user, ui::List& list, int index)
{
    const qreal reach = list.viewportSize().height() / 2 - 1;
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const std::optional<qreal> distance = distanceFromMiddle(user, list, index);
        ASSERT_TRUE(distance) << "The list has no rows";
        const QPointF middle = Driver::centerOf(&list);
        if (std::abs(*distance) <= reach) {
            user.tap(middle + QPointF(0, *distance));
            return;
        }
        const QPointF from = middle + QPointF(0, std::copysign(reach * 0.9, *distance));
        // For a list 400 high and a row 500 below its middle, reach is 199: the finger starts
        // 179.1 below the middle and aims 500 higher. If the stage ends before that, the next
        // round covers the rest.
        user.drag(from, {from.x(), std::clamp(from.y() - *distance, 1.0, display::stageHeight() - 1)});
    }
    FAIL() << "Row " << index << " never came into view";
}

void choose(Driver& user, ui::PickerList* picker, const Text& name)
{
    ASSERT_TRUE(picker) << "There is no such picker";
    const auto& choices = picker->choices();
    const auto choice = std::ranges::find(choices, QString(name), &ui::PickerList::Choice::name);
    ASSERT_NE(choice, choices.end()) << "The picker does not offer " << name.toStdString();
    const int index = int(choice - choices.begin());
    user.tap(picker);
    ASSERT_FALSE(ui::PopUpManager::popUps().empty()) << "The picker did not open";
    auto* search = user.top<ui::TextInput>();
    // The topmost field may belong to the screen behind, so it is used only if it lies in the open
    // pop-up.
    if (search && ui::PopUpManager::popUps().back()->isAncestorOf(search))
        user.tap(search).type(name);
    tapRow(user, *user.top<ui::List>(), index);
}

void choose(Driver& user, const Text& shown, const Text& name)
{
    QQuickItem* text = nullptr;
    // Accepts a caption written with a colon and a space too, and leaves in text the item that was
    // found.
    const auto isShown = [&] { return (text = user.find(shown)) || (text = user.find(shown + u": "_s)); };
    ASSERT_TRUE(user.eventually(isShown)) << "Nothing shows " << shown.toStdString();
    choose(user, pickerBeside(user, *text), name);
}

void turnWheels(Driver& user, const std::vector<Text>& texts)
{
    const QList<ui::SpinnerList*> wheels = user.all<ui::SpinnerList>();
    ASSERT_EQ(wheels.size(), std::ssize(texts));
    // From the right, since the year and the month decide which days there are.
    for (qsizetype wheel = wheels.size() - 1; wheel >= 0; --wheel) {
        const int index = int(wheels[wheel]->items().all().indexOf(QString(texts[wheel])));
        ASSERT_NE(index, ui::NO_ITEM) << "The wheel does not offer " << texts[wheel].toStdString();
        tapRow(user, *wheels[wheel], index);
    }
}

void turnWheels(Driver& user, QDate date)
{
    // 5 March 2024 becomes "5", "March" and "2024". The C locale keeps the month in English on
    // every machine.
    turnWheels(
        user,
        {QString::number(date.day()), QLocale::c().monthName(date.month()), QString::number(date.year())});
}

QStringList wheelTexts(Driver& user)
{
    QStringList texts;
    // A wheel without a selection adds an empty text, so that positions in the result still match
    // the wheels.
    for (const ui::SpinnerList* wheel : user.all<ui::SpinnerList>())
        texts << (wheel->selectedItem() ? *wheel->selectedItem() : QString());
    return texts;
}

} // namespace test
