/*
 * Fills rows of controls from a profile and reads them back into a new one, so that its users need
 * not know the controls. The date is changed through a picker, the country and dialling code
 * through lists, and the gender through radio buttons. Nothing is checked here: profile() returns
 * what the controls hold at that moment.
 */
#include "screens/account/ProfileForm.h"

#include "controls/PickerListWithFilter.h"
#include "data/Countries.h"
#include "display/Stage.h"
#include "screens/account/PhoneCodes.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/TextFormats.h"
#include "ui/controls/List.h"
#include "ui/controls/Radio.h"
#include "ui/native/Dialogs.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;
using display::stageHeight;
using display::stageWidth;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

namespace {

struct Gender {
    QLatin1StringView label;
    QLatin1StringView value;
};

// The radios are added in this order, and profile() uses the selected position as an index into
// this table. Both follow a change made here.
constexpr Gender GENDERS[]{{"Male"_L1, "M"_L1}, {"Female"_L1, "F"_L1}};

} // namespace

// The rows stand in the order in which they are added. The first three come from the member
// initializers, which run in the order of declaration in the class, so moving those members there
// would move the rows on the screen. The body then adds the others.
ProfileForm::ProfileForm(const Profile& profile, const Options& options)
    : LayoutGroup(VerticalLayoutBuilder().setGap(15).build())
    , _options(options)
    , _firstNameInput(addRow(u"First Name"_s)->addInput(ui::Keyboard::Name, profile.firstName))
    , _lastNameInput(addRow(u"Last Name"_s)->addInput(ui::Keyboard::Name, profile.lastName))
    , _emailInput(addRow(u"Email"_s)->addInput(ui::Keyboard::Email, profile.email))
{
    addDateOfBirth(profile.birthDate);
    addCountry(profile.countryRow);
    addPhone(profile.phoneCodeRow, profile.phoneNumber);
    addGender(profile.gender);
}

Profile ProfileForm::profile() const
{
    // The selected positions go into the profile unchanged, because the lists are filled from the
    // same arrays that its rows refer to.
    return {.firstName = _firstNameInput->text(),
            .lastName = _lastNameInput->text(),
            .email = _emailInput->text(),
            .birthDate = _dobInput->text(),
            .countryRow = _countryList->selectedIndex(),
            .phoneCodeRow = _countryCodeList->selectedIndex(),
            .phoneNumber = _phoneInput->text(),
            .gender = GENDERS[_genderGroup.selectedIndex()].value};
}

void ProfileForm::addDateOfBirth(const QString& birthDate)
{
    ui::LayoutGroup* line = addRow(u"Date of Birth"_s)->addLine();
    _dobInput = line->add<ui::TextInput>();
    _dobInput->setText(birthDate);
    // Typing is barred, so a new date comes from the picker, in the one format that birthDateText
    // writes.
    _dobInput->setEditable(false);
    _dobInput->setLayoutData({.percentWidth = 100});

    auto* dobButton = line->add<ui::Button>(u"Calendar"_s, Icons::todayTexture);
    dobButton->setHasLabel(false);
    dobButton->setPadding(0);
    // Takes its height from the input, so that the two line up.
    dobButton->setExplicitSize(stageWidth(_options.dobButtonWidth), _dobInput->preferredSize().height());
    connect(dobButton, &ui::Button::triggered, this, &ProfileForm::dobButtonHandler);
}

void ProfileForm::dobButtonHandler()
{
    // The chosen date is written without leading zeros, so 7 March 1990 appears as 1990-3-7, which
    // parseBirthDate can read back.
    ui::Dialogs::pickDate(this, {.title = u"Date of Birth"_s, .accept = u"Select"_s, .cancel = u"Cancel"_s},
                          _options.dialogDate,
                          [this](QDate date) { _dobInput->setText(birthDateText(date)); });
}

void ProfileForm::addCountry(int row)
{
    _countryList = addRow(u"Country"_s)->add<PickerListWithFilter>();
    _countryList->setPrompt(u"Select a country"_s);
    _countryList->setItems(countryArray());
    // The items are set first, since the row is a position among them; -1 selects none.
    _countryList->setSelectedIndex(row);
    _countryList->setPlacement(ui::PickerList::Placement::DropDown);
    // The width is copied into the lambda, which may run after this method has returned and so
    // needs nothing from the form.
    _countryList->setListSetUp([width = _options.width](ui::List& list) {
        list.setExplicitSize(stageWidth(width), stageHeight(0.7));
        list.setPadding(10);
    });
}

void ProfileForm::addPhone(int codeRow, const QString& number)
{
    ui::LayoutGroup* line = addRow(_options.phoneCaption)->addLine();
    _countryCodeList = line->add<PickerListWithFilter>();
    _countryCodeList->setPrompt(u"Code"_s);
    _countryCodeList->setItems(countryCodeArray(), &PhoneCodeItem::phonecode);
    _countryCodeList->setSelectedIndex(codeRow);
    // The picker keeps a fixed share of the stage's width, and the number input takes what is left
    // of the line.
    _countryCodeList->setExplicitWidth(stageWidth(0.3));
    _countryCodeList->setLayoutData({.percentHeight = 100});
    _countryCodeList->button().setPaddingTop(8.5);
    _countryCodeList->button().setPaddingBottom(8.5);
    _countryCodeList->setListSetUp([](ui::List& list) {
        list.setExplicitSize(stageWidth(0.9), stageHeight(0.7));
        list.setScrollBarMode(ui::ScrollBarMode::Fixed);
    });

    _phoneInput = line->add<ui::TextInput>();
    _phoneInput->setKeyboard(ui::Keyboard::Number);
    _phoneInput->setText(number);
    _phoneInput->setLayoutData({.percentWidth = 100});
}

void ProfileForm::addGender(const QString& gender)
{

    ui::LayoutGroup* line = addRow(u"Gender"_s)->addLine();
    for (const auto& [label, value] : GENDERS) {
        auto* radio = line->add<ui::Radio>(label);
        radio->setTextFormat(whiteText({.size = 12}));
        radio->setPaddingRight(15);
        _genderGroup.addItem(radio);
        // For "F" the second radio is selected, at position 1, which profile() turns back into
        // "F".
        if (value == gender)
            radio->setSelected(true);
    }
}

} // namespace tavolin
