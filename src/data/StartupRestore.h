#pragma once

#include "sql/StatementResult.h"

#include <QObject>

namespace tavolin {

/// Runs the start-up batch, and fills `Constants` with the stored settings and the stored session. The
/// start-up gate is closed meanwhile. Make it before anything else that uses the database.
class StartupRestore : public QObject {
    Q_OBJECT

public:
    explicit StartupRestore(QObject* parent = nullptr);

signals:
    /// The stored session is back.
    void loginComplete();
    /// The tables can be read.
    void updateNotificationBadge();

private:
    void dbResultHandler(const BatchResults&);
    void restoreSession(const BatchResults&, const QString& storedToken);
    void retireTokenInRow(const QString& tokenInRow, const QString& storedToken);
};

} // namespace tavolin
