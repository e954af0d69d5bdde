#pragma once

#include "app/Tavolin.h"
#include "standin/Server.h"
#include "support/Driver.h"
#include "support/FakePhone.h"
#include "ui/controls/TextInput.h"
#include "ui/navigation/PanelScreen.h"
#include "ui/popups/Alert.h"

namespace test {

/// The stage, as a base so that it is made before the driver.
struct StageOwner {
    display::Stage stage;
};

/// The real application on a substitute phone, against the stand-in server, with a person in front of it.
/// Prepare the phone, the server and the stored rows, then begin with `start`, `signIn` or `launch`.
class App : public StageOwner, public Driver {
public:
    App(standin::Server& server, FakePhone& phone);
    ~App();

    /// Starts, or starts again, on a phone that stands in the United Arab Emirates and is known to: that is
    /// the home country unless another is stored, and no lookup changes it. Waits for the stored state.
    App& start();

    /// `start`, with this user's session, account and cards stored by an earlier run.
    App& signIn(const standin::SampleUser& user);

    /// Starts, or starts again, with nothing but what the test has prepared. Waits only for the home screen.
    App& launch();
    App& quit();

    /// As `query` of Database.h, whether or not the application is running.
    QStringList sql(const Text& statement);

    /// Stores an unread notification as an earlier run would have.
    App& store(const standin::Notification& notification);

    /// Pushes a notification to the running application, and waits until it has been stored and counted.
    App& deliver(const standin::Notification& notification);

    /// The identifier of the current screen, and the screen itself.
    QString screen();
    ui::PanelScreen* activeScreen();
    [[nodiscard]] bool reaches(const Text& screenID);

    /// Waits until no loading animation and no progress alert is left.
    App& waitForReplies();

    /// Waits until no picture on the stage is still loading.
    App& waitForPictures();

    App& tapHeader(ui::Side side);
    App& openMenu();

    /// Opens the main menu and taps the item.
    App& goTo(const Text& menuItem);

    /// The first control of the class after the caption, which is given without its ": ". Waits for it; a
    /// test that asks for one that never comes ends there.
    template <typename Control>
    Control& captioned(const Text& caption)
    {
        return static_cast<Control&>(*findCaptioned(caption, Control::staticMetaObject));
    }

    /// The text input with this prompt, or else after this caption.
    ui::TextInput& field(const Text& captionOrPrompt);

    /// Taps the field and types over what it holds.
    App& fill(const Text& captionOrPrompt, const Text& text);

    /// Opens the picker after the caption and taps the item; and what that picker's button reads.
    App& choose(const Text& caption, const Text& item);
    QString chosen(const Text& caption);

    /// Waits for the toast, or looks among those since the start or the last `takeToasts`.
    [[nodiscard]] bool showsToast(const Text& message);
    QStringList takeToasts();

    /// The topmost alert, or null.
    ui::Alert* alert() { return settle().top<ui::Alert>(); }

    /// Waits for an alert with this title or message. Answer it with `tap`.
    [[nodiscard]] bool showsAlert(const Text& titleOrMessage);

    /// Everything that the analytics service has been sent in this run, in order. An event reads "app/open".
    QStringList screenViews() { return hits("screenview"); }
    QStringList analyticsEvents() { return hits("event"); }

    /// Waits for a request of the route, such as "POST */mycards/", and gives the latest.
    standin::Request lastRequest(const Text& route);

    // The driver's actions, so that they chain with those above.
    template <typename Target>
    App& tap(const Target& target)
    {
        Driver::tap(target);
        return *this;
    }
    App& type(const Text& text);
    App& back();

private:
    void withDatabase(const std::function<void()>& work);
    QQuickItem* captionedNow(const QString& caption, const QMetaObject& kind);
    QQuickItem* findCaptioned(const QString& caption, const QMetaObject& kind);
    QStringList hits(const Text& type);

    standin::Server& _server;
    FakePhone& _phone;
    tavolin::BuildSettings _settings;
    std::unique_ptr<tavolin::Tavolin> _tavolin;
    QStringList _toasts;
    int _markers = 0;
    QObject _listener;
};

} // namespace test
