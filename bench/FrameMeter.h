#pragma once

#include <QQuickWindow>

#include <atomic>
#include <chrono>

namespace bench {

/// Counts a window's frames and the time that they take from the UI thread. Its waits sleep, and so cost
/// next to none of that time.
class FrameMeter : public QObject {
public:
    explicit FrameMeter(QQuickWindow& window);

    int frames() const { return _frames; }

    /// The UI thread's processor time so far, plus the render thread's while it kept the UI thread waiting
    /// to copy the scene.
    double uiMilliseconds() const;

    /// Returns when the scene as it is now has been drawn.
    void drawFrame();

    /// Returns when no request is under way and their outcome has been drawn.
    void finishLoading();

    /// Runs the event loop.
    static void wait(std::chrono::milliseconds time);

private:
    QQuickWindow& _window;
    int _frames = 0;
    std::atomic<int> _synchronizedFrames = 0;
    std::atomic<double> _synchronizingTime = 0;
};

} // namespace bench
