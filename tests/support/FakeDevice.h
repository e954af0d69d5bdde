#pragma once

#include "platform/DesktopDevice.h"

#include <QTemporaryDir>

#include <optional>

namespace test {

/// A desktop that claims to be whatever the test says, with a storage folder of its own.
class FakeDevice : public platform::DesktopDevice {
public:
    QString name = QStringLiteral("Android");
    QSize resolution{750, 1334};
    QString version = QStringLiteral("1.0.0");
    QList<QUrl> openedLinks;
    /// In place of its own.
    std::optional<QDir> storage;

    void pretendIos() { name = QStringLiteral("Apple iOS"); }

    QString manufacturer() const override { return name; }
    QSize screenResolution() const override { return resolution; }
    QString applicationVersion() const override { return version; }
    QDir storageFolder() const override
    {
        return storage.value_or(_temporary.filePath(QStringLiteral("storage")));
    }

protected:
    bool handOver(const QUrl& link) override
    {
        openedLinks.append(link);
        return true;
    }

private:
    QTemporaryDir _temporary;
};

} // namespace test
