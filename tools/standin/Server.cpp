/*
 * Joins the listener, the faults, the sample world and the record of requests. Each request is
 * planned, recorded and then answered on its connection's thread. One mutex guards the world,
 * except for the relay, which locks for itself; another guards the record.
 */
#include "standin/Server.h"

#include "standin/Listener.h"
#include "standin/routes/Routes.h"

using namespace Qt::StringLiterals;

namespace standin {

Server::Server(const ServerOptions& options)
    : _port(options.port)
    , _onRequest(options.onRequest)
    , _world(new World{Accounts(options.stateFile)})
{
    start();
}

Server::~Server()
{
    stop();
}

QString Server::address(QAnyStringView path) const
{
    return u"http://127.0.0.1:%1"_s.arg(_port) + path.toString();
}

void Server::start()
{
    if (_listener)
        return;
    // Opened before the listener, or an early stream would end at once.
    _world->relay.open();
    _listener = std::make_unique<Listener>(_port, [this](const Request& request) { return handle(request); });
    // Port 0 is replaced by the real one, so a later `start` returns to the same address.
    _port = _listener->port();
}

void Server::stop()
{
    if (!_listener)
        return;
    // The order matters. First no new requests get in, then held replies and open streams are
    // woken, and only then does the reset wait for their threads, which would otherwise stay
    // blocked.
    _listener->hangUp();
    _faults.releaseAll();
    _world->relay.close();
    _listener.reset();
}

Reply Server::handle(const Request& request)
{
    // Planned before it is recorded: a test that has seen a request can no longer change its fate.
    const auto makeReply = _faults.plan(request, [&] {
        // Locked only while the reply is made. A held reply or a running stream does not keep the
        // world from others.
        const std::scoped_lock lock(_worldMutex);
        return route(request, *_world);
    });
    {
        const std::scoped_lock lock(_requestsMutex);
        _requests.append(request);
        // Called under the lock, so calls follow the order of the record. The callback must not
        // use `requests` or `forgetRequests`, which take the same mutex.
        if (_onRequest)
            _onRequest(request);
    }
    // Runs with no lock held, since it may block until a hold is released.
    return makeReply();
}

QList<Request> Server::requests(QAnyStringView route) const
{
    const std::scoped_lock lock(_requestsMutex);
    QList<Request> matching = _requests;
    matching.removeIf([route](const Request& request) { return !request.matches(route); });
    return matching;
}

void Server::forgetRequests()
{
    const std::scoped_lock lock(_requestsMutex);
    _requests.clear();
}

void Server::setRequiredVersion(const QString& version)
{
    const std::scoped_lock lock(_worldMutex);
    _world->requiredVersion = version;
}

void Server::addOffers(int count)
{
    const std::scoped_lock lock(_worldMutex);
    addBulkOffers(_world->offers, count);
}

void Server::addCatalog(int banks, int products)
{
    const std::scoped_lock lock(_worldMutex);
    _world->catalog.addBulk(banks, products);
}

QJsonObject Server::account(const SampleUser& user) const
{
    const std::scoped_lock lock(_worldMutex);
    const Account* account = _world->accounts.withEmail(user.email);
    return account ? accountRecord(*account, _world->catalog, address()) : QJsonObject();
}

int Server::notify(const Notification& notification)
{
    return push(notification.payload());
}

int Server::push(const QByteArray& payload)
{
    return _world->relay.send(payload);
}

int Server::listeningDevices() const
{
    return _world->relay.listening();
}

} // namespace standin
