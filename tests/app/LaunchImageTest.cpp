#include "app/LaunchImage.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "support/FakeDevice.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tavolin;
using namespace std::chrono_literals;

namespace {

/// Runs a plain event loop, as the program does, so that deferred deletions come in their own turn.
[[nodiscard]] bool runUntil(const std::function<bool()>& condition)
{
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout(&loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5ms);
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

/// What a launch image has been given: its decoded picture, which the decoder hands over in a queued call,
/// and then the image that draws it.
class Arrivals : public QObject {
public:
    explicit Arrivals(LaunchImage& image) { image.installEventFilter(this); }

    std::function<void()> onPicturePlaced;
    bool decoded = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        decoded = decoded || event->type() == QEvent::MetaCall;
        if (event->type() == QEvent::ChildAdded
            && qobject_cast<display::Image*>(static_cast<QChildEvent*>(event)->child()) && onPicturePlaced)
            onPicturePlaced();
        return false;
    }
};

LaunchImage* showLaunchImage(display::Stage& stage)
{
    const test::FakeDevice device;
    LaunchImage* image = stage.add(LaunchImage::load(device, stage), display::Stage::Layer::Notices);
    EXPECT_TRUE(image);
    return image;
}

// The application disposes of the picture as soon as it is finished; a frame may still be on its way.
TEST(LaunchImageOnDisplay, NothingThatArrivesOnceItIsFinishedTouchesIt)
{
    display::Stage stage;
    const QPointer<LaunchImage> image = showLaunchImage(stage);
    QObject::connect(image, &LaunchImage::shown, image, [&] {
        emit stage.frameSwapped(); // The window's first frame, swapped in the pass in which the wait ran out.
        image->dispose();
    });
    EXPECT_TRUE(runUntil([&] { return !image; }));
}

TEST(LaunchImageOnDisplay, AWindowInSightShowsThePictureHoweverLongItsFirstFrameTakes)
{
    display::Stage stage;
    std::atomic<bool> slowed{false};
    QObject::connect(
        &stage, &QQuickWindow::beforeRendering, &stage,
        [&] {
            if (!slowed.exchange(true))
                std::this_thread::sleep_for(1.5s);
        },
        Qt::DirectConnection);
    std::atomic<int> synchronized{0};
    QObject::connect(
        &stage, &QQuickWindow::afterSynchronizing, &stage, [&] { ++synchronized; }, Qt::DirectConnection);

    LaunchImage* image = showLaunchImage(stage);
    Arrivals arrivals(*image);
    std::optional<int> synchronizedWhenPlaced;
    arrivals.onPicturePlaced = [&] { synchronizedWhenPlaced = synchronized.load(); };
    ASSERT_TRUE(runUntil([&] { return arrivals.decoded; })) << "The picture was never decoded";

    stage.show(); // Only now, so that the picture waits for the whole of the first frame.
    std::optional<bool> drawnWhenFinished;
    QObject::connect(image, &LaunchImage::shown, image, [&] {
        drawnWhenFinished = synchronizedWhenPlaced && synchronized > *synchronizedWhenPlaced;
    });
    ASSERT_TRUE(runUntil([&] { return drawnWhenFinished.has_value(); }));
    EXPECT_TRUE(slowed);
    EXPECT_TRUE(*drawnWhenFinished) << "Finished before a frame held the picture";
}

} // namespace
