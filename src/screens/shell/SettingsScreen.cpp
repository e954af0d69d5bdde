/*
 * Builds a form of two pickers and a switch, fills it from the settings held in Constants and
 * writes the user's choices out as a SettingsRecord. initialize creates the controls and then
 * calls refill, which can be called again later but needs those controls to exist. The Done button
 * leads to save, which stops with an alert if no country is selected. Otherwise it starts the
 * write, sends the device id and dispatches two closing events without waiting for the result.
 */
#include "screens/shell/SettingsScreen.h"

#include "app/ScreenID.h"
#include "controls/PickerListWithFilter.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/Countries.h"
#include "data/PostDeviceId.h"
#include "data/Runtime.h"
#include "data/SettingsRecord.h"
#include "display/Stage.h"
#include "screens/CaptionedRow.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/native/Dialogs.h"
#include "ui/popups/Alert.h"
#include "utils/VerticalLayoutBuilder.h"

#include <array>

using namespace Qt::StringLiterals;
using display::stageHeight;
using display::stageWidth;

namespace tavolin {

namespace {

struct DistanceUnit {
    QString name;
    QString code;
};

// The position in this array is the picker's row, and refill and save both translate between the
// two. The code is what is compared and stored.
const std::array<DistanceUnit, 2> DISTANCE_UNITS{{{u"Kilometers"_s, u"km"_s}, {u"Miles"_s, u"mi"_s}}};

// A free function that touches no screen, so it can still run as the callback once the form has
// been destroyed.
void reportSaved(bool saved)
{
    ui::Dialogs::toast(saved ? u"Settings saved successfully"_s : u"Settings could not be saved"_s);
}

} // namespace

void SettingsScreen::initialize()
{
    BaseScreen::initialize();
    setTitle(u"Settings"_s);
    Analytics::sendHit(u"Settings"_s);
    setLayout(VerticalLayoutBuilder()
                  .setPadding(10)
                  .setGap(20)
                  .setHorizontalAlign(ui::HorizontalAlign::Center)
                  .build());
    addCountryRow();
    addDistanceRow();
    notificationsToggle = add<CaptionedRow>(u"Notifications"_s, 0.8)->add<ui::ToggleSwitch>();
    connect(add<ui::Button>(u"Done"_s), &ui::Button::triggered, this, &SettingsScreen::save);
    // Comes last because it writes to all three controls made above.
    refill();
}

void SettingsScreen::addCountryRow()
{
    _countryList = add<CaptionedRow>(u"Country"_s, 0.3)->add<PickerListWithFilter>();
    _countryList->setPrompt(u"Select a country"_s);
    _countryList->setExplicitWidth(stageWidth(0.65));
    _countryList->setItems(countryArray());
    _countryList->setTypicalItem(u"Saint Vincent and the Grenadines"_s);
    _countryList->setPlacement(ui::PickerList::Placement::DropDown);
    _countryList->setListSetUp([](ui::List& list) {
        list.setExplicitSize(stageWidth(0.6), stageHeight(0.7));
        list.setPadding(10);
    });
}

void SettingsScreen::addDistanceRow()
{
    _distanceUnitList = add<CaptionedRow>(u"Distance Units"_s, 0.55)->add<TvlPickerList>();
    _distanceUnitList->setPrompt(u"Select a unit"_s);
    _distanceUnitList->setExplicitWidth(stageWidth(0.4));
    _distanceUnitList->setItems(DISTANCE_UNITS);
    _distanceUnitList->setTypicalItem(u"Kilometers"_s);
    _distanceUnitList->setPlacement(ui::PickerList::Placement::DropDown);
    _distanceUnitList->setListSetUp([](ui::List& list) { list.setExplicitWidth(stageWidth(0.35)); });
    // Row 0, kilometers, is the starting choice, so a unit is selected even if refill finds no
    // match.
    _distanceUnitList->setSelectedIndex(0);
}

void SettingsScreen::refill()
{
    if (!Constants::defaultCountryCode.isEmpty())
        _countryList->setSelectedIndex(countryPosition(Constants::defaultCountryCode));
    // Looks the stored code up among the units: "mi" is found at offset 1, which selects Miles. An
    // unknown code gives end() and leaves the row as it was.
    const auto* unit =
        std::ranges::find(DISTANCE_UNITS, Constants::settingsDistanceUnit, &DistanceUnit::code);
    if (unit != DISTANCE_UNITS.end())
        _distanceUnitList->setSelectedIndex(static_cast<int>(unit - DISTANCE_UNITS.begin()));
    notificationsToggle->setSelected(Constants::settingsNotifications != 0);
}

void SettingsScreen::save()
{
    // The selected row is resolved against countryArray(), so the picker must have been filled
    // from that same array. The result is null while no country is chosen.
    const CountryItem* country = _countryList->selectedItem(countryArray());
    if (!country) {
        ui::Alert::show(this,
                        {.title = u"Error"_s,
                         .message = u"Please select a country"_s,
                         .icon = TavolinMobileThemeIcons::errorTexture,
                         .buttons = {{u"Ok"_s}}});
        return;
    }
    // The unit is dereferenced without a check and relies on the row that addDistanceRow selects.
    // The switch is stored as 1 or 0, which refill reads back as nonzero or zero.
    const SettingsRecord settings{.country = country->code,
                                  .distanceUnit = _distanceUnitList->selectedItem(DISTANCE_UNITS)->code,
                                  .notifications = notificationsToggle->isSelected() ? 1 : 0};
    settings.save(Runtime::owner(), reportSaved); // The screen may be gone before the write ends.
    PostDeviceId::send();
    dispatchEvent(COMPLETE);
    dispatchEvent(CLOSE_SETTINGS_FILTER);
}

void SettingsScreen::onBackButton()
{
    goBackOrHome(*this, ScreenID::SETTINGS);
}

} // namespace tavolin
