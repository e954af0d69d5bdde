/*
 * Fetches the required version as text, compares it part by part with the installed one, and ends
 * the session before it emits outdated() when the installation is older. A failed request is
 * logged and changes nothing else.
 */
#include "data/VersionCheck.h"

#include "data/Api.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

constexpr qsizetype PARTS_THAT_COUNT = 3;

/// Not-a-number for a part that is none: it is neither greater nor smaller than anything.
double readPart(const QString& part)
{
    // An empty part counts as zero, so "2." reads as 2 and 0.
    if (part.trimmed().isEmpty())
        return 0;
    bool isNumber = false;
    const double number = part.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : qQNaN();
}

QList<double> readParts(const QString& version)
{
    QList<double> parts;
    for (const QString& part : version.split(u'.'))
        parts.append(readPart(part));
    return parts;
}

} // namespace

VersionCheck::VersionCheck(QObject* parent)
    : QObject(parent)
{
    const QUrl url = Api::hostUrl(Runtime::device().isIos() ? u"/version-ios"_s : u"/version-android"_s);
    platform::Http::get(url, this, [this](const HttpReply& reply) {
        if (!reply.ok())
            return platform::Log::write(u"Error checking version"_s);
        if (compareVersions(Runtime::device().applicationVersion(), QString::fromUtf8(reply.body)))
            return;
        Session::end(this);
        emit outdated();
    });
}

bool VersionCheck::compareVersions(const QString& installed, const QString& required)
{
    QList<double> have = readParts(installed);
    const QList<double> need = readParts(required);
    // A web page may well hold dotted numbers further on.
    if (std::isnan(need.first()))
        return true;
    // Installed "2.1" becomes 2.1.0. Against a required 2.1.3 the third parts are then compared as
    // well, and 0 below 3 means older.
    if (have.size() == 2)
        have.append(0);

    for (qsizetype i = 0; i < std::min({have.size(), need.size(), PARTS_THAT_COUNT}); ++i) {
        // The first difference decides: 2.10.0 passes against 2.9.5, as 10 is above 9. Equal parts
        // and not-a-number make islessgreater() false, so the loop goes on to the next part.
        if (std::islessgreater(have[i], need[i]))
            return have[i] > need[i];
    }
    return true;
}

} // namespace tavolin
