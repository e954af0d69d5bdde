#pragma once

#include <QString>

namespace test {

/// Collects what goes to the debug log while it lives. There is one at a time.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    Q_DISABLE_COPY_MOVE(LogRecorder)

    /// Every line so far, each ending in a line break.
    QString text() const;
    bool holds(const QString& part) const { return text().contains(part); }

private:
    QtMessageHandler _previousHandler;
};

} // namespace test
