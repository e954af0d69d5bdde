#pragma once

#include <QObject>

namespace tavolin {

/// Asks the server, when it is made, which version this platform requires, and signs an older installation
/// out on the device.
class VersionCheck : public QObject {
    Q_OBJECT

public:
    explicit VersionCheck(QObject* parent = nullptr);

    /// True unless the installed version is older. A text that is no version requires nothing.
    static bool compareVersions(const QString& installed, const QString& required);

signals:
    /// The user has been signed out, and must be kept from going on.
    void outdated();
};

} // namespace tavolin
