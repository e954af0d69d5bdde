#pragma once

#include <QObject>

namespace tavolin {

/// One probe of whether the API host can be reached. Make it with `new`, connect, and call `check`: it
/// belongs to the run, not to a screen, and deletes itself after its one signal.
class ConnectionChecker : public QObject {
    Q_OBJECT

public:
    ConnectionChecker();

    void check();

signals:
    void connectionSuccess();
    void connectionError();
};

} // namespace tavolin
