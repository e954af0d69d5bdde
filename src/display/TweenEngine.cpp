/*
 * Keeps running tweens in a list and measures them against one time, _now, which moves only when
 * time is added to it. A tick from the frame animation or the alarm adds the real time since the
 * last tick and passes it to advance(), which steps each live tween, removes the dead ones and
 * calls schedule(). That picks the next source of ticks: frames, the alarm or none. The helpers at
 * the end build tweens for an item's properties.
 */
#include "display/TweenEngine.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QQuickItem>

#include <array>

namespace display {

namespace {

/// Sums of frame times fall short of a round duration by less than this.
constexpr Seconds ROUNDING{1e-9};

qreal eased(Ease ease, qreal progress)
{
    // Indexed by the value of Ease, so the order must match the enumerators.
    static const std::array<QEasingCurve, 4> curves{QEasingCurve::Linear, QEasingCurve::InCubic,
                                                    QEasingCurve::OutCubic, QEasingCurve::InOutCubic};
    return curves[static_cast<size_t>(ease)].valueForProgress(progress);
}

/// Calls back once per frame while it runs.
class FrameTicker : public QAbstractAnimation {
public:
    FrameTicker(QObject* parent, std::function<void()> tick)
        : QAbstractAnimation(parent)
        , _tick(std::move(tick))
    {
    }

    // An undefined duration: it runs until stopped.
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int time) override
    {
        if (time > 0) // Time 0 is reported from inside start().
            _tick();
    }

private:
    std::function<void()> _tick;
};

} // namespace

bool TweenHandle::isActive() const
{
    return _id != 0 && TweenEngine::instance().find(_id);
}

void TweenHandle::cancel()
{
    // Only marks the tween, since this may run inside advance(), which is walking the list. Its
    // onComplete is not called.
    if (auto* running = _id != 0 ? TweenEngine::instance().find(_id) : nullptr)
        running->ended = true;
    _id = 0;
}

TweenEngine::TweenEngine(QObject* parent)
    : QObject(parent)
    , _frames(new FrameTicker(this, [this] { tick(); }))
{
    _sinceTick.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    connect(&_alarm, &QTimer::timeout, this, &TweenEngine::tick);
}

TweenEngine& TweenEngine::instance()
{
    // The application owns the engine and deletes it. The QPointer then turns null, and a later
    // call makes a new one.
    static QPointer<TweenEngine> engine;
    if (!engine)
        engine = new TweenEngine(QCoreApplication::instance());
    return *engine;
}

TweenHandle TweenEngine::start(QObject* owner, Tween tween)
{
    // _now stands at the last tick, so the time since then is added. With _now at 10 s, a tick 0.3
    // s ago and a delay of 0.5 s, the start is 10.8 s.
    const Seconds startTime = _now + unaccountedTime() + tween.delay;
    _running.push_back({++_lastId, owner, startTime, std::move(tween)});
    schedule();
    return TweenHandle(_lastId);
}

void TweenEngine::setClock(Clock clock)
{
    // Real time so far is booked under the old clock, before the switch changes what
    // unaccountedTime() returns.
    _now += unaccountedTime();
    _sinceTick.restart();
    _clock = clock;
    schedule();
}

// Callbacks may start and cancel tweens: ended ones are only marked, and new ones wait for the next round.
void TweenEngine::advance(Seconds time)
{
    if (_suspended)
        return;
    _now += time;
    // A nested call from a callback only adds its time; the outer round goes on with the later
    // _now.
    if (std::exchange(_advancing, true))
        return;
    const quint64 lastOfRound = _lastId;
    // Callbacks may append to the list meanwhile: a std::list keeps its iterators and references
    // valid.
    for (Running& running : _running) {
        if (running.id <= lastOfRound && running.isLive())
            step(running);
    }
    _running.remove_if([](const Running& running) { return !running.isLive(); });
    _advancing = false;
    schedule();
}

void TweenEngine::step(Running& running)
{
    const Tween& tween = running.tween;
    const Seconds elapsed = _now - running.startTime;
    // A zero duration is over as soon as the start is reached, so the division below never sees
    // it. Before the start, elapsed is negative and nothing is called.
    const bool isOver = elapsed + ROUNDING >= tween.duration;
    if (tween.onUpdate && (isOver || elapsed > ROUNDING))
        tween.onUpdate(isOver ? 1 : eased(tween.ease, elapsed / tween.duration));
    // onUpdate may have cancelled the tween or destroyed its owner, and then onComplete must not
    // follow.
    if (!isOver || !running.isLive())
        return;
    // Set before the callback, so that the handle already reads as inactive inside it.
    running.ended = true;
    if (tween.onComplete)
        tween.onComplete();
}

