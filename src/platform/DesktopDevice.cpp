/*
 * Answers questions about the computer through Qt and turns changes of a window's visibility into
 * activated() and deactivated().
 */
#include "platform/DesktopDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

namespace platform {

QString DesktopDevice::manufacturer() const
{
    return QSysInfo::prettyProductName();
}

QSize DesktopDevice::screenResolution() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // In physical pixels: 1280 x 720 at a ratio of 1.5 gives 1920 x 1080. Without a screen the
    // size is invalid.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

QString DesktopDevice::applicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

QDir DesktopDevice::applicationFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QDir DesktopDevice::storageFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void DesktopDevice::watch(QWindow& window)
{
    _isActive = true;
    const auto report = [this](QWindow::Visibility visibility) {
        const bool isActive = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
        // Signals only a real change, so going from windowed to maximised emits nothing.
        if (std::exchange(_isActive, isActive) != isActive)
            emit isActive ? activated() : deactivated();
    };
    connect(&window, &QWindow::visibilityChanged, this, report);
    // A window that is still hidden emits deactivated() from inside this call, so connect to the
    // signals first.
    report(window.visibility());
}

bool DesktopDevice::handOver(const QUrl& link)
{
    return QDesktopServices::openUrl(link);
}

} // namespace platform
