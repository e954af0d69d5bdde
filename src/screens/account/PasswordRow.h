#pragma once

#include "screens/account/FormRow.h"
#include "ui/controls/Button.h"

namespace tavolin {

/// A captioned password input, with the eye button that shows its text and masks it again.
class PasswordRow : public FormRow {
    Q_OBJECT
public:
    explicit PasswordRow(const QString& name, Colon colon = Colon::With);

    const QString& text() const { return _input->text(); }
    void clear() { _input->setText({}); }

private:
    void showPassword_Handler();

    ui::TextInput* _input;
    ui::Button* _showPasswordIcon;
};

} // namespace tavolin
