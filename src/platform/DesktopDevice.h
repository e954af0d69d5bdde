#pragma once

#include "platform/Device.h"

namespace platform {

/// A desktop computer. The application is deactivated while its window is hidden or minimised, but not
/// when it merely loses the focus.
class DesktopDevice : public Device {
public:
    QString manufacturer() const override;
    QSize screenResolution() const override;
    QString applicationVersion() const override;
    QDir applicationFolder() const override;
    QDir storageFolder() const override;
    void watch(QWindow&) override;

protected:
    bool handOver(const QUrl&) override;

private:
    bool _isActive = true;
};

} // namespace platform
