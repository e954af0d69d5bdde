/*
 * Turns each call on the store into one QKeychain job. `startJob` gives all three kinds the same
 * entry and the same logging of failures, and the caller then adds what is particular to its kind.
 * Results come by signal, never as return values.
 */
#include "platform/KeychainStore.h"

#include "platform/Log.h"

#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace platform {

KeychainStore::KeychainStore(QString service, QString key)
    : _service(std::move(service))
    , _key(std::move(key))
{
}

// A job begins from the event loop, waits for those before it, and deletes itself.
template <typename Job>
Job* KeychainStore::startJob(const QString& consequenceOfFailure) const
{
    auto* job = new Job(_service);
    job->setKey(_key);
    // Keeps the library from storing the secret as plain text where there is no keyring.
    job->setInsecureFallback(false);
    // The job is its own receiver, so a failure is logged even when the owner is gone. A missing
    // entry is normal before the first write and is not logged.
    QObject::connect(job, &Job::finished, job, [job, consequenceOfFailure] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            Log::write(u"No usable keyring, so %1: %2"_s.arg(consequenceOfFailure, job->errorString()));
    });
    job->start();
    return job;
}

void KeychainStore::read(QObject* owner, ReadCallback callback)
{
    auto* job = startJob<QKeychain::ReadPasswordJob>(u"no secret is restored"_s);
    QObject::connect(job, &QKeychain::Job::finished, owner, [job, callback] { callback(job->textData()); });
}

void KeychainStore::write(const QString& secret, QObject* owner, WriteCallback callback)
{
    auto* job = startJob<QKeychain::WritePasswordJob>(u"the secret stays in memory for this run"_s);
    // Setting the text after the start is still in time, because the job has not begun yet.
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, owner,
                     [job, callback] { callback(job->error() == QKeychain::NoError); });
}

void KeychainStore::clear()
{
    startJob<QKeychain::DeletePasswordJob>(u"no secret is removed"_s);
}

} // namespace platform
