/*
 * Changes screens one at a time, running each change as a step from a queue. Events of the active
 * screen are looked up in its entry and become push or pop steps; `show` then builds the new
 * screen beside the old one and either animates the two or finishes at once. While `_leaving` is
 * set the queue is held back, until `endTransition` clears it and runs what has gathered.
 */
#include "ui/navigation/ScreenStack.h"

#include "display/Stage.h"

#include <QScopedValueRollback>

namespace ui {

namespace {

constexpr qreal COVERING_Z = 1;
constexpr qreal SHIELD_Z = 2;

} // namespace

ScreenStack::ScreenStack()
    : _touchShield(attach(std::make_unique<DisplayObject>()))
{
    _touchShield->setTouchable(true);
    _touchShield->setVisible(false);
    _touchShield->setZ(SHIELD_Z);
    display::Stage::current()->addBackKeyHandler(this, display::Stage::Layer::Content,
                                                 [this] { return onBackKey(); });
}

void ScreenStack::addScreen(const QStringList& screenIDs, ScreenStackEntry entry)
{
    // The identifiers point at one entry, so they share its property bag too. Naming one again
    // later replaces the entry for that identifier alone.
    const auto shared = std::make_shared<ScreenStackEntry>(std::move(entry));
    for (const QString& screenID : screenIDs)
        _entries[screenID] = shared;
}

ScreenStackEntry* ScreenStack::getScreen(const QString& screenID) const
{
    const auto entry = _entries.find(screenID);
    return entry == _entries.end() ? nullptr : entry->second.get();
}

void ScreenStack::setDefaultTransitions(const Transition& push, const Transition& pop)
{
    _defaultPush = push;
    _defaultPop = pop;
}

void ScreenStack::setRootScreenID(const QString& screenID)
{
    if (!isRegistered(screenID))
        return;
    request([this, screenID] {
        _rootScreenID = screenID;
        _history.clear();
        show(screenID, std::nullopt);
    });
}

bool ScreenStack::isRegistered(const QString& screenID) const
{
    if (!_entries.contains(screenID))
        qWarning() << "No screen is registered as" << screenID;
    return _entries.contains(screenID);
}

bool ScreenStack::onBackKey()
{
    // A copy, so that the handler may replace itself or bring about the end of its screen while it
    // runs.
    const auto handler = _active ? _active->_backButtonHandler : nullptr;
    if (handler)
        handler();
    return handler != nullptr;
}

void ScreenStack::onScreenEvent(PanelScreen* screen, const QString& type)
{
    // A leaving screen lives on through its transition, but its events are dropped.
    if (screen != _active)
        return;
    emit screenEvent(type);

    // A screen speaks only for itself: what it asked for lapses if it is gone before its turn comes.
    const auto requestForScreen = [this, asker = QPointer(screen)](const std::function<void()>& step) {
        request([this, asker, step] {
            // Two pops asked for during `initialize` take off one screen: by the second one's
            // turn, another is active.
            if (asker == _active)
                step();
        });
    };
    const ScreenStackEntry& entry = *getScreen(screen->screenID());
    if (const auto target = entry.pushEvents.find(type); target != entry.pushEvents.end())
        requestForScreen([this, screenID = target->second] { push(screenID); });
    else if (const auto function = entry.functionEvents.find(type); function != entry.functionEvents.end())
        function->second();
    else if (entry.popEvents.contains(type))
        requestForScreen([this] { pop(); });
}

void ScreenStack::request(std::function<void()> step)
{
    _requests.push_back(std::move(step));
    runRequests();
}

void ScreenStack::runRequests()
{
    // A step without a transition comes back here through `endTransition`; the outer loop carries
    // on, so steps never nest.
    if (_runningRequests)
        return;
    const QScopedValueRollback running(_runningRequests, true);
    while (!_leaving && !_requests.empty()) {
        const auto step = std::move(_requests.front());
        _requests.pop_front();
        step();
    }
}

void ScreenStack::push(const QString& screenID)
{
    if (!isRegistered(screenID))
        return;
    // With A at the root, pushing B and then C leaves A, B here; a pop then builds B and leaves A.
    _history << activeScreenID();
    show(screenID, getScreen(screenID)->pushTransition.value_or(_defaultPush));
}

void ScreenStack::pop()
{
    if (_history.isEmpty())
        return;
    emit _active->popped();
    // Both arguments are evaluated while the old screen is still active, so the transition is that
    // of the screen being popped.
    show(_history.takeLast(), getScreen(activeScreenID())->popTransition.value_or(_defaultPop));
}

void ScreenStack::show(const QString& screenID, const std::optional<Transition>& transition)
{
    _leaving = _active;
    build(screenID);
    if (transition)
        startTransition(*transition);
    else
        endTransition();
}

void ScreenStack::build(const QString& screenID)
{
    auto screen = getScreen(screenID)->create();
    // What `onScreenEvent` relies on is in place before `ensureInitialized`, since a screen may
    // dispatch while it initializes.
    screen->_screenID = screenID;
    screen->_owner = this;
    _active = screen.get();
    connect(_active, &PanelScreen::eventDispatched, this,
            [this, sender = _active](const QString& type) { onScreenEvent(sender, type); });
    attach(std::move(screen))->ensureInitialized();
}

void ScreenStack::startTransition(const Transition& transition)
{
    _transition = transition;
    _progress = 0;
    _leaving->setZ(transition.kind == Transition::Kind::Reveal ? COVERING_Z : 0);
    _touchShield->setVisible(true);
    invalidateLayout();
    display::animate(this,
                     {.duration = transition.duration,
                      .ease = display::Ease::Out,
                      .onUpdate =
                          [this](qreal progress) {
                              _progress = progress;
                              invalidateLayout();
                          },
                      .onComplete = [this] { endTransition(); }});
}

void ScreenStack::endTransition()
{
    if (_leaving)
        std::exchange(_leaving, nullptr)->dispose();
    _progress = 1;
    _touchShield->setVisible(false);
    invalidateLayout();
    // This comes last because the next step may start a transition, whose progress and shield the
    // lines above would undo.
    runRequests();
}

void ScreenStack::layout()
{
    const QRectF area = boundingRect();
    // Sliding left in a width of 320, `travel` is -320: the old screen goes from 0 to -320 and the
    // new one from 320 to 0. At rest `_progress` is 1, which leaves the active screen in place.
    const QPointF travel = offsetTowards(_transition.towards, area.size());
    _touchShield->place(area);
    if (_leaving)
        _leaving->place(_transition.kind == Transition::Kind::Cover ? area
                                                                    : area.translated(travel * _progress));
    if (_active)
        _active->place(
            _transition.kind == Transition::Kind::Reveal ? area : area.translated(travel * (_progress - 1)));
}

} // namespace ui
