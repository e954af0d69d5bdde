#pragma once

#include "screens/ChildBaseScreen.h"
#include "ui/native/MapView.h"

namespace tavolin {

/// Where a merchant is, and where the user is, on a map.
class LocationMapScreen : public ChildBaseScreen {
    Q_OBJECT
public:
    ~LocationMapScreen() override;

protected:
    void initialize() override;
    void onBackButton() override;

private:
    void createMap();

    ui::MapView* _map = nullptr;
};

} // namespace tavolin
