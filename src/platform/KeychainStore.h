#pragma once

#include "platform/SecretStore.h"

namespace platform {

/// An entry of the system's keyring. Without a keyring nothing is stored anywhere, and the log says so.
class KeychainStore : public SecretStore {
public:
    KeychainStore(QString service, QString key);

    void read(QObject* owner, ReadCallback) override;
    void write(const QString& secret, QObject* owner, WriteCallback) override;
    void clear() override;

private:
    template <typename Job>
    Job* startJob(const QString& consequenceOfFailure) const;

    QString _service;
    QString _key;
};

} // namespace platform
