/*
 * Drives the real application for the tests: starts and stops it, prepares its database, taps and
 * types, and reads what is on the stage. `launch` constructs the application; `start` adds a
 * stored country and a position, and `signIn` stores a session before `start`. Most lookups are
 * polled, because screens, replies and database work finish later. A wait without which the test
 * cannot go on throws, while others return false or record a failure.
 */
#include "support/App.h"

#include "data/AccountsData.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/Session.h"
#include "screens/LoadingAnimation.h"
#include "support/Answer.h"
#include "support/Choosing.h"
#include "support/Database.h"
#include "support/StandinSettings.h"
#include "ui/controls/ButtonGroup.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerList.h"
#include "ui/native/ToastQueue.h"
#include "ui/navigation/ScreenStack.h"

#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace test {

namespace {

/// Ends the test, which could only crash without what it waited for.
void require(bool met, const QString& what)
{
    // An exception unwinds the whole test, whereas a failed gtest assertion would leave just the
    // function it stands in, and cannot be used in one that returns a value.
    if (!met)
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

} // namespace

App::App(standin::Server& server, FakePhone& phone)
    : Driver(stage)
    , _server(server)
    , _phone(phone)
    , _settings(settingsFor(server))
{
    // `_listener` is the connection's context and the last member, so it is destroyed first and no
    // toast can reach `_toasts` after that.
    QObject::connect(&ui::ToastQueue::onStage(), &ui::ToastQueue::added, &_listener,
                     [this](const QString& message) { _toasts << message; });
}

App::~App()
{
    // The application uses the stage, the settings and the phone, so it has to go while they still
    // exist.
    quit();
}

App& App::start()
{
    quit();
    // An existing row is left alone, so a country that the test stored earlier wins over this
    // default. The application is stopped at this point, and `sql` opens the database by itself.
    sql("INSERT OR IGNORE INTO settings (id, country, distance_unit, notifications) VALUES (1, 'AE', 'km', "
        "1)");
    launch();
    Constants::firstTimeLocationSaved = true;
    _phone.location.moveTo(standin::sample::latitude, standin::sample::longitude);
    // Shared with the callback, which may still be waiting in the gate when `require` throws and
    // this function's variables are gone.
    const auto restored = std::make_shared<bool>(false);
    Runtime::startupGate().whenOpen([restored] { *restored = true; });
    require(waitUntil([&] { return *restored; }), u"the stored state"_s);
    sql("SELECT 1"); // Its turn comes after the count of unread notifications.
    settle();
    return *this;
}

App& App::signIn(const standin::SampleUser& user)
{
    quit();
    withDatabase([&] {
        Session::begin(user.token);
        // The account comes from the server itself, so the stored record agrees with what the
        // server will answer later.
        const auto account = UserRecord::fromJson(QJsonDocument(_server.account(user)).toJson());
        // Waits for the save to finish, because the temporary runtime ends with this block.
        await<bool>([&](auto* owner, auto done) { AccountsData::saveData(account.value(), owner, done); });
    });
    return start();
}

App& App::launch()
{
    quit();
    // Requests and toasts are cleared after the old run has ended and before the new one begins,
    // so both records cover the current run alone.
    _server.forgetRequests();
    _toasts.clear();
    _tavolin = std::make_unique<Tavolin>(stage, _settings, _phone.facilities());
    require(eventually([this] { return top<ui::ScreenStack>(); }), u"the home screen"_s);
    return *this;
}

App& App::quit()
{
    _tavolin.reset();
    // Runs what the application left in the event queue, so that it does not spill into the next
    // run.
    processEvents();
    return *this;
}

void App::withDatabase(const std::function<void()>& work)
{
    if (_tavolin)
        return work();
    // Lives until this function returns, so `work` must wait for anything asynchronous that it
    // starts. The tables are built first, since the application may not have run yet.
    const Runtime earlierRun(_settings, _phone.facilities());
    buildDatabase();
    work();
}

QStringList App::sql(const Text& statement)
{
    QStringList rows;
    withDatabase([&] { rows = query(statement); });
    return rows;
}

App& App::store(const standin::Notification& notification)
{
    const BatchStatement insert{
        u"INSERT INTO notifications (id, title, body, offer_id, image_url, status, user_specific) "
        "VALUES (:id, :title, :body, :offer, :image, 1, :specific)"_s,
        {{u"id"_s, notification.id},
         {u"title"_s, notification.title},
         {u"body"_s, notification.body},
         {u"offer"_s, notification.offerId ? QVariant(*notification.offerId) : QVariant()},
         {u"image"_s, notification.imageUrl.isEmpty() ? QVariant() : QVariant(notification.imageUrl)},
         {u"specific"_s, notification.userSpecific ? 1 : 0}}};
    withDatabase([&] { EXPECT_TRUE(execute({insert})); });
    return *this;
}

App& App::deliver(const standin::Notification& notification)
{
    // Raised on the substitute phone's push service directly, so neither the server nor its relay
    // takes part.
    emit _phone.push.notificationReceived(notification.payload());
    sql("SELECT 1"); // After the insert,
    sql("SELECT 1"); // and after the count that follows it.
    settle();
    return *this;
}

ui::PanelScreen* App::activeScreen()
{
    const auto* stack = settle().top<ui::ScreenStack>();
    require(stack, u"the application to run"_s);
    return stack->activeScreen();
}

QString App::screen()
{
    return activeScreen()->screenID();
}

bool App::reaches(const Text& screenID)
{
    return eventually([&] { return screen() == screenID; });
}

App& App::waitForReplies()
{
    // A progress alert is told by its lack of buttons. One with buttons waits for a tap and would
    // otherwise block this wait until it ran out.
    const auto isProgress = [](const ui::Alert* alert) { return !alert->findChild<ui::ButtonGroup*>(); };
    EXPECT_TRUE(eventually(
        [&] { return !top<LoadingAnimation>() && std::ranges::none_of(all<ui::Alert>(), isProgress); }));
    return *this;
}

App& App::waitForPictures()
{
    EXPECT_TRUE(eventually(
        [&] { return std::ranges::none_of(all<ui::ImageLoader>(), &ui::ImageLoader::isLoading); }));
    return *this;
}

App& App::tapHeader(ui::Side side)
{
    // Takes the first item on that side; an empty side passes null to `tap`.
    const auto items = activeScreen()->header()->items(side);
    return tap(items.empty() ? nullptr : static_cast<QQuickItem*>(items.front()));
}

App& App::openMenu()
{
    return tap("Menu");
}

App& App::goTo(const Text& menuItem)
{
    return openMenu().tap(menuItem);
}

// Walks the items in the order that `all` gives. A label equal to the caption, with or without ":
// ", arms the flag, and the next item of the wanted class uses it up; items of other classes in
// between leave it set. For the label "Country: " followed by pickers A and B, the result is A. If
// the caption occurs again with a control after it, the later control wins. Null if there is none.
QQuickItem* App::captionedNow(const QString& caption, const QMetaObject& kind)
{
    QQuickItem* found = nullptr;
    bool afterCaption = false;
    for (QQuickItem* item : all<QQuickItem>()) {
        const auto* label = qobject_cast<ui::Label*>(item);
        if (label && (label->text() == caption || label->text() == caption + u": "_s))
            afterCaption = true;
        else if (kind.cast(item) && std::exchange(afterCaption, false))
            found = item;
    }
    return found;
}

QQuickItem* App::findCaptioned(const QString& caption, const QMetaObject& kind)
{
    require(eventually([&] { return captionedNow(caption, kind); }), u"a control captioned "_s + caption);
    // Searched once more, since the wait reports just that the control was there.
    return captionedNow(caption, kind);
}

ui::TextInput& App::field(const Text& captionOrPrompt)
{
    // A prompt takes precedence over a caption. The lookup is repeated in full on each poll, so an
    // input that appears late is found, and no pointer is kept from one poll to the next.
    const auto fieldNow = [&] {
        const QList<ui::TextInput*> inputs = all<ui::TextInput>();
        const auto prompted = std::ranges::find(inputs, QString(captionOrPrompt), &ui::TextInput::prompt);
        return prompted != inputs.end()
            ? *prompted
            : qobject_cast<ui::TextInput*>(captionedNow(captionOrPrompt, ui::TextInput::staticMetaObject));
    };
    require(eventually(fieldNow), u"the field "_s + captionOrPrompt);
    return *fieldNow();
}

App& App::fill(const Text& captionOrPrompt, const Text& text)
{
    // Selects all and deletes it before typing, so an empty `text` leaves the field empty.
    tap(&field(captionOrPrompt)).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
    return type(text);
}

App& App::choose(const Text& caption, const Text& item)
{
    test::choose(*this, caption, item);
    return *this;
}

QString App::chosen(const Text& caption)
{
    return captioned<ui::PickerList>(caption).button().label();
}

bool App::showsToast(const Text& message)
{
    // Leaves the toast in the list, so the same message satisfies a second call until `takeToasts`
    // or a new launch clears it.
    return eventually([&] { return _toasts.contains(message); });
}

QStringList App::takeToasts()
{
    settle();
    return std::exchange(_toasts, {});
}

bool App::showsAlert(const Text& titleOrMessage)
{
    return eventually([&] {
        // Looks at the topmost alert alone, and the title or message must match in full.
        const ui::Alert* shown = alert();
        return shown && (shown->title() == titleOrMessage || shown->message() == titleOrMessage);
    });
}

// Hits travel in order, so all have arrived once a marker sent after them has.
QStringList App::hits(const Text& type)
{
    // The count goes up with each call, so a marker from an earlier call cannot end the wait too
    // soon. The stage settles before the marker is sent, so that hits from earlier actions go
    // ahead of it.
    const QString marker = QString::number(++_markers);
    settle();
    Analytics::sendEvent(u"marker"_s, marker);
    const auto isMarker = [&](const standin::Request& hit) { return hit.formField("ea") == marker; };
    require(waitUntil([&] { return std::ranges::any_of(_server.requests("POST /collect"), isMarker); }),
            u"analytics"_s);

    QStringList names;
    for (const standin::Request& hit : _server.requests("POST /collect")) {
        // Markers are events themselves and are left out by their category. An event is listed as
        // category and action, such as "app/open", a screen view by its name.
        if (hit.formField("t") == type && hit.formField("ec") != u"marker"_s)
            names << (type == u"event"_s ? hit.formField("ec") + u'/' + hit.formField("ea")
                                         : hit.formField("cd"));
    }
    return names;
}

standin::Request App::lastRequest(const Text& route)
{
    const QString pattern = route;
    // A matching request from earlier in the run ends the wait at once, so call `forgetRequests`
    // on the server first if a new one is meant.
    require(eventually([&] { return !_server.requests(pattern).isEmpty(); }), route);
    return _server.requests(pattern).last();
}

App& App::type(const Text& text)
{
    // Qualified because this method hides the driver's own; without it the call would recurse.
    Driver::type(text);
    return *this;
}

App& App::back()
{
    Driver::back();
    return *this;
}

} // namespace test