bool TweenEngine::isAnimating() const
{
    return std::ranges::any_of(
        _running, [](const Running& running) { return running.isLive() && running.tween.onUpdate; });
}

void TweenEngine::suspend()
{
    // A second suspend() adds nothing, as unaccountedTime() is 0 while suspended.
    _now += unaccountedTime();
    _suspended = true;
    schedule();
}

void TweenEngine::resume()
{
    if (!_suspended)
        return;
    // Drops the time spent suspended.
    _sinceTick.restart();
    _suspended = false;
    schedule();
}

TweenEngine::Running* TweenEngine::find(quint64 id)
{
    const auto running = std::ranges::find(_running, id, &Running::id);
    return running != _running.end() && running->isLive() ? &*running : nullptr;
}

Seconds TweenEngine::unaccountedTime() const
{
    return std::chrono::nanoseconds(_clock == Clock::Real && !_suspended ? _sinceTick.nsecsElapsed() : 0);
}

void TweenEngine::tick()
{
    const Seconds time = unaccountedTime();
    _sinceTick.restart();
    advance(time);
}

void TweenEngine::schedule()
{
    // advance() calls this again once its round is done.
    if (_advancing)
        return;
    if (_suspended) {
        _alarm.stop();
        _frames->stop();
        return;
    }

    const Seconds now = _now + unaccountedTime();
    bool moving = false;
    Seconds wakeTime = Seconds::max();
    for (const Running& running : _running) {
        if (!running.isLive() || _clock == Clock::Manual)
            continue;
        // An animation needs frames from its start on; until then the alarm waits for that start.
        // A tween without onUpdate only needs waking at its end.
        moving = moving || (running.tween.onUpdate && running.startTime <= now);
        wakeTime = std::min(
            wakeTime, running.startTime + (running.tween.onUpdate ? Seconds() : running.tween.duration));
    }

    _alarm.stop();
    // Frames step delayed calls too, so the alarm can stay off.
    if (moving)
        return _frames->start();
    _frames->stop();
    // Rounded up so as not to wake early: 10.4 ms becomes 11 ms. An overdue tween gives 0.
    if (wakeTime != Seconds::max())
        _alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(wakeTime - now, Seconds())));
}

TweenHandle animate(QObject* owner, Tween tween)
{
    return TweenEngine::instance().start(owner, std::move(tween));
}

TweenHandle delayCall(QObject* owner, Seconds delay, std::function<void()> call)
{
    return animate(owner, {.delay = delay, .onComplete = std::move(call)});
}

TweenHandle fadeTo(QQuickItem* item, qreal alpha, Tween tween)
{
    // The starting value is read now, not when the delay ends. The raw pointer is used only while
    // the item lives, because it also owns the tween.
    tween.onUpdate = [=, from = item->opacity()](qreal progress) {
        item->setOpacity(std::lerp(from, alpha, progress));
    };
    return animate(item, std::move(tween));
}

TweenHandle moveTo(QQuickItem* item, QPointF position, Tween tween)
{
    tween.onUpdate = [=, from = item->position()](qreal progress) {
        item->setPosition(from * (1 - progress) + position * progress);
    };
    return animate(item, std::move(tween));
}

TweenHandle scaleTo(QQuickItem* item, qreal scale, Tween tween)
{
    tween.onUpdate = [=, from = item->scale()](qreal progress) {
        item->setScale(std::lerp(from, scale, progress));
    };
    return animate(item, std::move(tween));
}

QRgb mixColors(QRgb from, QRgb to, qreal progress)
{
    const auto mix = [&](int (*channel)(QRgb)) {
        return qRound(std::lerp(qreal(channel(from)), qreal(channel(to)), progress));
    };
    // Halfway from 0 to 255 a channel is 127.5, rounded to 128. Alpha is 0, as in a plain 0xRRGGBB
    // value.
    return qRgba(mix(qRed), mix(qGreen), mix(qBlue), 0);
}

} // namespace display
