#pragma once

#include "data/Gate.h"
#include "platform/Callbacks.h"
#include "platform/SecretStore.h"

namespace test {

/// A protected store in memory, which can be missing or slow.
class FakeSecrets : public platform::SecretStore {
public:
    QString entry;
    bool hasKeyring = true;
    /// While it is closed, reads have been made but are not answered.
    tavolin::Gate answers;
    int reads = 0;

    void read(QObject* owner, ReadCallback callback) override
    {
        ++reads;
        answers.whenOpen([owner = QPointer(owner), callback, secret = hasKeyring ? entry : QString()] {
            if (owner)
                platform::callLater(owner, [=] { callback(secret); });
        });
    }

    void write(const QString& secret, QObject* owner, WriteCallback callback) override
    {
        if (hasKeyring)
            entry = secret;
        platform::callLater(owner, [callback, stored = hasKeyring] { callback(stored); });
    }

    void clear() override { entry.clear(); }
};

} // namespace test
