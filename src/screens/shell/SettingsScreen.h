#pragma once

#include "screens/BaseScreen.h"

namespace ui {
class PickerList;
class ToggleSwitch;
} // namespace ui

namespace tavolin {

/// The form for the home country, the distance unit and the notifications switch.
class SettingsScreen : public BaseScreen {
    Q_OBJECT
public:
    /// Shows the settings that are in force. A picker keeps its choice where they have none that it knows of.
    void refill();

protected:
    void initialize() override;
    void onBackButton() override;

private:
    void addCountryRow();
    void addDistanceRow();
    void save();

    ui::PickerList* _countryList = nullptr;
    ui::PickerList* _distanceUnitList = nullptr;
    ui::ToggleSwitch* notificationsToggle = nullptr;
};

} // namespace tavolin
