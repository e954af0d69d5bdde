#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace test {

/// An X server without a monitor, private to its owner so that no other window takes the focus.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    Q_DISABLE_COPY_MOVE(VirtualDisplay)

    /// The value for DISPLAY.
    const QByteArray& name() const { return _name; }

private:
    pid_t _server = 0;
    QByteArray _name;
};

} // namespace test
