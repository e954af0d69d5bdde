#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

/// One entry of the device's protected store for secrets. Calls take effect in the order they are made.
class SecretStore {
public:
    /// Gets the empty text when the entry is empty or cannot be read.
    using ReadCallback = std::function<void(const QString& secret)>;
    using WriteCallback = std::function<void(bool stored)>;

    virtual ~SecretStore() = default;

    virtual void read(QObject* owner, ReadCallback) = 0;
    virtual void write(const QString& secret, QObject* owner, WriteCallback) = 0;
    virtual void clear() = 0;
};

} // namespace platform
