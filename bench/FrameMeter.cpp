/*
 * Follows a window's frames through signals handled directly on the thread that emits them. Each
 * synchronisation adds its render-thread time and numbers a frame, and the swap passes that number
 * to the UI thread. The waits run events until the number has moved on or the requests have ended.
 */
#include "FrameMeter.h"

#include "Process.h"
#include "support/Network.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace bench {

namespace {

void runUntil(const std::function<bool()>& condition)
{
    while (!condition()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves objects given to deleteLater alone, so they would pile up over a
        // long wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

FrameMeter::FrameMeter(QQuickWindow& window)
    : _window(window)
{
    const auto renderThreadTime = [this] {
        // A window that renders on the UI thread would have this time charged twice, as
        // uiMilliseconds counts that thread anyway.
        return QThread::currentThread() == thread() ? 0 : threadMilliseconds();
    };
    const auto start = std::make_shared<double>(0);
    const auto begin = [start, renderThreadTime] { *start = renderThreadTime(); };
    const auto end = [this, start, renderThreadTime] {
        _synchronizingTime += renderThreadTime() - *start;
        ++_synchronizedFrames;
    };
    const auto count = [this] {
        // The queued call keeps _frames on the UI thread and also wakes runUntil.
        const auto store = [this, frame = _synchronizedFrames.load()] { _frames = frame; };
        QMetaObject::invokeMethod(this, store, Qt::QueuedConnection);
    };
    connect(&window, &QQuickWindow::beforeSynchronizing, this, begin, Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterSynchronizing, this, end, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, count, Qt::DirectConnection);
}

double FrameMeter::uiMilliseconds() const
{
    return threadMilliseconds() + _synchronizingTime;
}

void FrameMeter::drawFrame()
{
    // With 7 frames synchronised and the last not yet swapped, that swap stores 7, which is not
    // above 7, so the wait goes on to frame 8.
    const int earlierFrames = _synchronizedFrames;
    _window.update();
    runUntil([&] { return _frames > earlierFrames; });
}

// A row asks for its picture only when it is laid out.
void FrameMeter::finishLoading()
{
    do {
        runUntil([] { return test::requestsUnderWay() == 0; });
        drawFrame();
    } while (test::requestsUnderWay() > 0);
}

void FrameMeter::wait(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
