#pragma once

#include "standin/Reply.h"
#include "standin/Request.h"

#include <condition_variable>
#include <list>
#include <mutex>

namespace standin {

/// The ways in which a test makes the server misbehave.
///
/// A route is a method, a blank and a path, in which `*` stands for any text: "POST /api/v1/mycards/",
/// "GET */search/*", "*". A fault lasts until it is cleared; of several that match, the latest holds.
/// A hold comes on top of a fault, so that a failure can be late too.
class Faults {
public:
    using Rewrite = std::function<QJsonValue(const QJsonValue&)>;

    // In place of the route's own work, which is not done.
    void fail(QAnyStringView route, int status = 500);
    void answer(QAnyStringView route, const QByteArray& body, int status = 200);
    void answer(QAnyStringView route, const Reply& reply);
    /// Closes the connection without a byte. Qt's client then repeats the request before it gives up.
    void drop(QAnyStringView route);

    // After the route's own work.
    void cutShort(QAnyStringView route);
    /// The function runs on one of the server's threads.
    void rewrite(QAnyStringView route, Rewrite rewrite);

    /// Ends every fault; holds stay.
    void clear();

    /// Replies are made at once, but kept back until the same route is released.
    void hold(QAnyStringView route);
    /// Keeps back only the next reply, so that a later one can overtake it.
    void holdNext(QAnyStringView route);
    void release(QAnyStringView route);
    void releaseAll();
    /// How many replies are being kept back now.
    int held() const;

private:
    friend class Server;

    using Work = std::function<Reply()>;

    struct Fault {
        QString route;
        std::function<Reply(const Work&)> reply;
    };

    struct Hold {
        QString route;
        int vacancies;
        bool released = false;
    };

    void add(QAnyStringView route, std::function<Reply(const Work&)> reply);
    void addHold(QAnyStringView route, int vacancies);
    void releaseIf(const std::function<bool(const Hold&)>& test);

    /// Settles what will happen to the request. The result makes the reply, and blocks while that is held.
    Work plan(const Request& request, Work work);
    void waitFor(const Hold& hold);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::list<Fault> _faults;
    std::list<std::shared_ptr<Hold>> _holds;
    int _held = 0;
};

} // namespace standin
