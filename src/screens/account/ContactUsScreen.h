#pragma once

#include "screens/BaseScreen.h"
#include "ui/controls/TextInput.h"

namespace tavolin {

/// The form with which anybody, signed in or not, sends a message to the maker.
class ContactUsScreen : public BaseScreen {
    Q_OBJECT
protected:
    void initialize() override;
    void onBackButton() override;

private:
    void addForm();
    ui::TextInput* addInput(const QString& prompt, ui::Keyboard keyboard, ui::Lines lines = ui::Lines::One);
    void verifyMessage();
    void sendMessage();
    void resetForm();

    ui::LayoutGroup* _form = nullptr;
    ui::TextInput* _fullName = nullptr;
    ui::TextInput* _emailAddress = nullptr;
    ui::TextInput* _phoneNumber = nullptr;
    ui::TextInput* _message = nullptr;
};

} // namespace tavolin
