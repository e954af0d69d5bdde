#pragma once

// How a person makes a choice in a list, a picker or a dialog of wheels: by drags, typing and taps.

#include "support/Driver.h"
#include "ui/controls/PickerList.h"
#include "ui/controls/SpinnerList.h"

#include <QDate>

namespace test {

/// Drags the list until the item's row is in view, and taps it.
void tapRow(Driver& user, ui::List& list, int index);

/// Opens the picker and taps the name, which is searched for first where there is a field for that.
void choose(Driver& user, ui::PickerList* picker, const Text& name);

/// The same with the picker whose button shows `shown`, or that stands beside the caption `shown`.
void choose(Driver& user, const Text& shown, const Text& name);

/// Turns the wheels on the stage, from the left, to the texts. A dialog is still to be accepted after that.
void turnWheels(Driver& user, const std::vector<Text>& texts);
void turnWheels(Driver& user, QDate date);

/// What the wheels on the stage have selected, from the left.
QStringList wheelTexts(Driver& user);

} // namespace test
