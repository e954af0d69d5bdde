#pragma once

#include "standin/Reply.h"
#include "standin/Request.h"

#include <memory>
#include <thread>

namespace standin {

/// Speaks HTTP on a loopback port for as long as it lives. Each connection carries one request and has a
/// thread of its own, so that a handler may block.
class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` when the port cannot be had.
    Listener(quint16 port, Handler handler);
    /// Waits for the handlers, which the owner must have woken.
    ~Listener();

    quint16 port() const { return _port; }

    /// Refuses new connections and breaks the open ones.
    void hangUp();

private:
    class Sockets;

    std::unique_ptr<Sockets> _sockets;
    quint16 _port;
    std::jthread _thread;
};

} // namespace standin
