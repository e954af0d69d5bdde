#pragma once

#include "FrameMeter.h"
#include "support/App.h"
#include "ui/navigation/ScreenStack.h"

namespace bench {

/// The application in this process, on home, for a signed-in user with cards.
struct RunningTavolin {
    RunningTavolin();

    /// Dispatches the event type from the current screen, which must lead to `screenID`, and draws that.
    void follow(const QString& event, const QString& screenID);

    standin::Server server;
    test::FakePhone phone;
    test::App app{server, phone};
    FrameMeter meter{app.stage};
    ui::ScreenStack* navigator = nullptr;
};

} // namespace bench
