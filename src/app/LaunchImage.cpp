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

/// How long a decoded picture waits for a frame. A window out of sight draws none, and the application goes
/// on without the picture rather than wait until it is shown.
constexpr auto FRAME_WAIT = std::chrono::milliseconds(500);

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
    const auto picture = std::make_shared<QImage>();
    _decoder.reset(QThread::create([file, picture] { picture->loadFromData(file); }));
    connect(_decoder.get(), &QThread::finished, this, [this, picture, position] {
        QTimer::singleShot(FRAME_WAIT, this, &LaunchImage::finish);
        show(*picture, position);
    });
    _decoder->start();
}

void LaunchImage::show(const QImage& picture, const ui::LayoutData& position)
{
    if (picture.isNull())
        return finish();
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

void LaunchImage::finish()
{
    if (!std::exchange(_finished, true))
        emit shown();
}

} // namespace tavolin
