#pragma once

#include "ui/controls/TextInput.h"

namespace ui {

/// A text input of several lines, which the theme dresses as a box.
class TextArea : public TextInput {
    Q_OBJECT
public:
    TextArea()
        : TextInput({}, Lines::Several)
    {
    }
};

} // namespace ui
