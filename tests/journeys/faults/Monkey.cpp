/*
 * Plays a restless user on an unreliable phone and network, with choices drawn from a seeded
 * generator. Each act() draws an action by weight, carries it out, lets some time pass and checks
 * the texts on the screen. Faults set on the server last beyond the action that set them, until a
 * later one mends it. leave() therefore mends the server before it expects the progress alert to
 * be gone and the way home to be open.
 */
#include "journeys/faults/Monkey.h"

#include "ui/controls/ToggleSwitch.h"
#include "ui/lists/ListRow.h"
#include "ui/navigation/ScreenStack.h"
#include "ui/popups/PopUpManager.h"

#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;
using namespace standin;
using display::Seconds;

namespace test {

namespace {

bool isInput(QQuickItem* item)
{
    return qobject_cast<ui::TextInput*>(item);
}

bool isControl(QQuickItem* item)
{
    // ListRow is found by dynamic_cast, which unlike qobject_cast does not need the class to be
    // known to Qt's meta-object system.
    return isInput(item) || qobject_cast<ui::Button*>(item) || qobject_cast<ui::ToggleSwitch*>(item)
        || dynamic_cast<ui::ListRow*>(item);
}

} // namespace

// The user with the full wallet is listed twice, to come up twice as often as either of the
// others.
Monkey::Monkey(quint32 seed)
    : _random(seed)
    , _user(anyOf<SampleUser>({userWithoutCards, userWithOneCard, userWithFullWallet, userWithFullWallet}))
{
    // The platform is settled before the application starts, which happens in the next statement
    // either way.
    if (oneIn(2))
        _trial.phone.device.pretendIos();
    oneIn(4) ? _app.start() : _app.signIn(_user);
}

QString Monkey::act()
{
    // Read before the action, which may well change the screen, so that the report names the place
    // where it was done.
    const QString screen = _app.top<ui::ScreenStack>()->activeScreenID();
    _screensSeen << screen;
    const Action& action = chooseAction();
    (this->*action.perform)();
    letTimePass();
    _trial.expectSoundTexts();
    return u"%1 on %2"_s.arg(QLatin1StringView(action.name), screen);
}

void Monkey::leave()
{
    mendServer();
    _trial.expectNoProgressAlert();
    _trial.expectWayHome();
}

const Monkey::Action& Monkey::chooseAction()
{
    static constexpr Action ACTIONS[]{
        {"tap a control", 250, &Monkey::tapControl},
        {"tap twice", 25, &Monkey::tapTwice},
        {"tap anywhere", 30, &Monkey::tapAnywhere},
        {"drag", 50, &Monkey::drag},
        {"rest a finger", 10, &Monkey::restFinger},
        {"back", 25, &Monkey::pressBack},
        {"type", 60, &Monkey::type},
        {"notify", 6, &Monkey::notify},
        {"switch away", 5, &Monkey::switchAway},
        {"travel", 3, &Monkey::travel},
        {"upset the server", 12, &Monkey::upsetServer},
        {"mend the server", 25, &Monkey::mendServer},
        {"restart", 2, &Monkey::restart},
    };
    const auto addWeight = [](int sum, const Action& action) { return sum + action.weight; };
    // The weights add up to 503, so the lot is between 0 and 502.
    int lot = _random.bounded(std::accumulate(std::begin(ACTIONS), std::end(ACTIONS), 0, addWeight));
    // Takes weights off the lot until it falls below zero. A lot of 260 leaves 10 after "tap a
    // control" and -15 after "tap twice", which is chosen. The lot is smaller than the sum, so an
    // action is always found.
    return *std::ranges::find_if(ACTIONS, [&](const Action& action) { return (lot -= action.weight) < 0; });
}

void Monkey::letTimePass()
{
    // One time in three the pause is under 0.2 seconds without a rest, so that the next action can
    // land in the middle of something. Otherwise things settle, now and then after 2 seconds.
    if (oneIn(3)) {
        _trial.awaitReplies();
        _app.advance(Seconds(_random.bounded(0.2)));
    } else {
        _app.advance(Seconds(oneIn(30) ? 2 : 0.1));
        _trial.rest();
    }
}

void Monkey::tapControl()
{
    const QList<QPointF> points = targets(isControl);
    // A screen without controls still gets a touch, somewhere.
    touch(points.isEmpty() ? anyPoint() : anyOf(points));
}

// Before the first has had its effect: the same control again, or another one.
void Monkey::tapTwice()
{
    const QList<QPointF> points = targets(isControl) << anyPoint();
    const QPointF first = anyOf(points);
    touch(first);
    touch(oneIn(2) ? first : anyOf(points));
}

void Monkey::tapAnywhere()
{
    touch(anyPoint());
}

void Monkey::drag()
{
    constexpr int MILLISECONDS_AT_REST = 300;
    const QPointF from = anyPoint();
    const QPointF to = anyPoint();
    _app.press(from).moveTo(to);
    // Three times in four the finger lies still for 300 ms before it lifts; without that pause,
    // the release can throw the list onwards.
    QTest::mouseRelease(&_app.stage, Qt::LeftButton, {}, to.toPoint(), oneIn(4) ? 0 : MILLISECONDS_AT_REST);
}

// What lies under the finger is taken away before it lifts.
void Monkey::restFinger()
{
    _app.press(anyOf(targets(isControl) << anyPoint()));
    if (oneIn(2))
        _app.moveTo(anyPoint());
    (this->*anyOf<void (Monkey::*)()>({&Monkey::pressBack, &Monkey::notify, &Monkey::mendServer}))();
    // The change has to take effect while the finger is still down, or the release would meet the
    // old screen.
    letTimePass();
    _app.release();
}

void Monkey::pressBack()
{
    QTest::keyClick(&_app.stage, Qt::Key_Escape);
}

// Mostly what a form would accept, or nothing would ever be sent.
void Monkey::type()
{
    // Without an input on the screen, the keys go to whatever has the focus, if anything has.
    if (const QList<QPointF> inputs = targets(isInput); !inputs.isEmpty())
        touch(anyOf(inputs));
    const QQuickItem* focus = _app.stage.activeFocusItem();
    const bool wantsEmail = focus && focus->property("inputMethodHints").toInt() & Qt::ImhEmailCharactersOnly;
    const QStringList oddities{
        u"a"_s,   u"du"_s,        u"\n"_s,           u" "_s,   u"0501234567"_s, u"../?#&%/"_s,
        u"دبي"_s, u"<b>'\";--"_s, QString(60, u'W'), QString()};
    // Selects and deletes what is there, so that the new text replaces it and does not add to it.
    _app.pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
    _app.type(oneIn(3) ? anyOf(oddities) : wantsEmail ? _user.email : _user.password);
}

void Monkey::notify()
{
    // One time in four a notification is tapped, with none arriving.
    if (oneIn(4))
        return emit _trial.phone.push.notificationSelected();
    // The id is one of only eight, so repeats of an earlier notification are likely in a long run.
    const Notification notification{
        .id = _random.bounded(8),
        .title = u"News"_s,
        .body = u"Something for you. "_s.repeated(_random.bounded(12)),
        .offerId = anyOf<std::optional<int>>({{}, {}, sample::completeOffer, sample::pdfOffer, 99'999}),
        .imageUrl = anyOf<QString>({{}, _trial.server.address("/media/banner.png"), u"no address"_s}),
        .userSpecific = oneIn(2),
        .form = _trial.phone.device.isIos() ? Notification::Form::Ios : Notification::Form::Android};
    emit _trial.phone.push.notificationReceived(notification.payload());
}

void Monkey::switchAway()
{
    emit _trial.phone.device.deactivated();
    // Between the two signals, so that the notification reaches an application in the background.
    if (oneIn(2))
        notify();
    letTimePass();
    emit _trial.phone.device.activated();
}

void Monkey::travel()
{
    // Gives latitudes from -90 up to 90 and longitudes from -180 up to 180, without the upper
    // ends.
    const double latitude = _random.bounded(180.0) - 90;
    _trial.phone.location.moveTo(latitude, _random.bounded(360.0) - 180);
}

void Monkey::upsetServer()
{
    const auto route = anyOf<QString>({u"*"_s, u"* /api/*"_s, u"GET /api/*"_s, u"GET /media/*"_s});
    Faults& faults = _trial.server.faults();
    // Holding replies back is listed twice among the seven, so it is the likeliest upset. The
    // chosen function is called at once, while the locals it refers to still exist.
    anyOf<std::function<void()>>({
        [&] { faults.hold(route); },
        [&] { faults.hold(route); },
        [&] { faults.holdNext(route); },
        [&] {
            faults.fail(route, anyOf<int>({400, 401, 404, 500}));
        },
        [&] {
            faults.answer(route, anyOf<QByteArray>({"<html>", "[]", "{}", ""}));
        },
        [&] { faults.cutShort(route); },
        [&] { faults.drop(route); },
    })();
}

void Monkey::mendServer()
{
    // The faults go first, so that no new request is held back once the waiting replies have been
    // released.
    _trial.server.faults().clear();
    _trial.releaseReplies();
}

void Monkey::restart()
{
    _app.launch();
}

void Monkey::touch(QPointF point)
{
    _app.press(point).release();
}

QPointF Monkey::anyPoint()
{
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and one seed should give the same point everywhere.
    const int x = _random.bounded(_app.stage.width());
    return QPoint(x, _random.bounded(_app.stage.height()));
}

/// The middles of the wanted items that are on the stage and not beneath a pop-up.
QList<QPointF> Monkey::targets(const std::function<bool(QQuickItem*)>& isWanted)
{
    const std::vector<display::DisplayObject*> popUps = ui::PopUpManager::popUps();
    const QRectF stage(0, 0, display::stageWidth(), display::stageHeight());
    QList<QPointF> points;
    for (QQuickItem* item : _app.all<QQuickItem>()) {
        // With pop-ups open, only what lies inside the last of them counts, as it covers the rest.
        if (isWanted(item) && stage.contains(App::centerOf(item))
            && (popUps.empty() || popUps.back()->isAncestorOf(item)))
            points << App::centerOf(item);
    }
    return points;
}

} // namespace test
