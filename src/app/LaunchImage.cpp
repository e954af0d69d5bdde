#include "app/LaunchImage.h"

#include "app/LaunchImageFile.h"
#include "display/Image.h"
#include "ui/layouts/AnchorLayout.h"

#include <QFile>
#include <QQuickWindow>
#include <QTimer>

namespace tavolin {

namespace {

constexpr auto QUEUED_ONCE = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);

/// How long a decoded picture waits for a window out of sight, which draws no frame: the application goes on
/// without the picture rather than wait until it is shown. A window in sight is waited for however long its
/// first frame takes.
constexpr auto OUT_OF_SIGHT_WAIT = std::chrono::milliseconds(500);

} // namespace

std::unique_ptr<LaunchImage> LaunchImage::load(const platform::Device& device, const QWindow& window)
{
    const std::optional<QString> name = device.isIos()
        ? launchImageForResolution(device.screenResolution())
        : launchImageForStageWidth(qRound(window.width() * window.devicePixelRatio()));
    if (!name)
        return nullptr;
    QFile file(device.applicationFolder().filePath(*name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const ui::LayoutData centered{.horizontalCenter = 0, .verticalCenter = 0};
    return std::make_unique<LaunchImage>(file.readAll(), device.isIos() ? ui::LayoutData() : centered);
}

LaunchImage::LaunchImage(const QByteArray& file, const ui::LayoutData& position)
    : LayoutGroup(std::make_shared<ui::AnchorLayout>())
{
    _outOfSight.setSingleShot(true);
    _outOfSight.setInterval(OUT_OF_SIGHT_WAIT);
    connect(&_outOfSight, &QTimer::timeout, this, &LaunchImage::finish);

    const auto picture = std::make_shared<QImage>();
    _decoder.reset(QThread::create([file, picture] { picture->loadFromData(file); }));
    connect(_decoder.get(), &QThread::finished, this, [this, picture, position] {
        if (picture->isNull())
            return finish();
        window()->installEventFilter(this);
        followSight();
        show(*picture, position);
    });
    _decoder->start();
}

void LaunchImage::show(const QImage& picture, const ui::LayoutData& position)
{
    if (_finished)
        return; // A frame swapped as the wait ran out: the picture may already have left its window.
    // The UI thread waits for a window's first frame, but can load the application during a later one.
    if (!window()->isSceneGraphInitialized()) {
        connect(
            window(), &QQuickWindow::frameSwapped, this, [=, this] { show(picture, position); }, QUEUED_ONCE);
        return;
    }
    const qreal scale = window()->devicePixelRatio();
    auto* image = add<display::Image>(ui::Texture(picture, scale));
    image->setExplicitSize(picture.width() / scale, picture.height() / scale);
    image->setLayoutData(position);

    // A frame that is being drawn now does not hold the picture yet; the next to be synchronised does.
    connect(window(), &QQuickWindow::afterSynchronizing, this, &LaunchImage::finish, QUEUED_ONCE);
}

bool LaunchImage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose)
        followSight();
    return LayoutGroup::eventFilter(watched, event);
}

// The wait runs only while the window is out of sight, and starts again with each spell out of sight. A
// window is exposed a moment after it is shown, and that moment is a short spell.
void LaunchImage::followSight()
{
    if (window()->isExposed())
        _outOfSight.stop();
    else if (!_outOfSight.isActive())
        _outOfSight.start();
}

void LaunchImage::finish()
{
    if (std::exchange(_finished, true))
        return;
    _outOfSight.stop();
    if (window())
        window()->removeEventFilter(this);
    emit shown();
}

} // namespace tavolin
