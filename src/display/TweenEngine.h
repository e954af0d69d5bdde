#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QRgb>
#include <QTimer>

#include <chrono>
#include <functional>
#include <list>
#include <memory>

class QAbstractAnimation;
class QQuickItem;

namespace display {

using Seconds = std::chrono::duration<qreal>;

/// The curves are cubic.
enum class Ease { Linear, In, Out, InOut };

/// An animation, or without `onUpdate` a delayed call.
struct Tween {
    Seconds duration{};
    Ease ease = Ease::Linear;
    Seconds delay{};
    std::function<void(qreal)> onUpdate; ///< Gets the eased progress, which ends at exactly 1.
    std::function<void()> onComplete;
};

/// Names a tween so that it can be cancelled. Dropping the handle leaves the tween running.
class TweenHandle {
public:
    TweenHandle() = default;

    bool isActive() const;
    void cancel();

private:
    friend class TweenEngine;
    explicit TweenHandle(quint64 id)
        : _id(id)
    {
    }

    quint64 _id = 0;
};

/// Runs every animation and delayed call. It ticks with the frames while something moves, sleeps until
/// the next delayed call, and otherwise does nothing.
class TweenEngine : public QObject {
public:
    enum class Clock { Real, Manual };

    static TweenEngine& instance();

    /// The tween ends silently when its owner is destroyed. Nothing is called from inside this call.
    TweenHandle start(QObject* owner, Tween tween);

    /// With the manual clock only `advance` moves time.
    void setClock(Clock clock);
    void advance(Seconds time);

    /// Whether any animation is running or waiting to; delayed calls do not count.
    bool isAnimating() const;

    /// Time stands still until `resume`, for either clock: nothing runs, and then every tween and delayed
    /// call goes on from where it was.
    void suspend();
    void resume();

private:
    friend class TweenHandle;

    struct Running {
        quint64 id;
        QPointer<QObject> owner;
        Seconds startTime;
        Tween tween;
        bool ended = false;

        bool isLive() const { return owner && !ended; }
    };

    explicit TweenEngine(QObject* parent);

    Running* find(quint64 id);
    Seconds unaccountedTime() const;
    void step(Running& running);
    void tick();
    void schedule();

    std::list<Running> _running;
    quint64 _lastId = 0;
    Seconds _now{};
    Clock _clock = Clock::Real;
    bool _advancing = false;
    bool _suspended = false;
    QElapsedTimer _sinceTick;
    QTimer _alarm;
    QAbstractAnimation* _frames;
};

TweenHandle animate(QObject* owner, Tween tween);
TweenHandle delayCall(QObject* owner, Seconds delay, std::function<void()> call);

/// Take the item from where it stands now to the target. The item owns the tween; `onUpdate` is filled in.
TweenHandle fadeTo(QQuickItem* item, qreal alpha, Tween tween);
TweenHandle moveTo(QQuickItem* item, QPointF position, Tween tween);
TweenHandle scaleTo(QQuickItem* item, qreal scale, Tween tween);

/// Between two 0xRRGGBB colours, channel by channel.
QRgb mixColors(QRgb from, QRgb to, qreal progress);

} // namespace display
