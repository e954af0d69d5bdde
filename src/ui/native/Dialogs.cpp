/*
 * Builds the wheels for a picker, hands them to a dialog and turns its answer into a plain date or
 * a pair of row indices. Toasts go straight to the queue on the stage.
 */
#include "ui/native/Dialogs.h"

#include "ui/controls/DateTimeSpinner.h"
#include "ui/layouts/HorizontalLayout.h"
#include "ui/native/ToastQueue.h"
#include "ui/native/WheelDialog.h"

namespace ui {

namespace {

SpinnerList* addWheel(LayoutGroup& group, const Dialogs::Column& column)
{
    auto* wheel = group.add<SpinnerList>(column.rows);
    wheel->setLayoutData({.percentWidth = 50});
    // An index outside the rows is passed over, which leaves the wheel with the selection it
    // started with.
    if (wheel->items().hasIndex(column.selected))
        wheel->setSelectedIndex(column.selected);
    return wheel;
}

} // namespace

void Dialogs::toast(const QString& message)
{
    ToastQueue::onStage().add(message);
}

void Dialogs::pickDate(QObject* owner, const Texts& texts, QDate date, std::function<void(QDate)> onAccept)
{
    auto wheels = std::make_unique<DateTimeSpinner>(DateTimeSpinner::Mode::Date);
    // In UTC each day starts at midnight, while in a local zone a clock change can skip that hour.
    wheels->setValue(date.startOfDay(Qt::UTC));
    // The plain pointer is taken before the wheels are moved into the dialog, so the answer may
    // only run while they still exist.
    const auto answer = [spinner = wheels.get(), onAccept = std::move(onAccept)] {
        spinner->stop();
        onAccept(spinner->value().date());
    };
    WheelDialog::open(owner, texts, std::move(wheels), answer);
}

void Dialogs::pickFromColumns(QObject* owner, const Texts& texts, const std::array<Column, 2>& columns,
                              std::function<void(int, int)> onAccept)
{
    auto wheels = std::make_unique<LayoutGroup>(std::make_shared<HorizontalLayout>());
    SpinnerList* left = addWheel(*wheels, columns[0]);
    SpinnerList* right = addWheel(*wheels, columns[1]);
    WheelDialog::open(owner, texts, std::move(wheels), [left, right, onAccept = std::move(onAccept)] {
        // Both wheels are stopped before either selection is read.
        left->stop();
        right->stop();
        onAccept(left->selectedIndex(), right->selectedIndex());
    });
}

} // namespace ui
