#pragma once

// The two rules of every asynchronous call: its callback comes later, and only while its owner lives.

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace platform {

/// Runs the function once control is back in the event loop, unless the owner is gone by then.
template <typename Function>
void callLater(QObject* owner, Function function)
{
    QMetaObject::invokeMethod(owner, std::move(function), Qt::QueuedConnection);
}

/// The same callback, but one that does nothing once its owner is gone. An empty callback stays harmless.
template <typename... Arguments>
std::function<void(Arguments...)> ownedBy(QObject* owner, std::function<void(Arguments...)> callback)
{
    return [owner = QPointer(owner), callback = std::move(callback)](Arguments... arguments) {
        if (owner && callback)
            callback(std::forward<Arguments>(arguments)...);
    };
}

} // namespace platform
