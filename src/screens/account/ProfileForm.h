#pragma once

#include "screens/account/FormRow.h"
#include "screens/account/Profile.h"
#include "ui/controls/PickerList.h"
#include "ui/controls/ToggleGroup.h"

namespace tavolin {

/// The rows that the sign-up form and the account edit form share, from the first name to the gender.
class ProfileForm : public ui::LayoutGroup {
    Q_OBJECT
public:
    struct Options {
        QString phoneCaption;
        // As fractions of the stage's width.
        qreal width = FormRow::USUAL_WIDTH;
        qreal dobButtonWidth = 0.15;
        QDate dialogDate; ///< On which the date dialog always opens; today if it is not valid.
    };

    ProfileForm(const Profile& profile, const Options& options);

    Profile profile() const;

private:
    FormRow* addRow(const QString& name) { return add<FormRow>(name, _options.width); }
    void addDateOfBirth(const QString& birthDate);
    void addCountry(int row);
    void addPhone(int codeRow, const QString& number);
    void addGender(const QString& gender);
    void dobButtonHandler();

    Options _options;
    ui::TextInput* _firstNameInput;
    ui::TextInput* _lastNameInput;
    ui::TextInput* _emailInput;
    ui::TextInput* _dobInput = nullptr;
    ui::PickerList* _countryList = nullptr;
    ui::PickerList* _countryCodeList = nullptr;
    ui::TextInput* _phoneInput = nullptr;
    ui::ToggleGroup _genderGroup;
};

} // namespace tavolin
