// Preloaded into Tavolin and into the baseline alike, so that neither holds any measuring code. It prints
// the time of the first frame that shows an item of the class PROBE_FIRST_ITEM and, once the program has
// had time to come to rest, its memory and the frames that it still draws.

#include "Process.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto TIME_TO_REST = 2500ms; // Home's invitation fades in for two seconds.
constexpr auto TIME_AT_REST = 1s;

bool shows(const QQuickItem* item, const QByteArray& className)
{
    const auto showsIt = [&](const QQuickItem* child) { return shows(child, className); };
    return item->isVisible()
        && (item->inherits(className.constData()) || std::ranges::any_of(item->childItems(), showsIt));
}

void watchRest(QQuickWindow* window)
{
    const auto frames = std::make_shared<int>(0);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; });
    QTimer::singleShot(TIME_AT_REST, window, [frames] {
        bench::print({{u"memory"_s, bench::residentMegabytes()}, {u"stillFrames"_s, *frames}});
    });
}

// Both handlers run on the render thread; the UI thread waits during the first.
void watchFirstFrame(QQuickWindow* window)
{
    const auto report = [window] {
        bench::print({{u"firstFrame"_s, bench::wallMilliseconds()}});
        QTimer::singleShot(TIME_TO_REST, window, [window] { watchRest(window); });
    };
    const auto inspect = [window, report, seen = false]() mutable {
        const QQuickItem* root = window->contentItem();
        if (seen || !shows(root, qgetenv("PROBE_FIRST_ITEM")) || shows(root, "tavolin::LaunchImage"))
            return;
        seen = true;
        const auto once = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, report, once);
    };
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, inspect, Qt::DirectConnection);
}

class WindowFinder : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow*>(receiver) : nullptr;
        if (window) {
            qApp->removeEventFilter(this);
            watchFirstFrame(window);
        }
        return false;
    }
};

void startProbe()
{
    qunsetenv("LD_PRELOAD");
    qApp->installEventFilter(new WindowFinder(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
