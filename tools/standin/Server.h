#pragma once

#include "standin/Faults.h"
#include "standin/Notification.h"
#include "standin/Samples.h"

#include <functional>
#include <memory>
#include <mutex>

namespace standin {

class Listener;
struct World;

struct ServerOptions {
    quint16 port = 0; ///< 0 takes a free one.
    QString stateFile; ///< Keeps the accounts and their cards from run to run; empty keeps nothing.
    std::function<void(const Request&)> onRequest; ///< Told of each request, one at a time.
};

/// Stands in, on one loopback port, for every outside party: the REST server, the web site, IP location,
/// geocoding, analytics, map tiles and the push relay. It runs on threads of its own and needs no event
/// loop; its pictures need a `QGuiApplication` for their fonts.
class Server {
public:
    /// Starts at once. Throws `std::runtime_error` when the port is taken or the state file is unreadable.
    explicit Server(const ServerOptions& options = {});
    ~Server();

    /// "http://127.0.0.1:<port>", followed by the path.
    QString address(QAnyStringView path = {}) const;

    /// Breaks every connection and refuses new ones, until `start` is called. Holds end; the data stays.
    void stop();
    void start();

    /// What has arrived, oldest first; routes are written as for `Faults`.
    QList<Request> requests(QAnyStringView route = "*") const;
    void forgetRequests();

    Faults& faults() { return _faults; }

    void setRequiredVersion(const QString& version);
    /// More offers under Dine in the United Arab Emirates, each with a logo address of its own.
    void addOffers(int count);
    /// More banks in that country, with the products spread evenly over them.
    void addCatalog(int banks, int products);

    /// The account as the API gives it, with its cards.
    QJsonObject account(const SampleUser& user) const;

    /// Pushes to every listening device that has not turned notifications off, and gives their number.
    int notify(const Notification& notification);
    /// Pushes any bytes as a payload.
    int push(const QByteArray& payload);
    int listeningDevices() const;

private:
    Reply handle(const Request& request);

    quint16 _port;
    std::function<void(const Request&)> _onRequest;
    Faults _faults;

    mutable std::mutex _worldMutex;
    std::unique_ptr<World> _world;

    mutable std::mutex _requestsMutex;
    QList<Request> _requests;

    std::unique_ptr<Listener> _listener;
};

} // namespace standin
