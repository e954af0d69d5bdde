/*
 * Polls a condition between rounds of event processing, and looks at it before the deadline, so
 * even a timeout of zero gives it one try.
 */
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (true) {
        processEvents();
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

void processEvents()
{
    QCoreApplication::processEvents();
    // The call above leaves deleteLater() requests queued, so they are sent here by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test
