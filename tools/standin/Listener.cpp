/*
 * Runs an HTTP server from httplib and translates between its types and `Request` and `Reply`.
 * Every accepted connection gets a thread, on which the socket is registered, one request is read,
 * the handler is called and the reply is written, cut short or dropped. The set of open sockets
 * and the flag for hanging up share one mutex, which lets `hangUp` break connections from another
 * thread.
 */
#include "standin/Listener.h"

#include <httplib.h>

#include <future>

namespace standin {
namespace {

// Handlers may block for as long as a reply is held or a stream lasts, which would use up a pool
// of fixed size.
class ThreadPerTask : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override
    {
        // Drops only the futures that are ready. Destroying one that still runs would wait for its
        // task, and so stop the accepting of connections.
        _tasks.remove_if([](const auto& running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _tasks.push_back(std::async(std::launch::async, std::move(task)));
    }

    // The destructor of a future from `std::async` waits for its task, so clearing the list joins
    // every connection thread.
    void shutdown() override { _tasks.clear(); }

private:
    std::list<std::future<void>> _tasks;
};

// Splits the target at the first question mark only: "/a?b=c?d" gives the path "/a" and the query
// "b=c?d". Of a header sent twice, one value remains.
Request read(const httplib::Request& in)
{
    const QString target = QString::fromStdString(in.target);
    Request request{.method = QString::fromStdString(in.method),
                    .path = target.section(u'?', 0, 0),
                    .query = QUrlQuery(target.section(u'?', 1)),
                    .body = QByteArray::fromStdString(in.body)};
    for (const auto& [name, value] : in.headers) {
        // The library adds the two ends of the connection to the headers.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_"))
            request.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    }
    return request;
}

void writeStream(const Reply& reply, httplib::Response& out)
{
    // The provider's copy of the reply keeps the stream function, and whatever that owns, alive
    // until the library lets go of the provider.
    out.set_chunked_content_provider(reply.contentType.toStdString(),
                                     [reply](size_t, httplib::DataSink& sink) {
                                         const auto piece = reply.stream();
                                         // False ends the reply, either because the stream is over
                                         // or because the reader can no longer be written to.
                                         return piece && sink.write(piece->constData(), piece->size());
                                     });
}

/// Goes through a provider, which the library does not compress and which may give up half way.
void writeBody(const Reply& reply, httplib::Response& out)
{
    // A body of 10 bytes that is cut short is announced with length 10; the provider then writes 5
    // and returns false, which makes the library give up.
    const auto provider = [reply](size_t offset, size_t length, httplib::DataSink& sink) {
        const bool whole = reply.delivery == Reply::Delivery::Whole;
        return sink.write(reply.body.constData() + offset, whole ? length : length / 2) && whole;
    };
    out.set_content_provider(reply.body.size(), reply.contentType.toStdString(), provider);
}

void write(const Reply& reply, httplib::Response& out)
{
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers.asKeyValueRange())
        out.set_header(name.toStdString(), value.toStdString());
    if (reply.stream)
        writeStream(reply, out);
    else if (!reply.body.isEmpty())
        writeBody(reply, out);
}

} // namespace

/// The library's server, made to know its open sockets so that it can break them.
class Listener::Sockets : public httplib::Server {
public:
    explicit Sockets(Listener::Handler handler)
    {
        const auto serve = [handler = std::move(handler)](const httplib::Request& in,
                                                          httplib::Response& out) {
            const Reply reply = handler(read(in));
            // Once the socket is shut down in both directions, whatever the library still writes
            // fails, so no byte of a response arrives.
            if (reply.delivery == Reply::Delivery::Dropped)
                ::shutdown(threadSocket, SHUT_RDWR);
            else
                write(reply, out);
        };
        // A dot would not match a line break, which a decoded path can contain.
        const std::string anyPath = R"([\s\S]*)";
        Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve).Delete(anyPath, serve);
        new_task_queue = [] { return new ThreadPerTask; };
        set_tcp_nodelay(true);
    }

    quint16 bind(quint16 port)
    {
        // The library's own options would let two servers share one port.
        set_socket_options([](socket_t socket) {
            // Lets a port be bound again soon after a stop, while old connections on it are still
            // winding down.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const std::string host = "127.0.0.1";
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error("Cannot listen on port " + std::to_string(port));
        ::listen(svr_sock_, SOMAXCONN); // A list of pictures overflows the library's backlog of five.
        return bound;
    }

    void hangUp()
    {
        const std::scoped_lock lock(_mutex);
        // The destructor calls this too, so a second call must do nothing.
        if (std::exchange(_hungUp, true))
            return;
        stop();
        // Only shuts the sockets down. Closing them is left to the thread that serves each one,
        // which is woken by this from a blocked read or write.
        for (const socket_t socket : _open)
            ::shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        // Must be set before the request is served, as a dropped reply finds its socket here.
        threadSocket = socket;
        const bool served = admit(socket) && serveOneRequest(socket);
        // The lock is kept until the socket is closed. Otherwise `hangUp` could shut down a
        // descriptor whose number had already gone to another connection.
        const std::scoped_lock lock(_mutex);
        _open.erase(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    bool admit(socket_t socket)
    {
        // Registering and testing under one lock leaves no gap: a socket is either in the set when
        // `hangUp` goes through it, or sees the flag here. A refused one is registered too, since
        // the caller erases it anyway.
        const std::scoped_lock lock(_mutex);
        _open.insert(socket);
        return !_hungUp;
    }

    bool serveOneRequest(socket_t socket)
    {
        constexpr time_t PATIENCE_SECONDS = 60;
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            // The second argument asks for the connection to be closed after this request, so
            // there is no keep-alive.
            return process_request(stream, true, closed, nullptr);
        };
        return httplib::detail::process_client_socket(socket, PATIENCE_SECONDS, 0, PATIENCE_SECONDS, 0,
                                                      serve);
    }

    static inline thread_local socket_t threadSocket = INVALID_SOCKET;

    std::mutex _mutex;
    std::set<socket_t> _open;
    bool _hungUp = false;
};

Listener::Listener(quint16 port, Handler handler)
    : _sockets(std::make_unique<Sockets>(std::move(handler)))
    , _port(_sockets->bind(port))
    , _thread([this] { _sockets->listen_after_bind(); })
{
    // The library ignores a stop that comes before its loop has begun.
    while (!_sockets->is_running())
        std::this_thread::yield();
}

Listener::~Listener()
{
    // Afterwards the members go in reverse order: the thread is joined first, while the sockets
    // that it uses still exist.
    hangUp();
}

void Listener::hangUp()
{
    _sockets->hangUp();
}

} // namespace standin
