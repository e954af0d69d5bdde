#pragma once

#include <QString>

namespace platform {

/// The debug log: Qt's logging category "app". It never shows a secret that it was told of, nor the query
/// of a web address, where service keys travel.
class Log {
public:
    Log() = delete;

    static void write(const QString& line);

    /// Keeps the text out of every later line, even when a server echoes it in a reply that is logged.
    static void conceal(const QString& secret);
};

} // namespace platform
