/*
 * Answers what can be worked out from the few facts a concrete device supplies: its maker's name,
 * its storage folder and its way of handing over a link.
 */
#include "platform/Device.h"

#include <QFile>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

/// Where nothing can be stored, the name lasts for the run.
QUuid readOrCreateId(const QDir& folder)
{
    QFile file(folder.filePath(u"installation-id"_s));
    // The folder may not exist yet, so it is made before the file is opened.
    if (!folder.mkpath(u"."_s) || !file.open(QIODevice::ReadWrite))
        return QUuid::createUuid();

    QUuid id(file.readAll());
    if (id.isNull()) {
        id = QUuid::createUuid();
        // Content that does not parse as an id is cut away, so that no tail of it follows the new
        // one.
        file.resize(0);
        file.write(id.toByteArray());
    }
    return id;
}

} // namespace

bool Device::isIos() const
{
    return manufacturer().contains(u"iOS");
}

bool Device::openLink(const QUrl& link)
{
    return (link.scheme() == u"tel" || link.scheme() == u"mailto") && handOver(link);
}

QString Device::installationId()
{
    if (_installationId.isEmpty())
        _installationId = readOrCreateId(storageFolder()).toString(QUuid::WithoutBraces);
    return _installationId;
}

} // namespace platform
