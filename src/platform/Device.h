#pragma once

#include <QDir>
#include <QObject>
#include <QSize>
#include <QUrl>

class QWindow;

namespace platform {

/// What the device says of itself and of this installation, and when the application comes and goes.
class Device : public QObject {
    Q_OBJECT

public:
    /// The maker's name for the platform, such as "Apple iOS".
    virtual QString manufacturer() const = 0;
    /// In pixels.
    virtual QSize screenResolution() const = 0;
    virtual QString applicationVersion() const = 0;
    /// Holds what was installed with the program.
    virtual QDir applicationFolder() const = 0;
    /// Holds the application's own data across restarts. It may not exist yet.
    virtual QDir storageFolder() const = 0;
    /// Names the window whose coming and going is reported. One that is out of sight deactivates at once.
    virtual void watch(QWindow&) = 0;

    /// Every device that is not iOS is treated as Android.
    bool isIos() const;

    /// Hands a "tel:" or "mailto:" link to the system. False for any other link, or when nothing takes it.
    bool openLink(const QUrl&);

    /// A random name for this installation, kept in the storage folder.
    QString installationId();

signals:
    void deactivated();
    /// Comes only after a deactivation.
    void activated();

protected:
    virtual bool handOver(const QUrl&) = 0;

private:
    QString _installationId;
};

} // namespace platform
