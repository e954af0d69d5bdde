#pragma once

#include <QObject>

#include <functional>

namespace tavolin {

/// The beginning and the end of a sign-in on this device. Nothing here speaks to the server.
class Session {
public:
    Session() = delete;

    /// Signs in, in memory. The first save of the account makes it last.
    static void begin(const QString& token);

    /// Signs out, in memory only: for a sign-in that fails before anything was stored.
    static void forget();

    /// Signs out in memory and empties the protected store at once, then deletes the stored user, cards and
    /// user-specific notifications.
    static void end(QObject* owner, std::function<void(bool deleted)> = {});

    /// Whether the session that had this token still lasts. Late replies ask before they write.
    static bool isCurrent(const QString& token);
};

} // namespace tavolin
