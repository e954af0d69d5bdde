/*
 * Wraps the work of each request in closures that replace, alter or delay its reply. Faults and
 * holds stand in two lists, newest first, and `plan` picks at most one from each while it has the
 * mutex. The closure it returns runs later without the lock, and takes it again only to wait for a
 * release.
 */
#include "standin/Faults.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <limits>

namespace standin {

void Faults::fail(QAnyStringView route, int status)
{
    answer(route, QByteArray(), status);
}

void Faults::answer(QAnyStringView route, const QByteArray& body, int status)
{
    answer(route, Reply{.status = status, .body = body});
}

void Faults::answer(QAnyStringView route, const Reply& reply)
{
    add(route, [reply](const Work&) { return reply; });
}

void Faults::drop(QAnyStringView route)
{
    answer(route, Reply{.delivery = Reply::Delivery::Dropped});
}

void Faults::cutShort(QAnyStringView route)
{
    add(route, [](const Work& work) {
        Reply reply = work();
        reply.body = reply.body.leftJustified(2); // Even an empty reply must promise more than it delivers.
        // A 204 carries no body, so there would be no length to fall short of. With 200, an empty
        // body goes out as two promised blanks, of which one is sent.
        reply.status = reply.status == 204 ? 200 : reply.status;
        reply.delivery = Reply::Delivery::CutShort;
        return reply;
    });
}

void Faults::rewrite(QAnyStringView route, Rewrite rewrite)
{
    add(route, [rewrite = std::move(rewrite)](const Work& work) {
        const Reply reply = work();
        // Anything that is not a JSON array, an empty body included, reaches the function as an
        // object, which is empty when parsing fails.
        const auto document = QJsonDocument::fromJson(reply.body);
        return Reply::json(rewrite(document.isArray() ? QJsonValue(document.array()) : document.object()),
                           reply.status);
    });
}

void Faults::add(QAnyStringView route, std::function<Reply(const Work&)> reply)
{
    const std::scoped_lock lock(_mutex);
    _faults.push_front({route.toString(), std::move(reply)});
}

void Faults::clear()
{
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

void Faults::hold(QAnyStringView route)
{
    addHold(route, std::numeric_limits<int>::max());
}

void Faults::holdNext(QAnyStringView route)
{
    addHold(route, 1);
}

void Faults::addHold(QAnyStringView route, int vacancies)
{
    const std::scoped_lock lock(_mutex);
    _holds.push_front(std::make_shared<Hold>(Hold{route.toString(), vacancies}));
}

void Faults::release(QAnyStringView route)
{
    // Compares the text of the routes, not what they match: "GET *" is not released by "GET /a".
    releaseIf([route](const Hold& hold) { return hold.route == route.toString(); });
}

void Faults::releaseAll()
{
    releaseIf([](const Hold&) { return true; });
}

void Faults::releaseIf(const std::function<bool(const Hold&)>& test)
{
    const std::scoped_lock lock(_mutex);
    // Waiting replies share ownership of their hold, so the flag still reaches them after the hold
    // has left the list.
    for (const auto& hold : _holds)
        hold->released = test(*hold);
    _holds.remove_if([](const auto& hold) { return hold->released; });
    _released.notify_all();
}

int Faults::held() const
{
    const std::scoped_lock lock(_mutex);
    return _held;
}

Faults::Work Faults::plan(const Request& request, Work work)
{
    const std::scoped_lock lock(_mutex);
    const auto fault =
        std::ranges::find_if(_faults, [&](const Fault& f) { return request.matches(f.route); });
    // The fault is copied into the closure, so a later `clear` does not change a request already
    // planned.
    if (fault != _faults.end())
        work = [reply = fault->reply, work] { return reply(work); };

    // A hold without vacancies is passed over but stays listed, because the reply that it keeps
    // back must still be released through it.
    const auto hold = std::ranges::find_if(
        _holds, [&](const auto& h) { return h->vacancies > 0 && request.matches(h->route); });
    if (hold == _holds.end())
        return work;
    // The place is taken now, not when the reply is ready. After `holdNext` the count goes from 1
    // to 0, and the next matching request passes.
    --(*hold)->vacancies;
    return [this, work, hold = *hold] {
        // The work is done before the wait, so the reply shows the state from before the release.
        Reply reply = work();
        waitFor(*hold);
        return reply;
    };
}

void Faults::waitFor(const Hold& hold)
{
    std::unique_lock lock(_mutex);
    ++_held;
    // The flag is tested before sleeping, so a release that came while the work was still running
    // is not missed.
    _released.wait(lock, [&] { return hold.released; });
    --_held;
}

} // namespace standin
